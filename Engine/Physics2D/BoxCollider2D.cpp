/*
 * Turns a size and the collider's offset into a four-cornered polygon, and rebuilds the fixtures
 * whenever the size is set.
 */
#include "Engine/Physics2D/BoxCollider2D.h"

#include <cmath>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Physics2D/ShapeBuilder.h"

namespace Engine {

void BoxCollider2D::set_size(Vector2 size) {
  size_ = size;
  Rebuild();
}

void BoxCollider2D::BuildShapes(ShapeBuilder& b) const {
  // Absolute halves keep the corner order the same for negative sizes: {-2, 1} gives hx 1 and hy
  // 0.5.
  const float hx = std::fabs(size_.x) * 0.5f, hy = std::fabs(size_.y) * 0.5f;
  const Vector2 c = offset();
  const Vector2 corners[4] = {c + Vector2{-hx, -hy}, c + Vector2{hx, -hy}, c + Vector2{hx, hy}, c + Vector2{-hx, hy}};
  b.AddPolygon(corners);
}

void BoxCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("size", size_);
}

}  // namespace Engine
