/*
 * Offers the lucky spin through a free, a coin and an advert button. A click that passes its
 * check, or a rewarded advert, posts EventUILuckySpin(true); all three buttons listen for that
 * same event and lock themselves until one arrives that is not a start. UILuckySpin::TimeRemain
 * decides which offers show: the free one at zero or below, the other two above it.
 */
#include "Game/UI/UILuckySpinButtons.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Platform/DateTime.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/Constants.h"
#include "Game/Toast/UINotificationText.h"
#include "Game/UI/UILuckySpin.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

namespace {

// Inert while the wheel turns, live again once it has paid.
void FollowSpin(PFramework::Runtime::UIButtonBase& button, const EventUILuckySpin* event) {
  // A null event counts as no spin running, so it leaves the button clickable.
  if (Engine::UI::Button* b = button.Button()) b->set_interactable(!(event && event->IsStart()));
}

// The coin and advert offers stand in for the free spin while it cools down.
void ShowWhileCoolingDown(PFramework::Runtime::UIButtonBase& button) {
  button.gameObject()->SetActive(UILuckySpin::TimeRemain() > 0.0f);
}

}  // namespace

// ---- free ----

void UILuckySpinButtonFree::Fields(Engine::FieldVisitor& v) {
  UIButtonBase::Fields(v);
  v("_txtTimeCountdownHMS", _txtTimeCountdownHMS);
  v("_canvasGroup", _canvasGroup);
}

void UILuckySpinButtonFree::Awake() {
  UIButtonBase::Awake();
  StaticBus<EventUILuckySpin>::Subscribe(this, &UILuckySpinButtonFree::StaticBus_LuckySpin);
  if (_txtTimeCountdownHMS) _txtTimeCountdownHMS->OnTimeOut().Add(this, &UILuckySpinButtonFree::Countdown_OnTimeOut);
  Refresh();
}

void UILuckySpinButtonFree::OnDestroy() {
  StaticBus<EventUILuckySpin>::Unsubscribe(this, &UILuckySpinButtonFree::StaticBus_LuckySpin);
  if (_txtTimeCountdownHMS) _txtTimeCountdownHMS->OnTimeOut().Remove(this, &UILuckySpinButtonFree::Countdown_OnTimeOut);
}

// Caches availability for Button_OnClick and swaps the button with its countdown: with 90 seconds
// left the timer starts at 90, while the button goes to alpha 0 and stops taking clicks. The
// button's own game object stays active throughout.
void UILuckySpinButtonFree::Refresh() {
  const float remaining = UILuckySpin::TimeRemain();
  _available = remaining <= 0.0f;
  if (_txtTimeCountdownHMS) {
    _txtTimeCountdownHMS->gameObject()->SetActive(!_available);
    if (!_available) _txtTimeCountdownHMS->Construct(remaining);
  }
  if (_canvasGroup) {
    _canvasGroup->set_alpha(_available ? 1.0f : 0.0f);
    _canvasGroup->set_blocksRaycasts(_available);
    _canvasGroup->set_interactable(_available);
  }
}

void UILuckySpinButtonFree::StaticBus_LuckySpin(const EventUILuckySpin* event) { FollowSpin(*this, event); }

void UILuckySpinButtonFree::Button_OnClick() {
  // Tests the state cached by the last Refresh, not the clock.
  if (!_available) {
    UINotificationText::Push(Constants::NotificationLuckySpinUnavailable);
    return;
  }
  // The new time has to be stored first: Refresh reads TimeRemain to start the countdown, and the
  // coin and advert handlers read it again on the posted event to decide whether to appear.
  DataGame::SetLuckySpinTime(Engine::DateTime::UtcNow());
  Refresh();
  StaticBus<EventUILuckySpin>::Post(EventUILuckySpin(true));
}

// ---- coins ----

void UILuckySpinButtonCoin::Fields(Engine::FieldVisitor& v) {
  UIButtonBase::Fields(v);
  v("_price", _price);
}

void UILuckySpinButtonCoin::Awake() {
  UIButtonBase::Awake();
  // Stays subscribed while hidden, since the spin event is what brings the button back once the
  // free spin has been used.
  StaticBus<EventUILuckySpin>::Subscribe(this, &UILuckySpinButtonCoin::StaticBus_LuckySpin);
  ShowWhileCoolingDown(*this);
}

void UILuckySpinButtonCoin::OnDestroy() {
  StaticBus<EventUILuckySpin>::Unsubscribe(this, &UILuckySpinButtonCoin::StaticBus_LuckySpin);
}

void UILuckySpinButtonCoin::StaticBus_LuckySpin(const EventUILuckySpin* event) {
  FollowSpin(*this, event);
  ShowWhileCoolingDown(*this);
}

void UILuckySpinButtonCoin::Button_OnClick() {
  // A balance equal to the price is enough: at the default 10000, 10000 coins spin and 9999 only
  // bring the notice.
  if (DataGame::ResourceCoin() < _price) {
    UINotificationText::Push(Constants::NotificationNotEnoughCoin);
    return;
  }
  StaticBus<EventUILuckySpin>::Post(EventUILuckySpin(true));
  DataGame::SetResourceCoin(DataGame::ResourceCoin() - _price);
}

// ---- advert ----

void UILuckySpinButtonAds::Awake() {
  UIButtonRewardAds::Awake();
  StaticBus<EventUILuckySpin>::Subscribe(this, &UILuckySpinButtonAds::StaticBus_LuckySpin);
  ShowWhileCoolingDown(*this);
}

void UILuckySpinButtonAds::OnDestroy() {
  UIButtonRewardAds::OnDestroy();
  StaticBus<EventUILuckySpin>::Unsubscribe(this, &UILuckySpinButtonAds::StaticBus_LuckySpin);
}

void UILuckySpinButtonAds::StaticBus_LuckySpin(const EventUILuckySpin* event) {
  FollowSpin(*this, event);
  ShowWhileCoolingDown(*this);
}

void UILuckySpinButtonAds::HandleReward(bool success) {
  UIButtonRewardAds::HandleReward(success);
  // An unsuccessful advert still goes through the base handling but starts no spin.
  if (success) StaticBus<EventUILuckySpin>::Post(EventUILuckySpin(true));
}

}  // namespace Game
