#pragma once
// Anything a canvas draws: a colour, a mesh built in its rectangle, whether it
// takes pointer hits, and an optional material. Buttons tint it through a
// second colour (the transition tint) so the authored colour is never lost.
#include "Engine/Core/Asset.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/UI/UIMesh.h"

namespace Engine::UI {

class Canvas;
class RectTransform;
class UIMaterial;

class Graphic : public Behaviour {
 public:
  Color color() const { return color_; }
  void set_color(const Color& c) { color_ = c; }
  bool raycastTarget() const { return raycastTarget_; }
  void set_raycastTarget(bool v) { raycastTarget_ = v; }
  UIMaterial* material() const { return material_.get(); }
  void set_material(UIMaterial* m) { material_ = m; }

  Color transitionTint() const { return tint_; }
  void set_transitionTint(const Color& c) { tint_ = c; }

  RectTransform* rectTransform() const;
  Canvas* canvas() const;

  // Rebuilds the mesh into `out` (cleared first), in local space.
  virtual void PopulateMesh(UIMesh& out) = 0;
  // Whether a screen point hits this graphic (its rectangle by default).
  virtual bool Raycast(Vector2 screen) const;
  // Sizes the rectangle to the content's own size, where the content has one.
  virtual void SetNativeSize() {}

  void Awake() override;
  void Fields(FieldVisitor& v) override;

 protected:
  Color color_ = Color::white();
  bool raycastTarget_ = true;
  AssetRef<UIMaterial> material_;
  Color tint_ = Color::white();
};

}  // namespace Engine::UI
