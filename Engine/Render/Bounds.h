/*
 * Keeps a box as centre and half size, and converts to corners and back when it has to grow.
 */
#pragma once
// An axis-aligned box in the x-y plane.
#include <algorithm>

#include "Engine/Core/Vector2.h"

namespace Engine {

struct Bounds {
  Vector2 center;
  Vector2 extents;  // half the size

  // Expects lo to be the lower corner on both axes, else extents turn negative. Corners (0, 0) and
  // (4, 2) give centre (2, 1) and extents (2, 1).
  static Bounds FromMinMax(Vector2 lo, Vector2 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
  Vector2 min() const { return center - extents; }
  Vector2 max() const { return center + extents; }
  Vector2 size() const { return extents * 2.0f; }
  // Points on the edge count as inside.
  bool Contains(Vector2 p) const {
    return p.x >= center.x - extents.x && p.x <= center.x + extents.x && p.y >= center.y - extents.y &&
           p.y <= center.y + extents.y;
  }
  // Boxes that merely touch count as intersecting.
  bool Intersects(const Bounds& o) const {
    return std::abs(center.x - o.center.x) <= extents.x + o.extents.x &&
           std::abs(center.y - o.center.y) <= extents.y + o.extents.y;
  }
  void Encapsulate(Vector2 p) {
    Vector2 lo{std::min(min().x, p.x), std::min(min().y, p.y)}, hi{std::max(max().x, p.x), std::max(max().y, p.y)};
    *this = FromMinMax(lo, hi);
  }
  // Two opposite corners are enough, since the box is axis-aligned.
  void Encapsulate(const Bounds& o) {
    Encapsulate(o.min());
    Encapsulate(o.max());
  }
  bool operator==(const Bounds&) const = default;
};

}  // namespace Engine
