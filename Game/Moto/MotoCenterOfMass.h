#pragma once
// Puts the body's centre of mass on a marker. A static centre keeps a fixed
// offset in world axes from the body's origin however the body turns, which
// keeps the bike's balance point low when it tips; otherwise the centre follows
// the marker as the body moves.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class MotoCenterOfMass : public PFramework::Runtime::MonoCached {
 public:
  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void FixedUpdate() override;

 private:
  Engine::Vector2 LocalOf(Engine::Vector3 world) const;

  Engine::Ref<Engine::Transform> _centerOfMass;
  bool _static = false;
  Engine::Ref<Engine::Rigidbody2D> _rigidbody;
  Engine::Vector3 _offset;
};

}  // namespace Game
