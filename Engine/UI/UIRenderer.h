#pragma once
// Draws every canvas over the world, as a screen overlay of the render
// system: graphics back to front, with their canvas groups' alpha, their
// transition tint, their material and their masks' clip rectangles.
namespace Engine {
class DrawList;
}

namespace Engine::UI {

class UIRenderer {
 public:
  // Joins the render system's overlays (once; safe to call again).
  static void Install();
  // Appends the UI to `list`, in device pixels.
  static void Draw(DrawList& list);
};

}  // namespace Engine::UI
