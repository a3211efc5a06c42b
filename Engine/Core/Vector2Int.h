#pragma once

namespace Engine {

// A pair of whole numbers: a grid cell, or an integer range from x up to y.
struct Vector2Int {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace Engine
