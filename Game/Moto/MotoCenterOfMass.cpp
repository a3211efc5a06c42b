/*
 * Sets the body's centre of mass in Awake and again each physics step, converting world points to
 * the local space the rigid body expects.
 */
#include "Game/Moto/MotoCenterOfMass.h"

#include "Engine/Core/FieldVisitor.h"

namespace Game {

void MotoCenterOfMass::Fields(Engine::FieldVisitor& v) {
  v("_centerOfMass", _centerOfMass);
  v("_static", _static);
}

Engine::Vector2 MotoCenterOfMass::LocalOf(Engine::Vector3 world) const {
  Engine::Vector3 local = transform()->InverseTransformPoint(world);
  return {local.x, local.y};
}

void MotoCenterOfMass::Awake() {
  _rigidbody = GetComponent<Engine::Rigidbody2D>();
  if (!_rigidbody || !_centerOfMass) return;
  Engine::Vector2 local = LocalOf(_centerOfMass->position());
  _rigidbody->set_centerOfMass(local);
  // Taken in local axes but later added unrotated to the world position: an offset of (0, -0.5)
  // stays half a unit below the origin even when the bike lies on its side.
  _offset = {local.x, local.y, 0.0f};
}

void MotoCenterOfMass::FixedUpdate() {
  if (!_rigidbody || !_centerOfMass) return;
  if (_static)
    _rigidbody->set_centerOfMass(LocalOf(transform()->position() + _offset));
  else
    _rigidbody->set_centerOfMass(LocalOf(_centerOfMass->position()));
}

}  // namespace Game
