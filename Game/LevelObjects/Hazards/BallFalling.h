#pragma once
// A ball held up on a rope: when the rider's body enters the trigger, the
// rope's body turns dynamic and the ball drops. Fires once.
#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Game/Moto/IMotoCollidable.h"

namespace Game {

class BallFalling : public Engine::Behaviour, public IMotoCollidable {
 public:
  void OnTriggerEnter(Moto* moto) override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  Engine::Ref<Engine::Rigidbody2D> _ropeRigid;
};

}  // namespace Game
