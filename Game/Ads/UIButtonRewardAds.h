#pragma once
// A button that offers a reward for watching a rewarded advert. It stays
// pressed-out while the advert runs, then raises OnReward with whether the
// reward was earned.
#include <memory>

#include "Engine/Core/Event.h"
#include "Game/Ads/AdsHelper.h"
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

class UIButtonRewardAds : public PFramework::Runtime::UIButtonBase {
 public:
  Engine::Event<bool>& OnReward() { return _onReward; }
  AdsRewardPlacement Placement() const { return _placement; }
  void SetPlacement(AdsRewardPlacement placement) { _placement = placement; }

  void OnDestroy() override { _alive.reset(); }
  void Fields(Engine::FieldVisitor& v) override {
    UIButtonBase::Fields(v);
    v("_placement", _placement);
  }

 protected:
  void Button_OnClick() override;
  // Overrides call the base first.
  virtual void HandleReward(bool success);

 private:
  AdsRewardPlacement _placement = AdsRewardPlacement::Unset;
  Engine::Event<bool> _onReward;
  // The advert may end after this button is gone (a scene change under it).
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game
