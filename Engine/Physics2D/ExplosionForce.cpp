#include "Engine/Physics2D/ExplosionForce.h"

#include <algorithm>

namespace Engine {

Vector2 ExplosionForceOn(Vector2 bodyPosition, float explosionForce, Vector2 explosionPosition, float explosionRadius,
                         float upwardsModifier) {
  Vector2 d = explosionPosition - bodyPosition;
  const float distance = d.magnitude();
  if (upwardsModifier != 0.0f) d.y += upwardsModifier;
  // normalized() is the zero vector at or below 1e-5, which covers a body at the point.
  const Vector2 direction = d.normalized();
  // A radius of 0 (or less) reaches nothing.
  const float t = explosionRadius > 0.0f ? std::clamp(distance / explosionRadius, 0.0f, 1.0f) : 1.0f;
  return direction * (explosionForce * (1.0f - t));
}

void AddExplosionForce(Rigidbody2D& body, float explosionForce, Vector2 explosionPosition, float explosionRadius,
                       float upwardsModifier, ForceMode2D mode) {
  const Vector2 f = ExplosionForceOn(body.position(), explosionForce, explosionPosition, explosionRadius, upwardsModifier);
  if (f.x != 0.0f || f.y != 0.0f) body.AddForce(f, mode);
}

}  // namespace Engine
