#pragma once
#include "Engine/Physics2D/Collider2D.h"

namespace Engine {

// A circle of `radius` around the offset; scaled by the larger of the x and y scales.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void set_radius(float radius);
  void Fields(FieldVisitor& v) override;

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace Engine
