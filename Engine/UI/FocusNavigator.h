#pragma once
// Keyboard and gamepad navigation of every screen: the arrow keys (and the
// gamepad's d-pad or left stick) move the focus to the nearest button in that
// direction, Enter (or the gamepad's A) presses it, and the back key stays the
// popups' own. Only buttons a tap could reach count: interactable, and the
// topmost thing under their centre, so the focus stays inside the open popup
// or advert; an item of a list counts while the list can be reached, and is
// scrolled into view when focused. A ring in the game's orange marks the focused button; a pointer
// press hides it until the next key. Mouse and touch are not affected.
//
// Something that wants every key for itself (riding, a key being rebound)
// suspends navigation while it does.
#include <functional>

#include "Engine/Core/Vector2.h"

namespace Engine::UI {

class Button;

class FocusNavigator {
 public:
  // Joins the player loop (once; safe to call again) and clears all state.
  static void Install();
  static void Reset();

  // The focused button, or null.
  static Button* current();
  static void SetCurrent(Button* button);
  // Whether the ring shows (the focus is kept while it is hidden).
  static bool ringVisible();

  // One step: towards `direction` (x right, y up); with nothing focused,
  // the first button (top left) is focused instead.
  static void Move(Vector2 direction);
  // Presses the focused button; with nothing focused, focuses the first one.
  static void Submit();

  static void Suspend(const void* owner);
  // Suspended while `when` answers true, asked only when a navigation key is
  // pressed (or the ring is drawn), so an owner whose answer costs a raycast
  // pays it on those frames alone.
  static void SuspendWhile(const void* owner, std::function<bool()> when);
  static void Resume(const void* owner);
  static bool suspended();
};

}  // namespace Engine::UI
