#pragma once
#include "Engine/Physics2D/Collider2D.h"

namespace Engine {

// A rectangle of `size` centred on the offset.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void set_size(Vector2 size);
  void Fields(FieldVisitor& v) override;

 protected:
  void BuildShapes(ShapeBuilder& builder) const override;

 private:
  Vector2 size_{1.0f, 1.0f};
};

}  // namespace Engine
