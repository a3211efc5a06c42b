/*
 * Turns the body found in Awake by speed times step length, so 90 degrees a second over a 0.02
 * second step adds 1.8 degrees.
 */
#include "Game/LevelObjects/Hazards/SawTriggerScript.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace Game {

void SawTriggerScript::Fields(Engine::FieldVisitor& v) { v("speedRotation", speedRotation); }

void SawTriggerScript::Awake() { _rigidbody = GetComponent<Engine::Rigidbody2D>(); }

void SawTriggerScript::FixedUpdate() {
  if (_rigidbody) _rigidbody->MoveRotation(_rigidbody->rotation() + speedRotation * Engine::Time::deltaTime());
}

}  // namespace Game
