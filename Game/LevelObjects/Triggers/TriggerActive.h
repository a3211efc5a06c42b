#pragma once
// Keeps its targets in the opposite of `_isActiveOnTrigger` from the start,
// and puts them in that state when the bike arrives.
#include "Engine/Core/FieldVisitor.h"
#include "Game/LevelObjects/Triggers/TriggerZone.h"

namespace Game {

class TriggerActive : public TriggerZone {
 public:
  void Fields(Engine::FieldVisitor& v) override {
    v("_isActiveOnTrigger", _isActiveOnTrigger);
    v("_tagTrigger", _tagTrigger);
    v("_rigidbodies", _rigidbodies);
    v("_activeComponents", _activeComponents);
    v("_colliders", _colliders);
    v("_objects", _objects);
  }
  void Awake() override {
    TriggerZone::Awake();
    SetTriggerLogic(!_isActiveOnTrigger);
  }

 protected:
  void OnZoneEntered() override { SetTriggerLogic(_isActiveOnTrigger); }

 private:
  bool _isActiveOnTrigger = false;
};

}  // namespace Game
