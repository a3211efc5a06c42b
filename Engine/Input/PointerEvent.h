#pragma once
// One pointer change: a mouse button or a finger going down, moving or going up.
// Positions are in window pixels with the origin at the bottom left and y up,
// the same screen space the cameras map into.
#include "Engine/Core/Vector2.h"

namespace Engine {

enum class PointerPhase { Down, Move, Up, Cancel };

struct PointerEvent {
  // The mouse is pointer kMouse; fingers are numbered from 0 in the order they touched.
  static constexpr int kMouse = -1;

  int pointerId = kMouse;
  PointerPhase phase = PointerPhase::Down;
  Vector2 position;
  Vector2 delta;  // movement since the pointer's previous event
  bool operator==(const PointerEvent&) const = default;
};

}  // namespace Engine
