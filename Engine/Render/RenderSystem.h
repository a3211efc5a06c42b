#pragma once
// Draws the frame: every enabled camera in depth order draws the visible
// renderers, sorted back to front; then the screen overlays (the UI) draw in
// pixels on top. Runs in the player loop's render phase whenever a render
// device is current; with none (plain headless runs) nothing is drawn.
#include <cstdint>
#include <vector>

#include "Engine/Core/Delegate.h"
#include "Engine/Core/Vector2.h"

namespace Engine {

class Camera;
class DrawList;
class RenderDevice;
class Renderer;

class RenderSystem {
 public:
  // Joins the player loop (once; safe to call again).
  static void Install();

  // Renderers join while enabled; the serial orders equal keys by joining.
  static uint64_t Join(Renderer* renderer);
  static void Leave(Renderer* renderer);

  // The renderers the camera sees, back to front.
  static void CollectVisible(const Camera& camera, std::vector<Renderer*>& out);
  // True when a draws before b.
  static bool DrawsBefore(const Renderer* a, const Renderer* b);

  static void RenderFrame(RenderDevice& device);

  // Screen-space drawing after the cameras, in device pixels; lower order first.
  using Overlay = Delegate<void(DrawList&)>;
  static void AddOverlay(int order, Overlay overlay);
  static void RemoveOverlay(const Overlay& overlay);

  // Drawing straight on the device above the finished frame (the debug
  // panel), before a screenshot reads it; at most one at a time.
  using DeviceOverlay = Delegate<void()>;
  static void SetDeviceOverlay(DeviceOverlay overlay);

  // The front-most renderer under a screen point (pixels, origin bottom left), or null.
  static Renderer* Pick(const Camera& camera, Vector2 screenPoint);

  struct Stats {
    int renderers = 0;
    size_t commands = 0;
    size_t vertices = 0;
  };
  static const Stats& lastFrame();
};

}  // namespace Engine
