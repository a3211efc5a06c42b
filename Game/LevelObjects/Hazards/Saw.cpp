/*
 * Turns the body found in Awake by _speedRotation on each physics step, with no time factor: 2 at
 * 50 steps a second is 100 degrees a second.
 */
#include "Game/LevelObjects/Hazards/Saw.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"

namespace Game {

void Saw::Fields(Engine::FieldVisitor& v) {
  v("_pointArr", _pointArr);
  v("_pointArr2", _pointArr2);
  v("_speedSaw", _speedSaw);
  v("_speedRotation", _speedRotation);
  v("_root", _root);
}

void Saw::Awake() { _rigidbody = GetComponent<Engine::Rigidbody2D>(); }

void Saw::FixedUpdate() {
  if (_rigidbody) _rigidbody->MoveRotation(_rigidbody->rotation() + _speedRotation);
}

}  // namespace Game
