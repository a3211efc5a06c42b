/*
 * Supplies an authored outline, moved by the collider's offset, as the polygon that the shape
 * builder receives.
 */
#include "Engine/Physics2D/PolygonCollider2D.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Physics2D/ShapeBuilder.h"

namespace Engine {

void PolygonCollider2D::set_points(std::vector<Vector2> points) {
  points_ = std::move(points);
  // Shapes already built still follow the old outline, so they have to be made again.
  Rebuild();
}

void PolygonCollider2D::BuildShapes(ShapeBuilder& b) const {
  thread_local std::vector<Vector2> shifted;  // kept: building mid-ride allocates nothing
  shifted.clear();
  for (Vector2 p : points_) shifted.push_back(p + offset());
  b.AddPolygon(shifted);
}

void PolygonCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("points", points_);
}

}  // namespace Engine
