#pragma once
// Surface properties shared by colliders and bodies: friction and bounciness.
// Authored as a catalogue asset ("<Name>.asset.json" with
// {"type": "PhysicsMaterial2D", "friction": 0.4, "bounciness": 0}).
// Two touching surfaces combine as Box2D mixes them: friction sqrt(a * b),
// bounciness max(a, b).
#include "Engine/Assets/ScriptableObject.h"

namespace Engine {

class PhysicsMaterial2D : public ScriptableObject {
 public:
  // The surface of a collider with no material anywhere up its chain.
  static constexpr float kDefaultFriction = 0.4f;
  static constexpr float kDefaultBounciness = 0.0f;

  float friction() const { return friction_; }
  void set_friction(float value);
  float bounciness() const { return bounciness_; }
  void set_bounciness(float value);

  // Grows on every change, so colliders using the material notice it.
  uint32_t version() const { return version_; }

  void Fields(FieldVisitor& v) override;

 private:
  float friction_ = kDefaultFriction;
  float bounciness_ = kDefaultBounciness;
  uint32_t version_ = 0;
};

}  // namespace Engine
