/*
 * Switches the rider between animation and physics, with SetEnabled as the single switch over the
 * collected parts.
 */
#include "Game/Moto/MotoCharacterRagdoll.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"

namespace Game {

void MotoCharacterRagdoll::Fields(Engine::FieldVisitor& v) {
  v("_rigidbodies", _rigidbodies);
  v("_hingeJoints", _hingeJoints);
  v("_colliders", _colliders);
}

void MotoCharacterRagdoll::Awake() {
  _animator = GetComponent<Engine::Animator>();
  SetEnabled(false);
}

// The animator runs exactly when the physics does not, so the two never pull at the same bones.
// Empty entries are skipped.
void MotoCharacterRagdoll::SetEnabled(bool enabled) {
  if (_animator) _animator->set_enabled(!enabled);
  for (auto& body : _rigidbodies)
    if (body) body->set_isKinematic(!enabled);
  for (auto& joint : _hingeJoints)
    if (joint) joint->set_enabled(enabled);
  for (auto& collider : _colliders)
    if (collider) collider->set_enabled(enabled);
}

template <class T>
static void Collect(const Engine::GameObject& root, std::vector<Engine::Ref<T>>& out) {
  std::vector<T*> found;
  root.GetComponentsInChildren(found, true);
  // Replaces the old list, so collecting again leaves no duplicates.
  out.assign(found.begin(), found.end());
}

void MotoCharacterRagdoll::GetComponents() {
  Collect(*gameObject(), _rigidbodies);
  Collect(*gameObject(), _hingeJoints);
  Collect(*gameObject(), _colliders);
}

}  // namespace Game
