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
  held_ = {};
  return controls_.get() != nullptr;
}

void RideControls::Hold(ControlSnapshot held) {
  ControlManager* c = controls_.get();
  if (!c) return;
  const ControlPanel::Data data;
  // The lean-left flag is also written by the first level's lesson: compare with the live one.
  held_.left = c->Left();
  if (held.accelerate != held_.accelerate)
    held.accelerate ? c->CpAccelerate_OnPointerDown(data) : c->CpAccelerate_OnPointerUp(data);
  if (held.brake != held_.brake) held.brake ? c->CpBrake_OnPointerDown(data) : c->CpBrake_OnPointerUp(data);
  if (held.left != held_.left) held.left ? c->CpRotateLeft_OnPointerDown(data) : c->CpRotateLeft_OnPointerUp(data);
  if (held.right != held_.right) held.right ? c->CpRotateRight_OnPointerDown(data) : c->CpRotateRight_OnPointerUp(data);
  held_ = held;
}

void RideControls::HoldNow(ControlSnapshot held) {
  Hold(held);
  ControlManager* c = controls_.get();
  // After the run has ended the controls post nothing more; neither does a replay.
  if (!c || !c->enabled()) return;
  PFramework::Runtime::StaticBus<EventControl>::Post(
      EventControl::GetEvent(held.left, held.right, held.accelerate ? 1.0f : 0.0f, held.brake));
}

}  // namespace Game
