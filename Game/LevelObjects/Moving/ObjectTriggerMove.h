#pragma once
// Scenery that slides to `moveToThis` at `speedMove` units per second, once
// the matching part of the bike ("Player": the rider's body, "Motor": a
// wheel) has entered its trigger. It moves its transform directly, not
// through a body.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Game/Moto/IMotoCollidable.h"
#include "Game/Moto/IMotoWheelCollidable.h"

namespace Game {

class ObjectTriggerMove : public Engine::Behaviour, public IMotoCollidable, public IMotoWheelCollidable {
 public:
  // One physics step's travel towards the end point, stopping on it.
  void Move();
  bool IsMoving() const { return isMoving; }

  void OnTriggerEnter(Moto* moto) override;
  void OnTriggerEnter(MotoWheel* wheel) override;

  void Fields(Engine::FieldVisitor& v) override;
  void FixedUpdate() override;

 private:
  std::string TriggerWithWho;
  Engine::Ref<Engine::Transform> moveToThis;
  float speedMove = 0.0f;
  bool isMoving = false;
};

}  // namespace Game
