/*
 * Matches the arriving part against the tag, lets the derived zone choose a state, and applies
 * that state to the listed targets.
 */
#include "Game/LevelObjects/Triggers/TriggerZone.h"

#include "Engine/Core/GameObject.h"
#include "Game/LevelObjects/Moving/IObjectActivable.h"

namespace Game {

// A derived zone that overrides this must still call it, or the zone has no collider to switch off
// after firing.
void TriggerZone::Awake() { _collider = GetComponent<Engine::Collider2D>(); }

void TriggerZone::OnTriggerEnter(Moto*) {
  if (_tagTrigger == "Player") Fire();
}

void TriggerZone::OnTriggerEnter(MotoWheel*) {
  if (_tagTrigger == "Motor") Fire();
}

void TriggerZone::Fire() {
  OnZoneEntered();
  // Done last, so the trigger ends up off even when the zone's own collider is among the targets
  // just switched on.
  if (_collider) _collider->set_enabled(false);
}

void TriggerZone::SetTriggerLogic(bool active) {
  for (const auto& entry : _activeComponents) {
    Engine::Component* component = entry.get();
    if (!component) continue;
    if (auto* behaviour = dynamic_cast<Engine::Behaviour*>(component)) behaviour->set_enabled(active);
    // Looked up on the object, not the entry, so two listed components of one object tell its
    // mover twice.
    if (auto* activable = component->gameObject()->GetComponent<IObjectActivable>()) {
      if (active)
        activable->Active();
      else
        activable->Deactive();
    }
  }
  for (const auto& object : _objects)
    if (object) object->SetActive(active);
  for (const auto& collider : _colliders)
    if (collider) collider->set_enabled(active);
  for (const auto& body : _rigidbodies)
    if (body) body->set_simulated(active);
}

}  // namespace Game
