#pragma once
// The plain values draw calls are made of. Draw positions are in target
// pixels with the origin at the top left and y down (the device's space).
#include "Engine/Core/Color.h"
#include "Engine/Core/Vector2.h"

namespace Engine {

struct Vertex {
  Vector2 position;
  Color color = Color::white();
  Vector2 uv;
};

struct RectF {
  float x = 0, y = 0, w = 0, h = 0;
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  constexpr bool operator==(const RectF&) const = default;
  static RectF Intersect(const RectF& a, const RectF& b);
};

// Opaque: written over what is there, for pictures known to have no see-through pixel.
enum class BlendMode { Alpha, Additive, Opaque };

}  // namespace Engine
