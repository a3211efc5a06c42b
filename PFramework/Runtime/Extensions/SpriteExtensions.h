#pragma once
// Sprite measurements: sizes, fitting scales, texture coordinates and
// pivot-corrected edges, for code that lays sprites out by hand.
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"
#include "Engine/Render/Sprite.h"

namespace PFramework::Runtime {

struct SpriteExtensions {
  // The bounds' size in x / y.
  static float GetWidth(const Engine::Sprite* sprite) { return sprite->bounds().size().x; }
  static float GetHeight(const Engine::Sprite* sprite) { return sprite->bounds().size().y; }
  // The other side at the sprite's aspect ratio.
  static float GetFixedHeight(const Engine::Sprite* sprite, float width);
  static float GetFixedWidth(const Engine::Sprite* sprite, float height);

  // The scale that shows the sprite at the desired size; with `preserveAspect`
  // both axes take the larger factor, so the sprite covers the size.
  static Engine::Vector3 GetScale(const Engine::Sprite* sprite, float desireWidth, float desireHeight,
                                  bool preserveAspect = false);
  static Engine::Vector3 GetScale(const Engine::Sprite* sprite, Engine::Vector2 desireSize, bool preserveAspect = false) {
    return GetScale(sprite, desireSize.x, desireSize.y, preserveAspect);
  }

  // The sprite's rectangle in texture coordinates; flips swap left/right and
  // top/bottom. All 0 without a sprite.
  static void GetUVs(const Engine::Sprite* sprite, float& uvLeft, float& uvTop, float& uvRight, float& uvBottom,
                     bool flipX = false, bool flipY = false);
  // The corners (left, bottom), (left, top), (right, bottom), (right, top).
  static void GetUVs(const Engine::Sprite* sprite, Engine::Vector2& uv0, Engine::Vector2& uv1, Engine::Vector2& uv2,
                     Engine::Vector2& uv3);
  // The lower left corner and the size; untouched without a sprite.
  static void GetUVs(const Engine::Sprite* sprite, Engine::Vector2& uv0, Engine::Vector2& uvSize);

  // The pivot as a fraction of the bounds, from the lower left.
  static Engine::Vector2 NormalizedPivot(const Engine::Sprite* sprite);
  // Shifts edges laid out around the centre so that they sit around the
  // sprite's pivot instead (mirrored on a flipped axis).
  static void FixPosByPivot(const Engine::Sprite* sprite, float& left, float& top, float& right, float& bottom,
                            bool flipX = false, bool flipY = false);

  static void Swap(float& a, float& b) {
    float t = a;
    a = b;
    b = t;
  }
};

}  // namespace PFramework::Runtime
