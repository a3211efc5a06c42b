#pragma once
// The panel after a crash: ride on from the last checkpoint (free, or for a
// rewarded advert once revives have been used up), replay the level, skip it
// for an advert, or go to the menu; the countdown running out goes to the
// menu. The in-game screen tells it, before it shows, what the revive costs.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Text.h"
#include "Game/Ads/UIEvadeBanner.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIGameReviveCountdown;

class UIGameRevive : public PFramework::Runtime::MonoCached {
 public:
  static constexpr const char* s_formatCheckpoint = "Ride on from checkpoint {0}";
  static constexpr const char* s_textFromStart = "Ride on from the start";

  // A deep link's panel for the `loss`-th loss in this level (1 free, 2
  // advert or replay, 3 and on the skip too): the rider crashes now.
  static void OpenForLoss(int loss);

  // `ads`: the revive needs a rewarded advert (and replay is offered);
  // `skip`: skipping the level for an advert is offered too.
  void Construct(bool ads, bool skip);

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void BtnRevive_OnClick();
  void BtnReviveAds_OnReward(bool rewarded);
  void BtnSkipLevel_OnReward(bool rewarded);
  void BtnReplay_OnClick();
  void BtnMenu_OnClick();
  void Countdown_OnTimeOut();

 private:
  void Connect(bool add);
  // Whether leaving the panel shows an interstitial first.
  static bool InterstitialOnLeave();
  void PauseCountdown();

  Engine::Ref<Engine::GameObject> _objReviveAds, _objSkipLevel, _objRevive, _objReplay, _objMenu;
  Engine::Ref<UIEvadeBanner> _evadeBanner;
  Engine::Ref<Engine::UI::Text> _txtMessage;
  Engine::Ref<UIGameReviveCountdown> _reviveCountdown;
};

}  // namespace Game
