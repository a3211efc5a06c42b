#pragma once
// The Olympic zones leave their targets as authored until the bike arrives,
// then switch them to one state. Their body list is authored but never used.
#include "Engine/Core/FieldVisitor.h"
#include "Game/LevelObjects/Triggers/TriggerZone.h"

namespace Game {

class OlympicZone : public TriggerZone {
 public:
  void Fields(Engine::FieldVisitor& v) override {
    v("_tagTrigger", _tagTrigger);
    v("delay", delay);
    v("rigidbodys", rigidbodys);
    v("_activeComponents", _activeComponents);
    v("_collider2Ds", _colliders);
    v("_objects", _objects);
  }

 protected:
  explicit OlympicZone(bool activeOnEnter) : _activeOnEnter(activeOnEnter) {}
  void OnZoneEntered() override { SetTriggerLogic(_activeOnEnter); }

 private:
  bool _activeOnEnter;
  float delay = 0.0f;                                       // authored, not read
  std::vector<Engine::Ref<Engine::Rigidbody2D>> rigidbodys;  // authored, not read
};

// Switches its targets on when the bike arrives.
class OlympicActive : public OlympicZone {
 public:
  OlympicActive() : OlympicZone(true) {}
};

// Switches its targets off when the bike arrives.
class OlympicDeactive : public OlympicZone {
 public:
  OlympicDeactive() : OlympicZone(false) {}
};

}  // namespace Game
