/*
 * Turns the body with one tween, timed from the angle still to cover and the speed. Starting again
 * replaces the running tween, so two never turn the body together.
 */
#include "Game/LevelObjects/Moving/RotatingBody.h"

#include <cmath>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Game/LevelObjects/Moving/KinematicMotion.h"

namespace Game {

void RotatingBody::Fields(Engine::FieldVisitor& v) {
  v("_desireAngle", _desireAngle);
  v("_speed", _speed);
}

void RotatingBody::Awake() {
  _collider = GetComponent<Engine::Collider2D>();
  _rigidbody = GetComponent<Engine::Rigidbody2D>();
}

void RotatingBody::Swing() {
  // A zone may start the swing before this object has woken.
  if (!_rigidbody) Awake();
  if (_collider) _collider->set_enabled(false);
  _tween.Kill();
  if (!_rigidbody) return;
  // The angles are subtracted as they stand, without wrapping: from 350 to 10 counts as 340
  // degrees, not 20.
  float duration = KinematicMotion::Duration(std::fabs(_desireAngle - _rigidbody->rotation()), _speed);
  _tween = KinematicMotion::RotateTo(_rigidbody.get(), _desireAngle, duration).SetEase(Engine::Ease::Linear);
}

}  // namespace Game
