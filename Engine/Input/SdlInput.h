#pragma once
// Turns the window's SDL events into input: mouse and fingers as pointers
// (y flipped to the bottom-left origin), keys by scancode without auto-repeat,
// game controllers opened as they are plugged in.
#include <SDL_events.h>

namespace Engine {

class SdlInput {
 public:
  // Feeds one event in; returns whether it was an input event.
  // `width` and `height` are the window's size in the same pixels as mouse events.
  static bool Handle(const SDL_Event& event, int width, int height);
  // Opens the controllers already present (call once the SDL controller subsystem is up).
  static void OpenControllers();
  static void CloseControllers();
};

}  // namespace Engine
