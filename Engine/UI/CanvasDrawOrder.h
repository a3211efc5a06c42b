#pragma once
// Every graphic the canvases show, back to front: canvases by sorting order,
// and within one canvas depth first in sibling order (a later sibling covers
// an earlier one). Hit testing walks the same list front to back, so what is
// drawn on top is what a pointer hits.
#include <vector>

#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

class Graphic;

struct DrawItem {
  Graphic* graphic = nullptr;
  float alpha = 1.0f;          // canvas groups multiplied
  bool blocksRaycasts = true;  // canvas groups combined
  bool clipped = false;
  Rect clip;  // screen space, y up, when clipped
};

// Lays out the canvases, then lists their active, enabled graphics.
std::vector<DrawItem> CollectDrawOrder();
// The same into `out` (emptied first), for callers that keep the list between frames.
void CollectDrawOrder(std::vector<DrawItem>& out);

// The front-most graphic that takes a hit at a screen point, or null.
Graphic* RaycastTopmost(const std::vector<DrawItem>& items, Vector2 screen);

}  // namespace Engine::UI
