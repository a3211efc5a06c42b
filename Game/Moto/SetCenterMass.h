#pragma once
// Gives a rigid body (on the bike or in a level) its centre of mass from a
// marker, once, when it first runs.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Rigidbody2D.h"

namespace Game {

class SetCenterMass : public Engine::Behaviour {
 public:
  void Fields(Engine::FieldVisitor& v) override;
  void Start() override;

 private:
  Engine::Ref<Engine::Transform> centerMass;
};

}  // namespace Game
