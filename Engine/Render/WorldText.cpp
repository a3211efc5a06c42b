/*
 * Draws text as one textured quad, centred vertically on the object and placed sideways by its
 * alignment. The bounds measure the text at a fixed font size, so they do not change with the
 * zoom, while drawing picks a font size to suit the pixels the text will cover.
 */
#include "Engine/Render/WorldText.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Font.h"

namespace Engine {
namespace {
// Layout happens at a fixed size; only drawing follows the zoom.
constexpr int kLayoutPixels = 64;
}

Vector2 WorldText::Pivot() const {
  float x = _alignment == "left" ? 0.0f : _alignment == "right" ? 1.0f : 0.5f;
  return {x, 0.5f};
}

Bounds WorldText::bounds() const {
  Affine2D m = transform()->localToWorldMatrix();
  Font* f = Font::Get(_face, kLayoutPixels);
  Vector2 px = f ? f->Measure(_text) : Vector2{};
  Vector2 size = px * (_size / kLayoutPixels);
  Vector2 lo{-Pivot().x * size.x, -0.5f * size.y};
  Bounds b{m.Apply(lo), {0, 0}};
  b.Encapsulate(m.Apply(lo + size));
  // Under rotation two opposite corners can give too small a box, so the other two are added as
  // well.
  b.Encapsulate(m.Apply({lo.x + size.x, lo.y}));
  b.Encapsulate(m.Apply({lo.x, lo.y + size.y}));
  return b;
}

void WorldText::Draw(RenderContext& ctx) {
  if (_text.empty() || _color.a <= 0.0f) return;
  Affine2D world = transform()->localToWorldMatrix();
  // Square root of the area scale: 2 by 8 gives 4. A mirrored object has a negative determinant,
  // hence the abs.
  float scale = std::sqrt(std::abs(world.determinant()));
  int pixels = std::clamp(static_cast<int>(std::lround(_size * scale * ctx.pixelsPerUnit)), 6, 256);
  Font* f = Font::Get(_face, pixels);
  if (!f) return;
  std::shared_ptr<Texture> t = f->Rasterize(_text);
  if (!t) return;
  // Uses the clamped pixel count, so text beyond the limits keeps its size in the world and only
  // its detail changes.
  float unitsPerPixel = _size / static_cast<float>(pixels);
  Vector2 size{static_cast<float>(t->width()) * unitsPerPixel, static_cast<float>(t->height()) * unitsPerPixel};
  Vector2 lo{-Pivot().x * size.x, -0.5f * size.y};
  Affine2D m = ctx.worldToPixels * world;
  const Vector2 p[4] = {m.Apply({lo.x, lo.y + size.y}), m.Apply(lo + size), m.Apply({lo.x + size.x, lo.y}),
                        m.Apply(lo)};
  const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  ctx.list.AddQuad(p, uv, _color, t);
}

void WorldText::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("text", _text);
  v("size", _size);
  v("color", _color);
  v("face", _face);
  v("alignment", _alignment);
}

}  // namespace Engine
