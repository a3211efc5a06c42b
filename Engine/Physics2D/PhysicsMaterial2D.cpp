#include "Engine/Physics2D/PhysicsMaterial2D.h"

#include <algorithm>

namespace Engine {

// Negative friction or bounciness has no physical meaning and makes Box2D's
// solver add energy: clamp at zero.
void PhysicsMaterial2D::set_friction(float value) {
  friction_ = std::max(0.0f, value);
  ++version_;
}

void PhysicsMaterial2D::set_bounciness(float value) {
  bounciness_ = std::max(0.0f, value);
  ++version_;
}

void PhysicsMaterial2D::Fields(FieldVisitor& v) {
  v("friction", friction_);
  v("bounciness", bounciness_);
  if (v.reading()) {
    set_friction(friction_);
    set_bounciness(bounciness_);
  }
}

}  // namespace Engine
