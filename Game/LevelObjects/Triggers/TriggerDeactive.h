#pragma once
// Keeps its targets on from the start and switches them off when the bike
// arrives. It has no collider list.
#include "Engine/Core/FieldVisitor.h"
#include "Game/LevelObjects/Triggers/TriggerZone.h"

namespace Game {

class TriggerDeactive : public TriggerZone {
 public:
  void Fields(Engine::FieldVisitor& v) override {
    v("_tagTrigger", _tagTrigger);
    v("_delay", _delay);
    v("_rigidbodies", _rigidbodies);
    v("_activeComponents", _activeComponents);
    v("_objects", _objects);
  }
  void Awake() override {
    TriggerZone::Awake();
    SetTriggerLogic(true);
  }

 protected:
  void OnZoneEntered() override { SetTriggerLogic(false); }

 private:
  float _delay = 0.0f;  // authored, not read
};

}  // namespace Game
