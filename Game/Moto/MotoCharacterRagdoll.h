#pragma once
// The rider as a ragdoll: animated and kinematic, with its joints and
// colliders off, until a crash turns it loose. The lists are collected when
// the skin is authored (GetComponents) and only read in play.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/HingeJoint2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Render/Animator.h"

namespace Game {

class MotoCharacterRagdoll : public Engine::Behaviour {
 public:
  void SetEnabled(bool enabled);
  // Authoring: every rigid body, hinge joint and collider of the rider's subtree.
  void GetComponents();

  const std::vector<Engine::Ref<Engine::Rigidbody2D>>& Rigidbodies() const { return _rigidbodies; }
  const std::vector<Engine::Ref<Engine::HingeJoint2D>>& HingeJoints() const { return _hingeJoints; }
  const std::vector<Engine::Ref<Engine::Collider2D>>& Colliders() const { return _colliders; }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;

 private:
  std::vector<Engine::Ref<Engine::Rigidbody2D>> _rigidbodies;
  std::vector<Engine::Ref<Engine::HingeJoint2D>> _hingeJoints;
  std::vector<Engine::Ref<Engine::Collider2D>> _colliders;
  Engine::Ref<Engine::Animator> _animator;
};

}  // namespace Game
