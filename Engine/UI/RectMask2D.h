#pragma once
// Clips its subtree to its own rectangle, for drawing and for pointer hits, so
// a scroll list's rows outside the viewport are neither seen nor clickable.
#include "Engine/Core/Component.h"
#include "Engine/UI/RectTransform.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class RectMask2D final : public Behaviour {
 public:
  // The screen-space, axis-aligned clip in force on `go` from the enabled masks
  // above it (not on it); false when nothing clips it.
  static bool ClipFor(const GameObject* go, Rect& clip);
  // Narrows a clip (none yet when `clipped` is false) to a rectangle's screen bounds.
  static void Narrow(const RectTransform& rt, bool& clipped, Rect& clip);
};

}  // namespace Engine::UI
