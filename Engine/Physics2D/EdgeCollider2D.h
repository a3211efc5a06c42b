#pragma once
#include <vector>

#include "Engine/Physics2D/Collider2D.h"

namespace Engine {

// An open line through `points`, solid from both sides and smooth across
// its joins (thin walls, rails, platforms seen from above and below).
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void set_points(std::vector<Vector2> points);
  void Fields(FieldVisitor& v) override;

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

}  // namespace Engine
