#pragma once
// A saw blade on a kinematic body that turns by a fixed angle every physics
// step, so its spin rate follows the physics step rate. What kills is the
// blade's "Trap" collider, not this component.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Physics2D/Rigidbody2D.h"

namespace Game {

class Saw : public Engine::Behaviour {
 public:
  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void FixedUpdate() override;

 private:
  // Authored path data the blade keeps for designers; the spin reads none of it.
  std::vector<Engine::Vector2> _pointArr;
  std::vector<Engine::Vector2> _pointArr2;
  float _speedSaw = 0.0f;
  Engine::Vector2 _root;
  float _speedRotation = 0.0f;  // degrees per physics step
  Engine::Ref<Engine::Rigidbody2D> _rigidbody;
};

}  // namespace Game
