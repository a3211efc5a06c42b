#pragma once
// A blast's push on one body: strength explosionForce * (1 - d / radius)
// (nothing at the radius and beyond), directed from the body towards the
// explosion point lifted by upwardsModifier. It pulls towards the point; a
// modifier turns that into a lift. A body exactly at an unlifted point gets
// nothing.
#include "Engine/Core/Vector2.h"
#include "Engine/Physics2D/Rigidbody2D.h"

namespace Engine {

// The force that AddExplosionForce applies (zero vector when none).
Vector2 ExplosionForceOn(Vector2 bodyPosition, float explosionForce, Vector2 explosionPosition, float explosionRadius,
                         float upwardsModifier = 0.0f);

void AddExplosionForce(Rigidbody2D& body, float explosionForce, Vector2 explosionPosition, float explosionRadius,
                       float upwardsModifier = 0.0f, ForceMode2D mode = ForceMode2D::Force);

}  // namespace Engine
