#pragma once
// The coin popup after a reward: "You get 250 coins", taken as it is, or
// doubled for a rewarded advert. The opener has already paid the coins.
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Ads/UIButtonRewardAds.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIGetCoinx2 : public PFramework::Runtime::MonoCached {
 public:
  static constexpr const char* s_format = "You get {0:n0} coins";

  // Opens the popup (PrefabFactory's coin popup) for `coin` coins already paid.
  static UIGetCoinx2* Open(int coin);
  void Construct(int coin);

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;

  void BtnNo_OnClick();
  void BtnDoubleCoin_OnReward(bool rewarded);

 private:
  Engine::Ref<Engine::UI::Button> _btnNo;
  Engine::Ref<UIButtonRewardAds> _btnDoubleCoin;
  Engine::Ref<Engine::UI::Text> _txtMain;
  Engine::Ref<PFramework::Runtime::PopupBehaviour> _popup;
  int _coin = 0;
};

}  // namespace Game
