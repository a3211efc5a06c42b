/*
 * Turns physics callbacks into the grounded flag, dust requests, events for listeners and calls on
 * level objects.
 */
#include "Game/Moto/MotoWheel.h"

#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Collision2D.h"
#include "Game/Data/PrefabFactory.h"
#include "Game/Gameplay/GamePool.h"
#include "Game/Moto/IMotoWheelCollidable.h"
#include "Game/Moto/MotoFeedback.h"

namespace Game {

void MotoWheel::Awake() {
  _rigidbody = GetComponent<Engine::Rigidbody2D>();
  // Both wheels may land at once, each with its dust.
  GamePool::Warm(PrefabFactory::FXWheelLanding(), 2);
}

void MotoWheel::OnCollisionEnter2D(const Engine::Collision2D& collision) {
  // Set before the event goes out, because MotoFlipDetector reads IsGrounded inside its handler.
  _isGrounded = true;
  // Reading contact 0 needs at least one contact; without one the dust is skipped, while the event
  // still goes out.
  if (_rigidbody && _rigidbody->velocity().magnitude() > kLandingDustSpeed && collision.contactCount() > 0) {
    Engine::Vector2 p = collision.GetContact(0).point;
    MotoFeedback::Current().WheelLanding({p.x, p.y, 0.0f});
  }
  OnCollisionEnter.Invoke(collision);
}

void MotoWheel::OnCollisionExit2D(const Engine::Collision2D& collision) {
  _isGrounded = false;
  OnCollisionExit.Invoke(collision);
}

void MotoWheel::OnTriggerEnter2D(Engine::Collider2D* other) {
  if (!other) return;
  if (auto* collidable = other->gameObject()->GetComponent<IMotoWheelCollidable>()) collidable->OnTriggerEnter(this);
}

}  // namespace Game
