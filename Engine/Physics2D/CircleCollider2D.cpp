/*
 * Hands the shape builder one circle at the offset, and rebuilds the fixtures each time the radius
 * is set.
 */
#include "Engine/Physics2D/CircleCollider2D.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Physics2D/ShapeBuilder.h"

namespace Engine {

void CircleCollider2D::set_radius(float radius) {
  radius_ = radius;
  Rebuild();
}

void CircleCollider2D::BuildShapes(ShapeBuilder& b) const { b.AddCircle(offset(), radius_); }

void CircleCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("radius", radius_);
}

}  // namespace Engine
