#pragma once
// The lucky spin's three ways to spin: free once per cooldown, for coins, or
// for a rewarded advert while the free spin cools down. Each is inert while
// the wheel turns.
#include "Engine/Core/Ref.h"
#include "Engine/UI/CanvasGroup.h"
#include "Game/Ads/UIButtonRewardAds.h"
#include "Game/Events/EventUILuckySpin.h"
#include "Game/UI/UITextTimeCountdownHMS.h"
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

namespace Game {

// Shown when the free spin is due; otherwise its countdown runs in its place.
class UILuckySpinButtonFree : public PFramework::Runtime::UIButtonBase {
 public:
  void Refresh();
  bool Available() const { return _available; }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
  void StaticBus_LuckySpin(const EventUILuckySpin* event);
  void Countdown_OnTimeOut() { Refresh(); }

 protected:
  void Button_OnClick() override;

 private:
  Engine::Ref<UITextTimeCountdownHMS> _txtTimeCountdownHMS;
  Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
  bool _available = false;
};

// Shown while the free spin cools down; spends `_price` coins.
class UILuckySpinButtonCoin : public PFramework::Runtime::UIButtonBase {
 public:
  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
  void StaticBus_LuckySpin(const EventUILuckySpin* event);

 protected:
  void Button_OnClick() override;

 private:
  int _price = 10000;
};

// Shown while the free spin cools down; a watched advert spins.
class UILuckySpinButtonAds : public UIButtonRewardAds {
 public:
  void Awake() override;
  void OnDestroy() override;
  void StaticBus_LuckySpin(const EventUILuckySpin* event);

 protected:
  void HandleReward(bool success) override;
};

}  // namespace Game
