/*
 * Derives layout numbers from two sources: sizes and pivot come from the sprite's bounds, texture
 * coordinates from its pixel rectangle divided by the texture size. The two corner-style GetUVs
 * overloads repackage the four edges of the first, without flips. Apart from those edge
 * calculations, the methods expect a non-null sprite with nonzero bounds, as they divide by them.
 */
#include "PFramework/Runtime/Extensions/SpriteExtensions.h"

#include <algorithm>

namespace PFramework::Runtime {

float SpriteExtensions::GetFixedHeight(const Engine::Sprite* sprite, float width) {
  return width * GetHeight(sprite) / GetWidth(sprite);
}

float SpriteExtensions::GetFixedWidth(const Engine::Sprite* sprite, float height) {
  return height * GetWidth(sprite) / GetHeight(sprite);
}

Engine::Vector3 SpriteExtensions::GetScale(const Engine::Sprite* sprite, float desireWidth, float desireHeight,
                                           bool preserveAspect) {
  float x = desireWidth / GetWidth(sprite);
  float y = desireHeight / GetHeight(sprite);
  // For a 2 x 1 sprite and a desired 4 x 4, the factors are 2 and 4; taking 4 for both gives 8 x
  // 4.
  if (preserveAspect) x = y = std::max(x, y);
  return {x, y, 1.0f};
}

void SpriteExtensions::GetUVs(const Engine::Sprite* sprite, float& uvLeft, float& uvTop, float& uvRight,
                              float& uvBottom, bool flipX, bool flipY) {
  // Zeroed before the checks, so an early return still leaves defined outputs.
  uvLeft = uvTop = uvRight = uvBottom = 0.0f;
  if (!sprite) return;
  const auto& texture = sprite->texture();
  if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
  // Each sprite owns its texture, so its rectangle has no offset inside it.
  const Engine::RectF rect = sprite->rect();
  const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
  uvLeft = rect.x / w;
  uvRight = (rect.x + rect.w) / w;
  uvBottom = rect.y / h;
  uvTop = (rect.y + rect.h) / h;
  if (flipX) Swap(uvLeft, uvRight);
  if (flipY) Swap(uvTop, uvBottom);
}

void SpriteExtensions::GetUVs(const Engine::Sprite* sprite, Engine::Vector2& uv0, Engine::Vector2& uv1,
                              Engine::Vector2& uv2, Engine::Vector2& uv3) {
  float left = 0, top = 0, right = 0, bottom = 0;
  GetUVs(sprite, left, top, right, bottom);
  uv0 = {left, bottom};
  uv1 = {left, top};
  uv2 = {right, bottom};
  uv3 = {right, top};
}

void SpriteExtensions::GetUVs(const Engine::Sprite* sprite, Engine::Vector2& uv0, Engine::Vector2& uvSize) {
  if (!sprite) return;
  float left = 0, top = 0, right = 0, bottom = 0;
  GetUVs(sprite, left, top, right, bottom);
  uv0 = {left, bottom};
  uvSize = {right - left, top - bottom};
}

Engine::Vector2 SpriteExtensions::NormalizedPivot(const Engine::Sprite* sprite) {
  const Engine::Bounds b = sprite->bounds();
  // Bounds are relative to the pivot, so the centre's offset reveals it: a centre equal to the
  // extents gives 0, the lower left corner.
  return {0.5f - b.center.x / b.extents.x * 0.5f, 0.5f - b.center.y / b.extents.y * 0.5f};
}

void SpriteExtensions::FixPosByPivot(const Engine::Sprite* sprite, float& left, float& top, float& right,
                                     float& bottom, bool flipX, bool flipY) {
  const Engine::Vector2 p = NormalizedPivot(sprite);
  // Unflipped, this is (0.5 - pivot) times the width; flipped, its negative. With pivot 0, edges
  // -1 and 1 move to 0 and 2, or to -2 and 0 when flipped.
  const float dx = ((flipX ? 2.0f * (p.x - 0.5f) : 0.0f) - p.x + 0.5f) * (right - left);
  const float dy = ((flipY ? 2.0f * (p.y - 0.5f) : 0.0f) - p.y + 0.5f) * (top - bottom);
  left += dx;
  right += dx;
  top += dy;
  bottom += dy;
}

}  // namespace PFramework::Runtime
