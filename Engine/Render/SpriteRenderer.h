#pragma once
// Draws a sprite at its transform: tinted, optionally mirrored.
#include "Engine/Core/Asset.h"
#include "Engine/Core/Color.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace Engine {

class SpriteRenderer final : public Renderer {
 public:
  Sprite* sprite() const { return _sprite.get(); }
  void set_sprite(Sprite* s) { _sprite = s; }
  const Color& color() const { return _color; }
  void set_color(const Color& c) { _color = c; }
  bool flipX() const { return _flipX; }
  void set_flipX(bool f) { _flipX = f; }
  bool flipY() const { return _flipY; }
  void set_flipY(bool f) { _flipY = f; }

  // Rasterises the sprite while the object's scene loads, not on its first frame drawn.
  void Awake() override;
  Bounds bounds() const override;
  void Draw(RenderContext& context) override;
  // On the sprite's visible pixels, not just its box.
  bool HitTest(Vector2 worldPoint) const override;
  void Fields(FieldVisitor& v) override;

 private:
  AssetRef<Sprite> _sprite;
  Color _color = Color::white();
  bool _flipX = false;
  bool _flipY = false;
};

}  // namespace Engine
