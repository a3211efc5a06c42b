#pragma once
// A sprite (or, without one, a plain colour) stretched over the rectangle and
// tinted by the colour. A filled image shows only a fraction of itself: cut
// horizontally or vertically from an edge, or swept radially around a
// corner (90), an edge's middle (180) or the centre (360), for timers and
// progress bars.
#include "Engine/Core/Asset.h"
#include "Engine/UI/Graphic.h"

namespace Engine {
class Sprite;
}

namespace Engine::UI {

class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // fillOrigin values: horizontal 0 left, 1 right; vertical 0 bottom, 1 top;
  // radial 90 corners 0 bottom left, 1 top left, 2 top right, 3 bottom right;
  // radial 180 edges 0 bottom, 1 left, 2 top, 3 right; radial 360 0 bottom, 1 right, 2 top, 3 left.

  Sprite* sprite() const { return sprite_.get(); }
  void set_sprite(Sprite* s) { sprite_ = s; }
  Type type() const { return type_; }
  void set_type(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void set_fillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }
  void set_fillOrigin(int o) { fillOrigin_ = o; }
  float fillAmount() const { return fillAmount_; }
  void set_fillAmount(float a) { fillAmount_ = a < 0.0f ? 0.0f : (a > 1.0f ? 1.0f : a); }
  bool fillClockwise() const { return fillClockwise_; }
  void set_fillClockwise(bool v) { fillClockwise_ = v; }
  bool preserveAspect() const { return preserveAspect_; }
  void set_preserveAspect(bool v) { preserveAspect_ = v; }

  // An image woken where frames are drawn has its sprite rasterised ahead, on the workers.
  void Awake() override;
  void PopulateMesh(UIMesh& out) override;
  // The sprite's size in pixels; nothing without a sprite.
  void SetNativeSize() override;

  void Fields(FieldVisitor& v) override;

 private:
  void AddRadial(UIMesh& out, Vector2 lo, Vector2 hi, Vector2 uvLo, Vector2 uvHi, const Color& c);
  std::vector<float> radialAngles_;  // the sweep's sample angles, kept between frames

  AssetRef<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  float fillAmount_ = 1.0f;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace Engine::UI
