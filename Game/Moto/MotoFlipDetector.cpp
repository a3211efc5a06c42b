/*
 * Routes both wheels' contact events to CheckDetectLogic, which acts only when the bike goes from
 * ground to air or back. Take-off resets the jump's state, FixedUpdate samples the body's up
 * vector while airborne, and landing posts the count. MotoWheel updates its grounded flag before
 * raising the event, so the check already reads the new state.
 */
#include "Game/Moto/MotoFlipDetector.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Time.h"
#include "Game/Events/EventPlayerFlip.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

void MotoFlipDetector::Fields(Engine::FieldVisitor& v) {
  v("_wheelFront", _wheelFront);
  v("_wheelRear", _wheelRear);
  v("_onAirSfxMinTime", _onAirSfxMinTime);
}

void MotoFlipDetector::Awake() {
  Connect(true);
  StaticBus<EventPlayerCrash>::Subscribe(this, &MotoFlipDetector::StaticBus_PlayerCrash);
}

void MotoFlipDetector::OnDestroy() {
  Connect(false);
  StaticBus<EventPlayerCrash>::Unsubscribe(this, &MotoFlipDetector::StaticBus_PlayerCrash);
}

void MotoFlipDetector::Connect(bool add) {
  MotoWheel* rear = _wheelRear.get();
  MotoWheel* front = _wheelFront.get();
  // With either wheel unset nothing is hooked up, since CheckDetectLogic reads both.
  if (!rear || !front) return;
  if (add) {
    rear->OnCollisionExit.Add(this, &MotoFlipDetector::WheelRear_OnCollisionExit);
    front->OnCollisionExit.Add(this, &MotoFlipDetector::WheelFront_OnCollisionExit);
    rear->OnCollisionEnter.Add(this, &MotoFlipDetector::WheelRear_OnCollisionEnter);
    front->OnCollisionEnter.Add(this, &MotoFlipDetector::WheelFront_OnCollisionEnter);
  } else {
    rear->OnCollisionExit.Remove(this, &MotoFlipDetector::WheelRear_OnCollisionExit);
    front->OnCollisionExit.Remove(this, &MotoFlipDetector::WheelFront_OnCollisionExit);
    rear->OnCollisionEnter.Remove(this, &MotoFlipDetector::WheelRear_OnCollisionEnter);
    front->OnCollisionEnter.Remove(this, &MotoFlipDetector::WheelFront_OnCollisionEnter);
  }
}

void MotoFlipDetector::CheckDetectLogic() {
  const bool air = !_wheelFront->IsGrounded() && !_wheelRear->IsGrounded();
  if (air != _onAir) {
    if (air) {
      _onAirTime = Engine::Time::timeAsDouble();
      _asOnAir = 0;
      _flipCount = 0;
      // A bike upside down at take-off keeps this false and must first pass upright; above the top
      // threshold the first sample sets it.
      _inTop = false;
      _lastY = UpY();
      // Already tipped past upright at take-off: counts as having been upright.
      if (s_bottomValue < _lastY && _lastY < s_topValue) _inTop = true;
    } else {
      // A landing without a flip posts nothing and leaves the air sound playing.
      if (_flipCount > 0) {
        StaticBus<EventPlayerFlip>::Post(EventPlayerFlip(_flipCount));
        MotoFeedback& feedback = MotoFeedback::Current();
        if (_asOnAir != 0 && feedback.IsPlaying(_asOnAir)) feedback.Stop(_asOnAir);
        feedback.PlayPlayerFlip();
      }
    }
  }
  _onAir = air;
}

void MotoFlipDetector::FixedUpdate() {
  if (!_onAir) return;
  if (Engine::Time::timeAsDouble() - _onAirTime >= _onAirSfxMinTime) {
    // Moving the start 10 seconds ahead spaces out repeats: with the default 0.5 the next sound is
    // due 10.5 seconds later.
    _onAirTime = Engine::Time::timeAsDouble() + 10.0f;
    _asOnAir = MotoFeedback::Current().PlayMotoOnAir();
  }
  const float y = UpY();
  // The gap between the thresholds stops a wobble counting twice: 0.5, -0.95, -0.8, -0.95 is one
  // flip, and the next needs y above 0.3 again.
  if (y > s_topValue) {
    _inTop = true;
  } else if (y < s_bottomValue && _inTop) {
    _inTop = false;
    ++_flipCount;
  }
}

void MotoFlipDetector::StaticBus_PlayerCrash(const EventPlayerCrash*) { set_enabled(false); }

}  // namespace Game
