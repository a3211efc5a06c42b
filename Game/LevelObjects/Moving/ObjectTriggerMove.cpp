/*
 * A trigger entry only sets a flag; the physics step then carries the transform towards the
 * target, a piece at a time. The flag stays set after arrival, so the object follows if its target
 * moves later.
 */
#include "Game/LevelObjects/Moving/ObjectTriggerMove.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace Game {

void ObjectTriggerMove::Fields(Engine::FieldVisitor& v) {
  v("TriggerWithWho", TriggerWithWho);
  v("moveToThis", moveToThis);
  v("speedMove", speedMove);
  v("isMoving", isMoving);
}

void ObjectTriggerMove::OnTriggerEnter(Moto*) {
  if (TriggerWithWho == "Player") isMoving = true;
}

void ObjectTriggerMove::OnTriggerEnter(MotoWheel*) {
  if (TriggerWithWho == "Motor") isMoving = true;
}

void ObjectTriggerMove::FixedUpdate() {
  if (isMoving) Move();
}

void ObjectTriggerMove::Move() {
  if (!moveToThis) return;
  Engine::Vector3 current = transform()->position();
  Engine::Vector3 delta = moveToThis->position() - current;
  float distance = delta.magnitude();
  float step = speedMove * Engine::Time::deltaTime();
  // The last piece lands on the target instead of passing it: at speed 5 and a 0.02 s step the
  // reach is 0.1, so 0.06 left is closed outright. The zero test avoids dividing by zero when a
  // negative speed makes the first test fail.
  transform()->set_position(distance <= step || distance == 0.0f ? moveToThis->position()
                                                                 : current + delta * (step / distance));
}

}  // namespace Game
