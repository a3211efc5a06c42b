#pragma once
// Dear ImGui drawn above everything else, for the in-app debug panel. Whoever
// opens the first panel starts it on the current renderer (and its window);
// from then on each frame draws it after the scene and the UI and before a
// screenshot or the present, and the window host feeds it SDL events. With
// no panel in onPanels it takes no events and draws nothing. Headless (a
// software renderer, no window) it runs without the platform side: the
// display size comes from the Screen and time from the engine clock.
#include <SDL.h>

#include "Engine/Core/Event.h"

namespace Engine::UI {

class ImGuiHost {
 public:
  // False (with a logged error) when ImGui cannot start on this renderer.
  static bool Start(SDL_Renderer* renderer, SDL_Window* window = nullptr);
  static void Stop();
  static bool running();

  // Passes an event to ImGui; true when ImGui wants it for itself (typing or
  // pointing at a panel), so the game should not also act on it.
  static bool ProcessEvent(const SDL_Event& event);
  // Builds this frame's panels (each listener of onPanels makes ImGui calls) and draws them.
  static void Frame();

  // Where the debug panel and other tools add their ImGui drawing.
  static Event<> onPanels;
};

}  // namespace Engine::UI
