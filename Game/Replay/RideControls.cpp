/*
 * Turns the buttons a driver wants held into presses and releases on the game's controls. Attach
 * comes first: it finds the objects to press and forgets what was held before. Hold then acts only
 * on differences from the last state, and HoldNow follows it with an event carrying the full
 * state.
 */
#include "Game/Replay/RideControls.h"

#include "Engine/Core/GameObject.h"
#include "Game/Events/EventControl.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

bool RideControls::Attach() {
  ControlManager* found = Engine::GameObject::FindObjectOfType<ControlManager>();
  if (!found) {
    Engine::GameObject* bare = Engine::GameObject::Create("Controls");
    if (!bare) return false;
    found = bare->AddComponent<ControlManager>();
  }
  controls_ = found;
  buttons_ = UIRidingButtons::Find();
  held_ = {};
  return controls_.get() != nullptr;
}

// Goes through the overlay button where it can, and otherwise calls the manager's handler
// directly. A press falls back when Press returns false, a release when the overlay does not
// report the button held. The manager is dereferenced unchecked here, so callers must test it
// first, as Hold does.
void RideControls::Set(size_t button, bool held, Handler down, Handler up) {
  const std::string_view name = UIRidingButtons::kNames[button];
  UIRidingButtons* buttons = buttons_.get();
  if (held && buttons && buttons->Press(name)) return;
  if (!held && buttons && buttons->IsHeld(name)) {
    buttons->Release(name);
    return;
  }
  (controls_.get()->*(held ? down : up))(ControlPanel::Data{});
}

void RideControls::Hold(ControlSnapshot held) {
  ControlManager* c = controls_.get();
  if (!c) return;
  // The lean-left flag is also written by the first level's lesson: compare with the live one.
  held_.left = c->Left();
  // In the order of UIRidingButtons::kNames.
  if (held.accelerate != held_.accelerate)
    Set(0, held.accelerate, &ControlManager::CpAccelerate_OnPointerDown, &ControlManager::CpAccelerate_OnPointerUp);
  if (held.brake != held_.brake)
    Set(1, held.brake, &ControlManager::CpBrake_OnPointerDown, &ControlManager::CpBrake_OnPointerUp);
  if (held.left != held_.left)
    Set(2, held.left, &ControlManager::CpRotateLeft_OnPointerDown, &ControlManager::CpRotateLeft_OnPointerUp);
  if (held.right != held_.right)
    Set(3, held.right, &ControlManager::CpRotateRight_OnPointerDown, &ControlManager::CpRotateRight_OnPointerUp);
  held_ = held;
}

void RideControls::HoldNow(ControlSnapshot held) {
  Hold(held);
  ControlManager* c = controls_.get();
  // After the run has ended the controls post nothing more; neither does a replay.
  if (!c || !c->enabled()) return;
  // Posted on every call, even when Hold found nothing to change. The throttle goes out as full or
  // zero, with no ramp between.
  PFramework::Runtime::StaticBus<EventControl>::Post(
      EventControl::GetEvent(held.left, held.right, held.accelerate ? 1.0f : 0.0f, held.brake));
}

}  // namespace Game
