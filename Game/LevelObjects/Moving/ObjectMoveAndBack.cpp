/*
 * Starts a fresh shuttle on each enabling, with the return delay choosing between one round trip
 * and endless ones.
 */
#include "Game/LevelObjects/Moving/ObjectMoveAndBack.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Game/LevelObjects/Moving/KinematicMotion.h"

namespace Game {

void ObjectMoveAndBack::Fields(Engine::FieldVisitor& v) {
  v("triggerWithWho", triggerWithWho);
  v("_speed", _speed);
  v("startMove", startMove);
  v("_target", _target);
  v("_delayReturn", _delayReturn);
}

void ObjectMoveAndBack::OnEnable() {
  _sequence.Kill();
  auto* body = GetComponent<Engine::Rigidbody2D>();
  if (!body || !_target) return;
  Engine::Vector3 t = _target->transform()->position();
  const bool rests = _delayReturn > 0.0f;
  // Half the delay is passed because it plays twice at the far end: 3 seconds become 1.5 + 1.5.
  // Two plays make one round trip; -1 never ends.
  _sequence = KinematicMotion::MoveAndBack(body, {t.x, t.y}, _speed, _delayReturn * 0.5f, rests, rests ? 2 : -1);
}

}  // namespace Game
