/*
 * Keeps a body out of the simulation from Awake until the rider's contact, which simulates it,
 * pushes it once and disables the box collider.
 */
#include "Game/LevelObjects/Hazards/FlungBody.h"

#include "Engine/Core/GameObject.h"

namespace Game {

namespace {
constexpr float kSamePlace = 1e-5f;
}

void FlungBody::Awake() {
  _boxCollider = GetComponent<Engine::BoxCollider2D>();
  if (_body) _body->set_simulated(false);
}

void FlungBody::OnTriggerEnter(Moto*) {
  if (_body) {
    _body->set_simulated(true);
    Engine::Vector2 direction;
    if (_tnt) {
      Engine::Vector3 from = _tnt->position();
      Engine::Vector2 away = _body->position() - Engine::Vector2{from.x, from.y};
      float length = away.magnitude();
      // Skips the division when body and charge all but coincide, as 1 / length would then be huge
      // or infinite.
      if (length >= kSamePlace) direction = away * (1.0f / length);
    }
    _body->AddForce(direction * _force, Engine::ForceMode2D::Force);
  }
  if (_boxCollider) _boxCollider->set_enabled(false);
}

}  // namespace Game
