/*
 * Glides a body to its destination: OnEnable drops the earlier tween, works out a duration and
 * starts a new one.
 */
#include "Game/LevelObjects/Moving/ObjectMove.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Game/LevelObjects/Moving/KinematicMotion.h"

namespace Game {

void ObjectMove::Fields(Engine::FieldVisitor& v) {
  v("_triggerWithWho", _triggerWithWho);
  v("_speed", _speed);
  v("_objDestination", _objDestination);
}

void ObjectMove::Awake() { _rigidbody = GetComponent<Engine::Rigidbody2D>(); }

void ObjectMove::OnEnable() {
  _tween.Kill();
  if (!_rigidbody || !_objDestination) return;
  Engine::Vector3 d = _objDestination->transform()->position();
  Engine::Vector2 end{d.x, d.y};
  // Measured from the present position, so a resumed glide keeps its speed: 6 units left at speed
  // 3 take 2 seconds.
  float duration = KinematicMotion::Duration(Engine::Vector2::Distance(_rigidbody->position(), end), _speed);
  _tween = KinematicMotion::MoveTo(_rigidbody.get(), end, duration);
}

}  // namespace Game
