#pragma once
// Decides when the rider dies: the body touching a "Trap" collider (by
// collision or trigger), a wheel colliding with a "Trap", or the rider's body
// trigger touching "Ground". Also tells level objects that the body entered
// their trigger. Disabled at the first crash: later contacts are ignored.
#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/Collision2D.h"
#include "Game/Moto/Moto.h"
#include "Game/Moto/MotoWheel.h"

namespace Game {

class MotoCollision : public Engine::Behaviour {
 public:
  void Crash();
  void HandleCollisionEnter(const Engine::Collision2D& collision);
  void HandleTriggerEnter(Engine::Collider2D* other);
  void WheelFront_OnCollisionEnter(const Engine::Collision2D& collision) { HandleCollisionEnter(collision); }
  void WheelRear_OnCollisionEnter(const Engine::Collision2D& collision) { HandleCollisionEnter(collision); }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override;
  void OnCollisionEnter2D(const Engine::Collision2D& collision) override { HandleCollisionEnter(collision); }
  void OnTriggerEnter2D(Engine::Collider2D* other) override { HandleTriggerEnter(other); }

 private:
  Engine::Ref<MotoWheel> _wheelFront, _wheelRear;
  Engine::Ref<Moto> _moto;
};

}  // namespace Game
