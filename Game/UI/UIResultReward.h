#pragma once
// The result view's extra-coins offer: twice the level's coins for a rewarded
// advert, on top of the coins the level end already paid. Hidden when the run
// won nothing, and once taken.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Game/Ads/UIButtonRewardAds.h"

namespace Game {

class UIResultReward : public UIButtonRewardAds {
 public:
  static constexpr const char* s_format = "+{0:n0}";

  int Reward() const { return _reward; }

  void Awake() override;
  void Fields(Engine::FieldVisitor& v) override;

 protected:
  void HandleReward(bool success) override;

 private:
  Engine::Ref<Engine::UI::Text> _txtMain;
  int _reward = 0;
};

}  // namespace Game
