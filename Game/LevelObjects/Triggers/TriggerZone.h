#pragma once
// The switching zones' common part: lists of components, objects, colliders
// and bodies that one call switches on or off, and the tag rule for what
// fires the zone ("Player": the rider's body, "Motor": a wheel, any other
// text: never). A zone fires once: its own trigger goes off after it.
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Game/Moto/IMotoCollidable.h"
#include "Game/Moto/IMotoWheelCollidable.h"

namespace Game {

class TriggerZone : public Engine::Behaviour, public IMotoCollidable, public IMotoWheelCollidable {
 public:
  // In order, skipping empty entries: each component's enabled flag, then its
  // object's switchable mover told Active() or Deactive(); each object's
  // active flag; each collider's enabled flag; each body's simulation.
  void SetTriggerLogic(bool active);

  void OnTriggerEnter(Moto* moto) override;
  void OnTriggerEnter(MotoWheel* wheel) override;
  void Awake() override;

 protected:
  // What the zone does when its matching part arrives.
  virtual void OnZoneEntered() = 0;

  std::string _tagTrigger;
  std::vector<Engine::Ref<Engine::Component>> _activeComponents;
  std::vector<Engine::Ref<Engine::GameObject>> _objects;
  std::vector<Engine::Ref<Engine::Collider2D>> _colliders;
  std::vector<Engine::Ref<Engine::Rigidbody2D>> _rigidbodies;

 private:
  void Fire();

  Engine::Ref<Engine::Collider2D> _collider;
};

}  // namespace Game
