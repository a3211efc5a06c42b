#pragma once
// A saw blade on a kinematic body that turns at a steady rate in degrees per
// second, whatever the physics step rate.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/Rigidbody2D.h"

namespace Game {

class SawTriggerScript : public Engine::Behaviour {
 public:
  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void FixedUpdate() override;

 private:
  float speedRotation = 0.0f;  // degrees per second
  Engine::Ref<Engine::Rigidbody2D> _rigidbody;
};

}  // namespace Game
