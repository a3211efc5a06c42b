/*
 * Flattens the canvas hierarchies into one back-to-front list of graphics, each with its inherited
 * alpha, raycast blocking and clip. Layout runs first, then each self-sorting canvas is walked
 * depth first. Inherited state is passed by value, so one branch never affects its siblings. Hit
 * testing only reads the finished list, so it reflects the last collection.
 */
#include "Engine/UI/CanvasDrawOrder.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectMask2D.h"

namespace Engine::UI {

namespace {
// What the groups and masks above an object add up to, carried down the walk.
struct Inherited {
  float alpha = 1.0f;
  bool blocksRaycasts = true;
  bool clipped = false;
  Rect clip;
};

// Starts from the parent's groups because Collect applies the object's own; including them here
// would multiply their alpha twice.
Inherited StartingAt(GameObject* go) {
  Inherited in;
  if (GameObject* parent = go->parent()) {
    CanvasGroup::State s = CanvasGroup::Effective(parent);
    in.alpha = s.alpha;
    in.blocksRaycasts = s.blocksRaycasts;
  }
  in.clipped = RectMask2D::ClipFor(go, in.clip);
  return in;
}

void Collect(GameObject* go, Canvas* sorting, Inherited in, std::vector<DrawItem>& out) {
  if (!go->activeInHierarchy()) return;
  const size_t first = out.size();
  bool masks = false;
  for (const auto& c : go->components()) {
    Component* component = c.get();
    if (auto* canvas = component->As<Canvas>()) {
      // A nested canvas that sorts on its own is drawn in its own turn.
      if (canvas != sorting && canvas->enabled() && canvas->sortingCanvas() == canvas) {
        // Drops this object's graphics listed before its Canvas component was reached.
        out.resize(first);
        return;
      }
    } else if (auto* group = component->As<CanvasGroup>()) {
      if (!group->enabled()) continue;
      // Under a parent alpha of 0.5, a group of 0.8 gives 0.8 with this reset and 0.4 without.
      if (group->ignoreParentGroups()) in.alpha = 1.0f, in.blocksRaycasts = true;
      in.alpha *= group->alpha();
      in.blocksRaycasts = in.blocksRaycasts && group->blocksRaycasts();
    } else if (auto* g = component->As<Graphic>()) {
      // These are placeholder values: a group may come later among the components, so the loop
      // below fills them in.
      if (g->enabled()) out.push_back({g, 1.0f, true, false, {}});
    } else if (auto* m = component->As<RectMask2D>()) {
      masks = masks || m->enabled();
    }
  }
  // Groups anywhere on the object count for all its graphics.
  for (size_t i = first; i < out.size(); ++i) {
    out[i].alpha = in.alpha;
    out[i].blocksRaycasts = in.blocksRaycasts;
    out[i].clipped = in.clipped;
    out[i].clip = in.clip;
  }
  // Narrowed only after the object's own items are stamped, so its mask clips its children but not
  // its own graphics.
  if (masks)
    if (auto* rt = go->GetComponent<RectTransform>()) RectMask2D::Narrow(*rt, in.clipped, in.clip);
  for (const auto& child : go->children()) Collect(child.get(), sorting, in, out);
}
}  // namespace

std::vector<DrawItem> CollectDrawOrder() {
  std::vector<DrawItem> out;
  CollectDrawOrder(out);
  return out;
}

void CollectDrawOrder(std::vector<DrawItem>& out) {
  Canvas::LayoutAll();
  out.clear();
  static std::vector<Canvas*> canvases;  // kept between frames
  Canvas::SortingCanvases(canvases);
  for (Canvas* c : canvases) Collect(c->gameObject(), c, StartingAt(c->gameObject()), out);
  canvases.clear();
}

Graphic* RaycastTopmost(const std::vector<DrawItem>& items, Vector2 screen) {
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    // A graphic skipped here doesn't stop the search, so those behind it can still be hit.
    if (!it->blocksRaycasts || !it->graphic->raycastTarget()) continue;
    if (it->clipped && !it->clip.Contains(screen)) continue;
    if (it->graphic->Raycast(screen)) return it->graphic;
  }
  return nullptr;
}

}  // namespace Engine::UI
