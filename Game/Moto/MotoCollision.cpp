/*
 * Gathers contacts of the rider's body and of both wheels into two handlers and turns the deadly
 * ones into a single Crash. Wheel contacts arrive through listeners added in Awake, body contacts
 * through the engine's own callbacks.
 */
#include "Game/Moto/MotoCollision.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Game/Events/EventPlayerCrash.h"
#include "Game/Gameplay/Constants.h"
#include "Game/Moto/IMotoCollidable.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

void MotoCollision::Fields(Engine::FieldVisitor& v) {
  v("_wheelFront", _wheelFront);
  v("_wheelRear", _wheelRear);
}

void MotoCollision::Awake() {
  _moto = GetComponentInParent<Moto>(true);
  if (_wheelFront) _wheelFront->OnCollisionEnter.Add(this, &MotoCollision::WheelFront_OnCollisionEnter);
  if (_wheelRear) _wheelRear->OnCollisionEnter.Add(this, &MotoCollision::WheelRear_OnCollisionEnter);
}

void MotoCollision::OnDestroy() {
  if (_wheelFront) _wheelFront->OnCollisionEnter.Remove(this, &MotoCollision::WheelFront_OnCollisionEnter);
  if (_wheelRear) _wheelRear->OnCollisionEnter.Remove(this, &MotoCollision::WheelRear_OnCollisionEnter);
}

void MotoCollision::HandleCollisionEnter(const Engine::Collision2D& collision) {
  // The wheel listeners stay registered after a crash, so this check is what silences them.
  if (!enabled()) return;
  if (collision.collider() && collision.collider()->CompareTag(Constants::TagTrap)) Crash();
}

void MotoCollision::HandleTriggerEnter(Engine::Collider2D* other) {
  if (!enabled() || !other) return;
  if (other->CompareTag(Constants::TagGround) || other->CompareTag(Constants::TagTrap)) Crash();
  // Still runs when the line above has just crashed the rider, so the object touched is told
  // either way.
  if (auto* collidable = other->gameObject()->GetComponent<IMotoCollidable>()) collidable->OnTriggerEnter(_moto.get());
}

void MotoCollision::Crash() {
  // Disabled before the post, so contacts that follow cannot report a second crash.
  set_enabled(false);
  PFramework::Runtime::StaticBus<EventPlayerCrash>::Post();
}

}  // namespace Game
