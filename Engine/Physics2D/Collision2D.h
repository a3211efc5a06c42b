#pragma once
// What a collision callback receives. Seen from the receiver: collider() and
// rigidbody() are the other party, otherCollider() and otherRigidbody() its own
// side (the phone engine's naming). Pointers are resolved just before each
// delivery and are null when that party was destroyed in the meantime (an exit
// sent because the other collider was destroyed carries a null collider()).
#include <array>

#include "Engine/Core/Vector2.h"

namespace Engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
  Vector2 point;            // world position
  Vector2 normal;           // unit, from the other collider towards the receiver
  float separation = 0.0f;  // negative when overlapping
  Vector2 relativeVelocity; // other's point velocity minus the receiver's, at this point
};

class Collision2D {
 public:
  Collider2D* collider() const { return collider_; }
  Collider2D* otherCollider() const { return otherCollider_; }
  Rigidbody2D* rigidbody() const { return rigidbody_; }
  Rigidbody2D* otherRigidbody() const { return otherRigidbody_; }
  GameObject* gameObject() const;
  Transform* transform() const;

  // Velocity of the other side minus the receiver's, at the first contact
  // point (at the bodies' centres when there is none, as on an exit).
  Vector2 relativeVelocity() const { return relativeVelocity_; }

  int contactCount() const { return contactCount_; }
  const ContactPoint2D& GetContact(int index) const { return contacts_[static_cast<size_t>(index)]; }

 private:
  friend class ContactEvents;
  Collider2D* collider_ = nullptr;
  Collider2D* otherCollider_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;
  Rigidbody2D* otherRigidbody_ = nullptr;
  GameObject* otherObject_ = nullptr;
  Vector2 relativeVelocity_;
  int contactCount_ = 0;
  std::array<ContactPoint2D, 2> contacts_{};
};

}  // namespace Engine
