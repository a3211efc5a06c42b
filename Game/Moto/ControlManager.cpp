/*
 * Four hold buttons set flags through pointer listeners; FixedUpdate turns the accelerate flag
 * into a ramp and posts all of it as one EventControl on the static bus. MotoEngine picks the
 * snapshot up there, so neither class holds the other. Update takes over the posting only while
 * the time scale is zero. Awake and OnDestroy must stay mirror images, as both go through Connect.
 */
#include "Game/Moto/ControlManager.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Time.h"
#include "Game/Events/EventControl.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

void ControlManager::Fields(Engine::FieldVisitor& v) {
  v("_cpRotateLeft", _cpRotateLeft);
  v("_cpRotateRight", _cpRotateRight);
  v("_cpAccelerate", _cpAccelerate);
  v("_cpBrake", _cpBrake);
}

void ControlManager::Awake() {
  Connect(true);
  StaticBus<EventGameEnd>::Subscribe(this, &ControlManager::StaticBus_GameEnd);
}

void ControlManager::OnDestroy() {
  Connect(false);
  StaticBus<EventGameEnd>::Unsubscribe(this, &ControlManager::StaticBus_GameEnd);
}

// One table serves both adding and removing, so a handler hooked up here is also taken off again.
// A panel left unassigned is skipped and its flag is never set by a press.
void ControlManager::Connect(bool add) {
  struct Wiring {
    ControlPanel* panel;
    void (ControlManager::*down)(const ControlPanel::Data&);
    void (ControlManager::*up)(const ControlPanel::Data&);
  };
  const Wiring wiring[] = {
      {_cpRotateLeft.get(), &ControlManager::CpRotateLeft_OnPointerDown, &ControlManager::CpRotateLeft_OnPointerUp},
      {_cpRotateRight.get(), &ControlManager::CpRotateRight_OnPointerDown, &ControlManager::CpRotateRight_OnPointerUp},
      {_cpAccelerate.get(), &ControlManager::CpAccelerate_OnPointerDown, &ControlManager::CpAccelerate_OnPointerUp},
      {_cpBrake.get(), &ControlManager::CpBrake_OnPointerDown, &ControlManager::CpBrake_OnPointerUp},
  };
  for (const Wiring& w : wiring) {
    if (!w.panel) continue;
    if (add) {
      w.panel->AddOnPointerDown({this, w.down});
      w.panel->AddOnPointerUp({this, w.up});
    } else {
      w.panel->RemoveOnPointerDown({this, w.down});
      w.panel->RemoveOnPointerUp({this, w.up});
    }
  }
}

void ControlManager::Post() const {
  StaticBus<EventControl>::Post(EventControl::GetEvent(_left, _right, _accelerateValue, _brake));
}

void ControlManager::FixedUpdate() {
  // The throttle climbs by the step's length and reaches 1 after a second: with a 0.02 s step it
  // stands at 0.5 after 25 steps. Lifting drops it to 0 at once.
  _accelerateValue = _accelerate ? Engine::Mathf::Clamp01(_accelerateValue + Engine::Time::deltaTime()) : 0.0f;
  Post();
}

void ControlManager::Update() {
  // No step runs while the time stands still (the first level's lesson waits
  // for a button then): the buttons are posted by the frame, the throttle
  // standing where it was (a lifted one drops to 0).
  if (Engine::Time::timeScale() != 0.0f) return;
  if (!_accelerate) _accelerateValue = 0.0f;
  Post();
}

// No closing snapshot is posted, so MotoEngine keeps the last values it received.
void ControlManager::StaticBus_GameEnd(const EventGameEnd*) { set_enabled(false); }

}  // namespace Game
