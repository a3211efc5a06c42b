#pragma once
// A screen-space surface drawn over the world. A root canvas fills the screen:
// its rectangle is the screen divided by the scale factor (from a CanvasScaler
// on the same object, else 1), and its transform maps canvas units to screen
// pixels (origin bottom left, y up, the space pointer events use). A nested
// canvas with overrideSorting draws, and is hit, by its own sortingOrder.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Vector2.h"

namespace Engine::UI {

class RectTransform;

class Canvas final : public Behaviour {
 public:
  int sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int v) { sortingOrder_ = v; }
  bool overrideSorting() const { return overrideSorting_; }
  void set_overrideSorting(bool v) { overrideSorting_ = v; }

  bool isRootCanvas() const;
  // The canvas whose sorting this one draws with: itself when root or overriding.
  Canvas* sortingCanvas();
  float scaleFactor() const;
  RectTransform* rectTransform() const;

  // The screen in pixels (the Screen the hosts size).
  static Vector2 screenSize();

  // Places every root canvas on the screen and lays out every active UI
  // object below it, top-down (fitters and layout groups first, then the
  // object's own rectangle). Run before drawing and before hit testing.
  static void LayoutAll();
  // Enabled canvases that sort on their own, in drawing order (back first).
  static std::vector<Canvas*> SortingCanvases();
  // The same into `out` (emptied first), for callers that keep the list between frames.
  static void SortingCanvases(std::vector<Canvas*>& out);

  void OnEnable() override;
  void OnDisable() override;
  void Fields(FieldVisitor& v) override;

 private:
  void PlaceOnScreen();
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  long enableSerial_ = 0;  // ties between equal orders go to the canvas enabled first
};

}  // namespace Engine::UI
