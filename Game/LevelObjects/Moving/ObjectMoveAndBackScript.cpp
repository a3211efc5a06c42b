/*
 * Runs one round trip per enabling; a rider's contact only enables the component, and OnEnable
 * builds the motion from the body's present position.
 */
#include "Game/LevelObjects/Moving/ObjectMoveAndBackScript.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Game/LevelObjects/Moving/KinematicMotion.h"

namespace Game {

void ObjectMoveAndBackScript::Fields(Engine::FieldVisitor& v) {
  v("triggerWithWho", triggerWithWho);
  v("_speed", _speed);
  v("delay", delay);
  v("startMove", startMove);
  v("_target", _target);
  v("_delayReturn", _delayReturn);
}

void ObjectMoveAndBackScript::OnTriggerEnter(Moto*) {
  if (triggerWithWho == "Motor") set_enabled(true);
}

void ObjectMoveAndBackScript::OnEnable() {
  _sequence.Kill();
  auto* body = GetComponent<Engine::Rigidbody2D>();
  if (!body || !_target) return;
  Engine::Vector3 t = _target->transform()->position();
  // The pause is appended even when zero. A `_delayReturn` of 4 passes 2, played once on arrival
  // and once before the return.
  _sequence = KinematicMotion::MoveAndBack(body, {t.x, t.y}, _speed, _delayReturn * 0.5f, true, 2);
}

}  // namespace Game
