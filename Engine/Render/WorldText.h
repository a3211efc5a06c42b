#pragma once
// A text label placed in the world (signs, checkpoint numbers): `size` is
// the height of a line in world units; the text turns and scales with its
// object. Rasterised at the camera's zoom so it stays sharp.
#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Render/Renderer.h"

namespace Engine {

class WorldText final : public Renderer {
 public:
  const std::string& text() const { return _text; }
  void set_text(std::string t) { _text = std::move(t); }
  void set_color(const Color& c) { _color = c; }
  void set_size(float s) { _size = s; }

  Bounds bounds() const override;
  void Draw(RenderContext& context) override;
  void Fields(FieldVisitor& v) override;

 private:
  Vector2 Pivot() const;
  std::string _text;
  float _size = 0.5f;
  Color _color = Color::white();
  std::string _face = "DejaVuSans-Bold";
  std::string _alignment = "center";  // left | center | right
};

}  // namespace Engine
