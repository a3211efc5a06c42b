#include "Engine/Render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/RenderDevice.h"

namespace Engine {

namespace {

// The sprite's corners in object space, counter-clockwise from the lower left.
void Corners(const Sprite& s, Vector2 out[4]) {
  Bounds b = s.bounds();
  Vector2 lo = b.min(), hi = b.max();
  out[0] = lo;
  out[1] = {hi.x, lo.y};
  out[2] = hi;
  out[3] = {lo.x, hi.y};
}

}  // namespace

void SpriteRenderer::Awake() {
  Renderer::Awake();
  // Rasterised on the workers while the scene wakes when frames are drawn; a
  // run that draws none rasterises a sprite only if something looks at its pixels.
  if (_sprite && RenderDevice::framesDrawn()) _sprite->RasterizeAhead();
}

Bounds SpriteRenderer::bounds() const {
  if (!_sprite) {
    Vector3 p = transform()->position();
    return {{p.x, p.y}, {0, 0}};
  }
  Affine2D m = transform()->localToWorldMatrix();
  Vector2 c[4];
  Corners(*_sprite, c);
  Bounds b{m.Apply(c[0]), {0, 0}};
  for (int i = 1; i < 4; ++i) b.Encapsulate(m.Apply(c[i]));
  return b;
}

void SpriteRenderer::Draw(RenderContext& ctx) {
  if (!_sprite || _color.a <= 0.0f) return;
  Affine2D m = ctx.worldToPixels * transform()->localToWorldMatrix();
  Vector2 c[4];
  Corners(*_sprite, c);
  // Mirroring flips within the sprite's box about the pivot, as the object would.
  Vector2 p[4];
  for (int i = 0; i < 4; ++i) {
    Vector2 q = c[i];
    if (_flipX) q.x = -q.x;
    if (_flipY) q.y = -q.y;
    p[i] = m.Apply(q);
  }
  // Texture rows run top to bottom: the lower-left corner samples v = 1.
  const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  ctx.list.AddQuad(p, uv, _color, _sprite->texture());
}

bool SpriteRenderer::HitTest(Vector2 worldPoint) const {
  if (!_sprite) return false;
  Affine2D inv = transform()->localToWorldMatrix().Inverse();
  Vector2 local = inv.Apply(worldPoint);
  if (_flipX) local.x = -local.x;
  if (_flipY) local.y = -local.y;
  Bounds b = _sprite->bounds();
  if (!b.Contains(local)) return false;
  const Image& img = _sprite->texture()->image();
  int x = std::clamp(static_cast<int>((local.x - b.min().x) / b.size().x * img.width()), 0, img.width() - 1);
  int y = std::clamp(static_cast<int>((b.max().y - local.y) / b.size().y * img.height()), 0, img.height() - 1);
  return img.at(x, y).a > 25;
}

void SpriteRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("sprite", _sprite);
  v("color", _color);
  v("flipX", _flipX);
  v("flipY", _flipY);
}

}  // namespace Engine
