#include "Engine/UI/Canvas.h"

#include <algorithm>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/LayoutController.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

namespace {
std::vector<Canvas*>& Enabled() {
  static std::vector<Canvas*> canvases;
  return canvases;
}
long s_nextSerial = 0;

void LayoutTree(GameObject* go) {
  if (!go->activeInHierarchy()) return;
  RectTransform* rt = nullptr;
  ILayoutGroupController* group = nullptr;
  for (const auto& c : go->components()) {
    Component* component = c.get();
    if (auto* r = component->As<RectTransform>()) {
      rt = r;
      continue;
    }
    auto* b = component->As<Behaviour>();
    if (!b || !b->enabled()) continue;
    if (auto* self = component->As<ILayoutSelfController>()) self->LayoutSelf();
    if (auto* g = component->As<ILayoutGroupController>(); g && !group) group = g;
  }
  if (rt) {
    rt->ApplyLayout();
    if (group) group->LayoutChildren();
  }
  for (const auto& child : go->children()) LayoutTree(child.get());
}
}  // namespace

Vector2 Canvas::screenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

bool Canvas::isRootCanvas() const {
  Transform* p = transform()->parent();
  return !p || !p->gameObject()->GetComponentInParent<Canvas>();
}

Canvas* Canvas::sortingCanvas() {
  if (isRootCanvas() || overrideSorting_) return this;
  return transform()->parent()->gameObject()->GetComponentInParent<Canvas>()->sortingCanvas();
}

float Canvas::scaleFactor() const {
  if (!isRootCanvas()) return transform()->parent()->gameObject()->GetComponentInParent<Canvas>()->scaleFactor();
  auto* scaler = GetComponent<CanvasScaler>();
  return scaler && scaler->enabled() ? scaler->FactorFor(screenSize()) : 1.0f;
}

RectTransform* Canvas::rectTransform() const {
  auto* rt = GetComponent<RectTransform>();
  return rt ? rt : gameObject()->AddComponent<RectTransform>();
}

void Canvas::PlaceOnScreen() {
  float s = scaleFactor();
  Vector2 screen = screenSize();
  RectTransform* rt = rectTransform();
  Transform* t = transform();
  t->set_rotation(Quaternion{});
  // The root's parent, if any, is not UI: undo its scale so canvas units stay screen-relative.
  Vector3 parentScale = t->parent() ? t->parent()->lossyScale() : Vector3{1, 1, 1};
  auto safe = [](float x) { return x == 0.0f ? 1.0f : x; };
  t->set_localScale({s / safe(parentScale.x), s / safe(parentScale.y), 1});
  rt->set_pivot({0.5f, 0.5f});
  rt->set_sizeDelta(screen / s);
  t->set_position({screen.x * 0.5f, screen.y * 0.5f, 0});
  // The root has no parent rectangle, so its anchored position is its local position.
  Vector3 lp = t->localPosition();
  rt->set_anchoredPosition({lp.x, lp.y});
}

void Canvas::LayoutAll() {
  // Runs before every draw: the list's room is kept between frames. It is
  // taken out while in use, so a layout component that lays out again from
  // inside gets a list of its own.
  static std::vector<Canvas*> kept;
  std::vector<Canvas*> roots;
  roots.swap(kept);
  for (Canvas* c : Enabled())
    if (c->isRootCanvas()) roots.push_back(c);
  for (Canvas* c : roots) {
    c->PlaceOnScreen();
    LayoutTree(c->gameObject());
  }
  roots.clear();
  kept.swap(roots);
}

std::vector<Canvas*> Canvas::SortingCanvases() {
  std::vector<Canvas*> out;
  SortingCanvases(out);
  return out;
}

void Canvas::SortingCanvases(std::vector<Canvas*>& out) {
  out.clear();
  for (Canvas* c : Enabled())
    if (c->sortingCanvas() == c) out.push_back(c);
  // The serial breaks every tie, so a plain sort (which needs no buffer) keeps the enabling order.
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
    return a->enableSerial_ < b->enableSerial_;
  });
}

void Canvas::OnEnable() {
  enableSerial_ = ++s_nextSerial;
  Enabled().push_back(this);
}

void Canvas::OnDisable() {
  auto& list = Enabled();
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void Canvas::Fields(FieldVisitor& v) {
  v("sortingOrder", sortingOrder_);
  v("overrideSorting", overrideSorting_);
}

}  // namespace Engine::UI
