#pragma once
// The frame's input state. Hosts (the window's event pump, tests, bots) feed
// raw events in with Inject*; at the start of each frame the queued events are
// applied in order, pointer listeners hear them, and the per-frame edges
// (pressed this frame, released this frame, back key) are computed. Game code
// reads actions by name through the bindings.
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Input/KeyBindings.h"
#include "Engine/Input/PointerEvent.h"

namespace Engine {

class Input {
 public:
  // Joins the player loop (once; safe to call again) and clears all state.
  static void Install();
  static void Reset();

  // ---- feeding ----
  static void InjectPointer(const PointerEvent& e);
  static void InjectKey(int scancode, bool down);
  static void InjectGamepadButton(int button, bool down);
  // The left stick, each axis -1 to 1 (y up).
  static void InjectGamepadStick(Vector2 value);
  // Shorthands for tests and bots: a whole tap is a down now and an up one frame later.
  static void InjectPointerDown(int pointerId, Vector2 position);
  static void InjectPointerMove(int pointerId, Vector2 position);
  static void InjectPointerUp(int pointerId, Vector2 position);
  static bool InjectKeyByName(std::string_view name, bool down);  // false for an unknown name

  // Applies queued events now (the FrameStart hook does this every frame).
  static void ProcessQueued();

  // ---- reading ----
  static bool GetKey(int scancode);
  static bool GetKeyDown(int scancode);
  static bool GetKeyUp(int scancode);
  static bool GetControl(InputControl c);
  static bool GetControlDown(InputControl c);
  static bool GetControlUp(InputControl c);

  // Any control bound to the action is held / went down / went up this frame.
  static bool GetAction(std::string_view action);
  static bool GetActionDown(std::string_view action);
  static bool GetActionUp(std::string_view action);
  static KeyBindings& bindings();
  // The first key or button that went down this frame (a rebinding listens for it).
  static std::optional<InputControl> firstControlDown();
  static Vector2 gamepadStick();

  // The back key (Escape, the gamepad's B or Back) went down this frame.
  // While something holds the back key (a full-screen advert, a key being
  // rebound) it is that owner's alone: backPressed() stays false, onBack is
  // quiet, and the owner reads GetActionDown("Back") itself.
  static bool backPressed();
  static Event<> onBack;
  static void CaptureBack(const void* owner);
  static void ReleaseBack(const void* owner);
  static bool backCaptured();

  // Pointer events applied this frame, in order; and the listeners that hear
  // them as they are applied (the UI's event system).
  static const std::vector<PointerEvent>& pointerEvents();
  static Event<const PointerEvent&> onPointer;
  // Pointers currently down (mouse button or finger).
  static int touchCount();
  static bool IsPointerDown(int pointerId);
  static Vector2 PointerPosition(int pointerId);
  static Vector2 mousePosition() { return PointerPosition(PointerEvent::kMouse); }
};

}  // namespace Engine
