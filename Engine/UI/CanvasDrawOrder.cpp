#include "Engine/UI/CanvasDrawOrder.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectMask2D.h"

namespace Engine::UI {

namespace {
void Collect(GameObject* go, Canvas* sorting, std::vector<DrawItem>& out) {
  if (!go->activeInHierarchy()) return;
  // A nested canvas that sorts on its own is drawn in its own turn.
  if (auto* c = go->GetComponent<Canvas>(); c && c->enabled() && c != sorting && c->sortingCanvas() == c) return;
  std::vector<Graphic*> graphics;
  go->GetComponents(graphics);
  for (Graphic* g : graphics) {
    if (!g->enabled()) continue;
    DrawItem item;
    item.graphic = g;
    CanvasGroup::State s = CanvasGroup::Effective(go);
    item.alpha = s.alpha;
    item.blocksRaycasts = s.blocksRaycasts;
    item.clipped = RectMask2D::ClipFor(go, item.clip);
    out.push_back(item);
  }
  for (const auto& child : go->children()) Collect(child.get(), sorting, out);
}
}  // namespace

std::vector<DrawItem> CollectDrawOrder() {
  Canvas::LayoutAll();
  std::vector<DrawItem> out;
  for (Canvas* c : Canvas::SortingCanvases()) Collect(c->gameObject(), c, out);
  return out;
}

Graphic* RaycastTopmost(const std::vector<DrawItem>& items, Vector2 screen) {
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->blocksRaycasts || !it->graphic->raycastTarget()) continue;
    if (it->clipped && !it->clip.Contains(screen)) continue;
    if (it->graphic->Raycast(screen)) return it->graphic;
  }
  return nullptr;
}

}  // namespace Engine::UI
