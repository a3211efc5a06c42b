/*
 * Starts the wheel on a start event from the bus and keeps the popup from closing until the wheel
 * reports its end, which is then posted back on the same bus.
 */
#include "Game/UI/UILuckySpin.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Platform/DateTime.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/GameFactory.h"
#include "Game/UI/UILuckySpinWheel.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

// Seconds until the next reset: a reset time of 100 with 40 elapsed gives 60. It turns negative
// once the time has passed, so callers must allow for that.
float UILuckySpin::TimeRemain() {
  const double elapsed = Engine::DateTime::UtcNow().SecondsSince(DataGame::LuckySpinTime());
  return static_cast<float>(GameFactory::LuckySpinResetTime() - elapsed);
}

void UILuckySpin::Fields(Engine::FieldVisitor& v) {
  v("_spinWheel", _spinWheel);
  v("_popup", _popup);
}

void UILuckySpin::Awake() {
  // Falls back to a popup on the same object when the field is unset.
  if (!_popup) _popup = GetComponent<PFramework::Runtime::PopupBehaviour>();
  StaticBus<EventUILuckySpin>::Subscribe(this, &UILuckySpin::StaticBus_LuckySpin);
  if (_spinWheel) _spinWheel->OnSpinEnd().Add(this, &UILuckySpin::Wheel_OnSpinEnd);
}

void UILuckySpin::OnDestroy() {
  StaticBus<EventUILuckySpin>::Unsubscribe(this, &UILuckySpin::StaticBus_LuckySpin);
  if (_spinWheel) _spinWheel->OnSpinEnd().Remove(this, &UILuckySpin::Wheel_OnSpinEnd);
}

void UILuckySpin::StaticBus_LuckySpin(const EventUILuckySpin* event) {
  // A start during a running spin is dropped.
  if (!event || !event->IsStart() || !_spinWheel || _spinWheel->IsPlaying()) return;
  _spinWheel->Spin();
  if (_popup) _popup->SetAllowClose(false);
}

void UILuckySpin::Wheel_OnSpinEnd() {
  StaticBus<EventUILuckySpin>::Post(EventUILuckySpin(false));
  if (_popup) _popup->SetAllowClose(true);
}

}  // namespace Game
