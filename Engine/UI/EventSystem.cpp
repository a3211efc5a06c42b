#include "Engine/UI/EventSystem.h"

#include <algorithm>
#include <array>
#include <map>

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/CanvasDrawOrder.h"
#include "Engine/UI/Graphic.h"

namespace Engine::UI {

namespace {

std::map<int, PointerEventData>& Pointers() {
  static std::map<int, PointerEventData> pointers;
  return pointers;
}

// Calls `visit` on every enabled handler of kind H on `go`.
template <class H, class F>
void ForEachHandler(GameObject* go, F visit) {
  if (!go || !go->activeInHierarchy()) return;
  for (const auto& c : go->components()) {
    auto* b = c->template As<Behaviour>();
    if (auto* h = c->template As<H>(); h && b && b->enabled()) visit(h);
  }
}

// Calls `fn` on every enabled handler of `go`; false when it has none. The
// handlers are gathered first, since one may add or remove components; the
// usual few fit on the stack, so a moving finger allocates nothing.
template <class H, class F>
bool Execute(GameObject* go, F fn) {
  constexpr size_t kOnStack = 8;
  std::array<H*, kOnStack> first{};
  std::vector<H*> more;
  size_t count = 0;
  ForEachHandler<H>(go, [&](H* h) {
    if (count < kOnStack) first[count] = h;
    else more.push_back(h);
    ++count;
  });
  for (size_t i = 0; i < std::min(count, kOnStack); ++i) fn(*first[i]);
  for (H* h : more) fn(*h);
  return count > 0;
}

// The nearest object from `go` up the hierarchy that has a handler of kind H.
template <class H>
GameObject* HandlerFor(GameObject* go) {
  for (GameObject* g = go; g; g = g->parent()) {
    bool any = false;
    ForEachHandler<H>(g, [&](H*) { any = true; });
    if (any) return g;
  }
  return nullptr;
}

bool IsAncestorOrSelf(const GameObject* maybeAncestor, const GameObject* go) {
  for (const GameObject* g = go; g; g = g->parent())
    if (g == maybeAncestor) return true;
  return false;
}

// Exits what the pointer left and enters what it reached, up to their common ancestor.
void MoveEnter(PointerEventData& d, GameObject* next) {
  GameObject* previous = d.pointerEnter.get();
  if (previous == next) return;
  GameObject* common = nullptr;
  if (previous && next)
    for (GameObject* g = next; g && !common; g = g->parent())
      if (IsAncestorOrSelf(g, previous)) common = g;
  for (GameObject* g = previous; g && g != common; g = g->parent())
    Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
  d.pointerEnter = next;
  // Enter outermost last, matching the order exits went: innermost first.
  for (GameObject* g = next; g && g != common; g = g->parent())
    Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void Press(PointerEventData& d, GameObject* hit) {
  d.pressPosition = d.position;
  d.eligibleForClick = true;
  d.dragging = false;
  d.pressed = true;
  MoveEnter(d, hit);
  GameObject* pressed = HandlerFor<IPointerDownHandler>(hit);
  if (pressed)
    Execute<IPointerDownHandler>(pressed, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
  else
    pressed = HandlerFor<IPointerClickHandler>(hit);
  d.pointerPress = pressed;
  d.rawPointerPress = hit;
  d.pointerDrag = HandlerFor<IDragHandler>(hit);
  if (GameObject* drag = d.pointerDrag.get())
    Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
}

void Drag(PointerEventData& d) {
  GameObject* drag = d.pointerDrag.get();
  if (!d.pressed || !drag) return;
  if (!d.dragging) {
    float threshold = EventSystem::pixelDragThreshold();
    if ((d.position - d.pressPosition).sqrMagnitude() < threshold * threshold) return;
    Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
    d.dragging = true;
    // The drag takes over: whatever else took the press lets go and will not click.
    if (GameObject* press = d.pointerPress.get(); press && press != drag) {
      Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
      d.eligibleForClick = false;
      d.pointerPress = nullptr;
      d.rawPointerPress = nullptr;
    }
  }
  if (GameObject* still = d.pointerDrag.get())
    Execute<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(d); });
}

void Release(PointerEventData& d, GameObject* hit, bool cancelled) {
  if (GameObject* press = d.pointerPress.get()) {
    Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    if (!cancelled && d.eligibleForClick && HandlerFor<IPointerClickHandler>(hit) == press)
      Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
  }
  if (GameObject* drag = d.pointerDrag.get(); drag && d.dragging)
    Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(d); });
  d.pressed = false;
  d.dragging = false;
  d.eligibleForClick = false;
  d.pointerPress = nullptr;
  d.rawPointerPress = nullptr;
  d.pointerDrag = nullptr;
}

void OnInputPointer(const PointerEvent& e) { EventSystem::Process(e); }

}  // namespace

void EventSystem::Install() {
  Input::onPointer.Remove(&OnInputPointer);
  Input::onPointer.Add(&OnInputPointer);
  Reset();
}

void EventSystem::Reset() { Pointers().clear(); }

GameObject* EventSystem::RaycastAt(Vector2 screen) {
  static std::vector<DrawItem> items;  // every pointer move asks: the list keeps its room
  CollectDrawOrder(items);
  Graphic* g = RaycastTopmost(items, screen);
  items.clear();
  return g ? g->gameObject() : nullptr;
}

void EventSystem::Process(const PointerEvent& e) {
  auto& pointers = Pointers();
  PointerEventData& d = pointers[e.pointerId];
  d.pointerId = e.pointerId;
  d.delta = e.phase == PointerPhase::Down ? Vector2{} : e.position - d.position;
  d.position = e.position;
  d.scrollDelta = {};
  GameObject* hit = RaycastAt(e.position);
  d.pointerCurrentRaycast = hit;
  switch (e.phase) {
    case PointerPhase::Down:
      if (d.pressed) Release(d, hit, true);  // a second down without an up: the platform lost the up
      Press(d, hit);
      break;
    case PointerPhase::Move:
      MoveEnter(d, hit);
      Drag(d);
      break;
    case PointerPhase::Up:
    case PointerPhase::Cancel:
      Release(d, hit, e.phase == PointerPhase::Cancel);
      if (e.pointerId == PointerEvent::kMouse) {
        MoveEnter(d, hit);  // the mouse stays where it is and keeps hovering
      } else {
        MoveEnter(d, nullptr);  // a lifted finger is over nothing
        pointers.erase(e.pointerId);
      }
      break;
  }
}

void EventSystem::Scroll(Vector2 position, Vector2 delta) {
  PointerEventData d;
  d.position = position;
  d.scrollDelta = delta;
  GameObject* hit = RaycastAt(position);
  d.pointerCurrentRaycast = hit;
  if (GameObject* target = HandlerFor<IScrollHandler>(hit))
    Execute<IScrollHandler>(target, [&](IScrollHandler& h) { h.OnScroll(d); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
  const PointerEventData* d = PointerData(pointerId);
  return d && d->pointerEnter;
}

const PointerEventData* EventSystem::PointerData(int pointerId) {
  auto& pointers = Pointers();
  auto it = pointers.find(pointerId);
  return it == pointers.end() ? nullptr : &it->second;
}

}  // namespace Engine::UI
