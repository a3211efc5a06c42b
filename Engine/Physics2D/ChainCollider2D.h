#pragma once
#include <vector>

#include "Engine/Physics2D/Collider2D.h"

namespace Engine {

// Terrain: a smooth one-sided line through `points`. Open, it is solid on
// its right walking from the first point to the last, so ground authored left
// to right holds from above and lets bodies below pass up through it. Closed
// (`loop`), it is solid inside whatever the winding.
class ChainCollider2D : public Collider2D {
 public:
  const std::vector<Vector2>& points() const { return points_; }
  void set_points(std::vector<Vector2> points);
  bool loop() const { return loop_; }
  void set_loop(bool loop);
  void Fields(FieldVisitor& v) override;

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
  bool loop_ = false;
};

}  // namespace Engine
