/*
 * Counts down once per frame and reports the end; constructed with zero or less, it is disabled
 * without raising the event.
 */
#include "Game/UI/UITextTimeCountdown.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Time.h"

namespace Game {

void UITextTimeCountdown::Fields(Engine::FieldVisitor& v) {
  v("_unscaledTime", _unscaledTime);
  v("_timeRemain", _timeRemain);
}

void UITextTimeCountdown::Construct(float timeRemain) {
  _timeRemain = timeRemain;
  UpdateTimeDisplay(_timeRemain);
  SetEnabled(_timeRemain > 0.0f);
}

void UITextTimeCountdown::Update() {
  if (_timeRemain > 0.0f) {
    _timeRemain -= _unscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    UpdateTimeDisplay(_timeRemain);
    return;
  }
  _timeRemain = -1.0f;
  UpdateTimeDisplay(_timeRemain);
  // Disabled before the event, so a listener that calls Construct again leaves the new countdown
  // running.
  SetEnabled(false);
  _onTimeOut.Invoke();
}

}  // namespace Game
