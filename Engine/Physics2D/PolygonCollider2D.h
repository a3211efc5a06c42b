#pragma once
#include <vector>

#include "Engine/Physics2D/Collider2D.h"

namespace Engine {

// Any simple outline, convex or not, in either winding; split into convex
// pieces of at most 8 points for Box2D.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void set_points(std::vector<Vector2> points);
  void Fields(FieldVisitor& v) override;

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace Engine
