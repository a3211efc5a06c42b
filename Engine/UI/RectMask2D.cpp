/*
 * Works out the clip rectangle of an object by intersecting the screen bounds of the enabled masks
 * above it.
 */
#include "Engine/UI/RectMask2D.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"

namespace Engine::UI {

namespace {
Rect ScreenBounds(const RectTransform& rt) {
  Vector3 c[4];
  rt.GetWorldCorners(c);
  Vector2 lo{c[0].x, c[0].y}, hi = lo;
  for (const Vector3& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo, hi);
}
}  // namespace

void RectMask2D::Narrow(const RectTransform& rt, bool& clipped, Rect& clip) {
  Rect r = ScreenBounds(rt);
  if (!clipped) {
    clip = r;
    clipped = true;
    return;
  }
  Vector2 lo{std::max(clip.x, r.x), std::max(clip.y, r.y)};
  Vector2 hi{std::min(clip.max().x, r.max().x), std::min(clip.max().y, r.max().y)};
  // Masks that do not overlap give an empty rectangle, never a negative size: 0 to 100 against 150
  // to 200 ends as 150 to 150.
  clip = Rect::MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
}

// Starts at the parent, so a mask does not clip its own object. When the result is false, clip is
// left untouched.
bool RectMask2D::ClipFor(const GameObject* go, Rect& clip) {
  bool clipped = false;
  for (const GameObject* g = go->parent(); g; g = g->parent()) {
    auto* mask = g->GetComponent<RectMask2D>();
    auto* rt = g->GetComponent<RectTransform>();
    if (mask && mask->enabled() && rt) Narrow(*rt, clipped, clip);
  }
  return clipped;
}

}  // namespace Engine::UI
