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
  if (auto* rt = go->GetComponent<RectTransform>()) {
    for (const auto& c : go->components()) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (auto* self = dynamic_cast<ILayoutSelfController*>(c.get()); self && b && b->enabled()) self->LayoutSelf();
    }
    rt->ApplyLayout();
    for (const auto& c : go->components()) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (auto* group = dynamic_cast<ILayoutGroupController*>(c.get()); group && b && b->enabled()) group->LayoutChildren();
    }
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
  std::vector<Canvas*> roots;
  for (Canvas* c : Enabled())
    if (c->isRootCanvas()) roots.push_back(c);
  for (Canvas* c : roots) {
    c->PlaceOnScreen();
    LayoutTree(c->gameObject());
  }
}

std::vector<Canvas*> Canvas::SortingCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : Enabled())
    if (c->sortingCanvas() == c) out.push_back(c);
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder_ != b->sortingOrder_) return a->sortingOrder_ < b->sortingOrder_;
    return a->enableSerial_ < b->enableSerial_;
  });
  return out;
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
