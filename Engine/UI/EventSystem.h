#pragma once
// Turns raw pointer changes into UI notifications. Each pointer (the mouse,
// every finger) is tracked on its own, so two fingers press two buttons at
// once. For each change the topmost graphic under the pointer is found
// (canvases by sorting order, then sibling order; canvas groups that do not
// block raycasts and masks that clip the point are skipped), and:
//   down  - enter, then pointer down to the nearest object up the hierarchy
//           that handles it (else the nearest click handler takes the press);
//           the nearest drag handler is noted;
//   move  - exit / enter as the pointer crosses objects; a press that moves
//           past the drag threshold begins a drag and releases the press
//           when something else took it (so a drag in a list is no click);
//   up    - pointer up to the pressed object; a click when the pointer is
//           still over the pressed object's click handler; end of drag;
//           a finger then exits everything it was over.
// The back key is the Input facility's `Input::backPressed()` / `Input::onBack`.
#include "Engine/Input/PointerEvent.h"
#include "Engine/UI/EventHandlers.h"

namespace Engine::UI {

class EventSystem {
 public:
  // Listens to the Input facility's pointer events (once; safe to call again) and clears all state.
  static void Install();
  static void Reset();

  // One raw pointer change, applied now (Install feeds these from Input).
  static void Process(const PointerEvent& e);
  // A mouse wheel turn at a screen point; `delta` in wheel steps, y up.
  static void Scroll(Vector2 position, Vector2 delta);

  // The topmost hit object at a screen point, or null.
  static GameObject* RaycastAt(Vector2 screen);
  static bool IsPointerOverGameObject(int pointerId = PointerEvent::kMouse);
  // The tracked state of a pointer, or null when it is not tracked.
  static const PointerEventData* PointerData(int pointerId);

  static float pixelDragThreshold() { return s_dragThreshold; }
  static void set_pixelDragThreshold(float px) { s_dragThreshold = px; }

 private:
  static inline float s_dragThreshold = 10.0f;
};

}  // namespace Engine::UI
