/*
 * Builds an object's matrix by walking up its parents, multiplying each on the left so the
 * innermost transform applies first.
 */
#include "Engine/Render/Affine2D.h"

#include "Engine/Core/Transform.h"

namespace Engine {

Affine2D Affine2D::Of(const Transform* t) {
  Affine2D m;
  for (; t; t = t->parent()) {
    Vector3 p = t->localPosition(), s = t->localScale();
    Affine2D local = Translation({p.x, p.y}) * Rotation(t->localEulerAngles().z) * Scale({s.x, s.y});
    m = local * m;
  }
  return m;
}

}  // namespace Engine
