/*
 * Feeds an open or closed line of points to the shape builder, rebuilding the fixtures after a
 * change of points or loop flag.
 */
#include "Engine/Physics2D/ChainCollider2D.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Physics2D/ShapeBuilder.h"

namespace Engine {

void ChainCollider2D::set_points(std::vector<Vector2> points) {
  points_ = std::move(points);
  Rebuild();
}

void ChainCollider2D::set_loop(bool loop) {
  loop_ = loop;
  Rebuild();
}

void ChainCollider2D::BuildShapes(ShapeBuilder& b) const {
  // The offset goes into a copy, so points() keeps returning what was set.
  std::vector<Vector2> shifted;
  shifted.reserve(points_.size());
  for (Vector2 p : points_) shifted.push_back(p + offset());
  b.AddChain(shifted, loop_);
}

void ChainCollider2D::Fields(FieldVisitor& v) {
  Collider2D::Fields(v);
  v("points", points_);
  v("loop", loop_);
}

}  // namespace Engine
