#include "Engine/UI/FocusNavigator.h"

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

namespace Engine::UI {
namespace {

// Above every layer, adverts included: the ring marks what the keys act on.
constexpr int kRingSortingOrder = 32500;
constexpr float kRingPadding = 8.0f;  // pixels outside the button
constexpr float kRingWidth = 5.0f;
constexpr float kRingInnerWidth = 2.0f;
const Color kRingColor{1.0f, 0.54f, 0.17f, 1.0f};  // the headers' orange

struct ScreenBox {
  Vector2 min, max;
  Vector2 center() const { return (min + max) * 0.5f; }
  Vector2 size() const { return max - min; }
};

struct NavigatorState {
  Ref<Button> current;
  bool ringShown = false;
  struct Suspender {
    const void* owner;
    std::function<bool()> when;  // empty: always
  };
  std::vector<Suspender> suspenders;
  Ref<GameObject> ring;
  Ref<Image> ringImage;
  std::unique_ptr<Sprite> ringSprite;
  Vector2 ringSpriteSize;
  // The left stick's direction last frame: a push is one step, as a key press is.
  Vector2 stick;
};

NavigatorState& S() {
  static NavigatorState* s = new NavigatorState();  // outlives the objects it refers to at exit
  return *s;
}

ScreenBox BoxOf(const RectTransform* rect) {
  ScreenBox box{{1e9f, 1e9f}, {-1e9f, -1e9f}};
  if (!rect) return {};
  Vector3 corners[4];
  rect->GetWorldCorners(corners);
  for (const Vector3& c : corners) {
    box.min = {std::min(box.min.x, c.x), std::min(box.min.y, c.y)};
    box.max = {std::max(box.max.x, c.x), std::max(box.max.y, c.y)};
  }
  return box;
}

ScreenBox BoxOf(const Button& button) { return BoxOf(button.GetComponent<RectTransform>()); }

// The object a tap at the box's centre reaches lies inside `object`.
bool TopmostAt(const ScreenBox& box, const Transform* object) {
  if (box.size().x <= 0.0f || box.size().y <= 0.0f) return false;
  GameObject* hit = EventSystem::RaycastAt(box.center());
  return hit && hit->transform()->IsChildOf(object);
}

// The list a button scrolls in, when it is an item of one.
ScrollRect* ListOf(const Button& button) {
  ScrollRect* list = button.GetComponentInParent<ScrollRect>();
  return list && list->content() && button.transform()->IsChildOf(list->content()->transform()) ? list : nullptr;
}

// A tap at its centre would reach it: nothing drawn above it there. An item
// of a list counts while the list can be reached, scrolled out of view or not.
bool Reachable(const Button& button) {
  if (!button.isActiveAndEnabled() || !button.IsInteractable()) return false;
  if (TopmostAt(BoxOf(button), button.transform())) return true;
  ScrollRect* list = ListOf(button);
  return list && TopmostAt(BoxOf(list->viewport()), list->transform());
}

// Scrolls the focused item's list just far enough to show all of it.
void ScrollIntoView(const Button& button) {
  ScrollRect* list = ListOf(button);
  if (!list) return;
  const ScreenBox item = BoxOf(button), view = BoxOf(list->viewport());
  auto shift = [](float itemMin, float itemMax, float viewMin, float viewMax) {
    if (itemMax - itemMin > viewMax - viewMin || itemMin < viewMin) return viewMin - itemMin;
    return itemMax > viewMax ? viewMax - itemMax : 0.0f;
  };
  Vector2 delta{list->horizontal() ? shift(item.min.x, item.max.x, view.min.x, view.max.x) : 0.0f,
                list->vertical() ? -shift(-item.max.y, -item.min.y, -view.max.y, -view.min.y) : 0.0f};
  if (delta.x == 0.0f && delta.y == 0.0f) return;
  RectTransform* content = list->content();
  const Transform* parent = content->transform()->parent();
  const Vector3 scale = parent ? parent->lossyScale() : Vector3{1, 1, 1};
  list->StopMovement();
  content->set_anchoredPosition(content->anchoredPosition() + Vector2{delta.x / scale.x, delta.y / scale.y});
}

std::vector<Button*> Candidates() {
  Canvas::LayoutAll();  // boxes where they are drawn, also for objects made this frame
  std::vector<Button*> all;
  GameObject::FindObjectsOfType(all);
  std::erase_if(all, [](Button* b) { return !Reachable(*b); });
  return all;
}

// Top left first, as a page is read (screen y is up).
Button* First(const std::vector<Button*>& candidates) {
  Button* best = nullptr;
  ScreenBox bestBox;
  for (Button* b : candidates) {
    const ScreenBox box = BoxOf(*b);
    const bool higher = box.max.y > bestBox.max.y + 1.0f;
    const bool sameRow = std::abs(box.max.y - bestBox.max.y) <= 1.0f;
    if (!best || higher || (sameRow && box.min.x < bestBox.min.x)) {
      best = b;
      bestBox = box;
    }
  }
  return best;
}

// The nearest button ahead: distance along the direction, with sideways
// offset counting double, so the focus moves along rows and columns.
Button* Nearest(const Button& from, Vector2 direction, const std::vector<Button*>& candidates) {
  const ScreenBox origin = BoxOf(from);
  Button* best = nullptr;
  float bestScore = 0.0f;
  for (Button* b : candidates) {
    if (b == &from) continue;
    const ScreenBox box = BoxOf(*b);
    const Vector2 d = box.center() - origin.center();
    // Ahead: past the origin's edge on that axis (overlapping boxes in a row are not "above" each other).
    const float along = d.x * direction.x + d.y * direction.y;
    const float edge = std::abs(direction.x) * origin.size().x * 0.25f + std::abs(direction.y) * origin.size().y * 0.25f;
    if (along <= edge) continue;
    const float side = std::abs(d.x * direction.y - d.y * direction.x);
    const float score = along + 2.0f * side;
    if (!best || score < bestScore) {
      best = b;
      bestScore = score;
    }
  }
  return best;
}

void EnsureRing() {
  NavigatorState& s = S();
  if (s.ring) return;
  GameObject* go = GameObject::Create("FocusRing");
  go->AddComponent<RectTransform>();
  auto* canvas = go->AddComponent<Canvas>();
  canvas->set_sortingOrder(kRingSortingOrder);
  go->AddComponent<CanvasScaler>()->set_uiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
  GameObject* ring = GameObject::Create("Ring", go->transform());
  auto* rect = ring->AddComponent<RectTransform>();
  rect->set_anchorMin({0, 0});
  rect->set_anchorMax({0, 0});
  rect->set_pivot({0, 0});
  auto* image = ring->AddComponent<Image>();
  image->set_raycastTarget(false);
  SceneManager::DontDestroyOnLoad(go);
  s.ring = go;
  s.ringImage = image;
  s.ringSpriteSize = {};
}

// A rounded outline of the ring's size in pixels, made again only when the size changes.
void ShapeRing(Vector2 size) {
  NavigatorState& s = S();
  const Vector2 rounded{std::round(size.x), std::round(size.y)};
  if (rounded.x == s.ringSpriteSize.x && rounded.y == s.ringSpriteSize.y) return;
  constexpr float kPixelsPerUnit = 100.0f;
  const Vector2 units = rounded * (1.0f / kPixelsPerUnit);
  // An orange band with a white line inside it, so it reads on orange buttons too.
  auto outline = [&](float insetPixels, float widthPixels, Color color) {
    VectorShape shape;
    shape.type = "rect";
    const float inset = (insetPixels + widthPixels * 0.5f) / kPixelsPerUnit;
    shape.min = {inset, inset};
    shape.size = {units.x - 2 * inset, units.y - 2 * inset};
    shape.cornerRadius = std::min(shape.size.x, shape.size.y) * 0.32f;
    shape.fill = Color{0, 0, 0, 0};
    shape.outline.color = color;
    shape.outline.width = widthPixels / kPixelsPerUnit;
    return shape;
  };
  const std::vector<VectorShape> shapes{outline(0.0f, kRingWidth, kRingColor),
                                        outline(kRingWidth - 0.5f, kRingInnerWidth, Color::white())};
  auto sprite = Sprite::FromShapes("FocusRing", shapes, units, {0, 0}, kPixelsPerUnit);
  s.ringImage->set_sprite(sprite.get());
  s.ringSprite = std::move(sprite);
  s.ringSpriteSize = rounded;
}

void PlaceRing() {
  NavigatorState& s = S();
  Button* button = s.current.get();
  const bool show = s.ringShown && button && !FocusNavigator::suspended() && Reachable(*button);
  if (!show) {
    if (s.ring) s.ring->SetActive(false);
    return;
  }
  EnsureRing();
  s.ring->SetActive(true);
  const ScreenBox box = BoxOf(*button);
  const Vector2 size = box.size() + Vector2{2 * kRingPadding, 2 * kRingPadding};
  ShapeRing(size);
  auto* rect = s.ringImage->GetComponent<RectTransform>();
  rect->set_anchoredPosition(box.min - Vector2{kRingPadding, kRingPadding});
  rect->set_sizeDelta(size);
  // A slow pulse, on real time so it also breathes while the game is paused.
  const float pulse = 0.85f + 0.15f * std::sin(static_cast<float>(Time::unscaledTime()) * 5.0f);
  s.ringImage->set_color(Color{1.0f, 1.0f, 1.0f, pulse});
}

Vector2 StickStep() {
  NavigatorState& s = S();
  const Vector2 now = Input::gamepadStick();
  Vector2 step;
  // A push past half way is one step; the stick must come back before the next.
  auto axis = [](float was, float is) { return std::abs(is) > 0.5f && std::abs(was) <= 0.5f ? (is > 0 ? 1.0f : -1.0f) : 0.0f; };
  step = {axis(s.stick.x, now.x), axis(s.stick.y, now.y)};
  s.stick = now;
  return step;
}

void ReadKeys() {
  if (!Input::pointerEvents().empty())
    for (const PointerEvent& e : Input::pointerEvents())
      if (e.phase == PointerPhase::Down) S().ringShown = false;
  const Vector2 stick = StickStep();
  using K = InputControl::Kind;
  auto down = [](K kind, int code) { return Input::GetControlDown({kind, code}); };
  struct Step {
    int key, button;
    Vector2 direction;
  };
  static constexpr Step kSteps[] = {
      {SDL_SCANCODE_UP, SDL_CONTROLLER_BUTTON_DPAD_UP, {0, 1}},
      {SDL_SCANCODE_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN, {0, -1}},
      {SDL_SCANCODE_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT, {-1, 0}},
      {SDL_SCANCODE_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {1, 0}},
  };
  bool moved[4] = {};
  bool any = stick.x != 0.0f || stick.y != 0.0f;
  for (int i = 0; i < 4; ++i) any |= moved[i] = down(K::Key, kSteps[i].key) || down(K::GamepadButton, kSteps[i].button);
  const bool submit = down(K::Key, SDL_SCANCODE_RETURN) || down(K::Key, SDL_SCANCODE_KP_ENTER) ||
                      down(K::GamepadButton, SDL_CONTROLLER_BUTTON_A);
  // Suspension is asked only when there is something to navigate with.
  if (!(any || submit) || FocusNavigator::suspended()) return;
  for (int i = 0; i < 4; ++i)
    if (moved[i]) FocusNavigator::Move(kSteps[i].direction);
  if (stick.y != 0.0f) FocusNavigator::Move({0, stick.y});
  if (stick.x != 0.0f) FocusNavigator::Move({stick.x, 0});
  if (submit) FocusNavigator::Submit();
}

void FrameStartHook() { ReadKeys(); }
void LateUpdateHook() { PlaceRing(); }

// Focus the current button again if it can still be reached; else the first one.
Button* FocusOrFirst(const std::vector<Button*>& candidates) {
  NavigatorState& s = S();
  Button* current = s.current.get();
  if (current && std::find(candidates.begin(), candidates.end(), current) != candidates.end()) return current;
  s.current = First(candidates);
  return nullptr;
}

}  // namespace

void FocusNavigator::Install() {
  PlayerLoop::RemoveHook(LoopPhase::FrameStart, &FrameStartHook);
  PlayerLoop::RemoveHook(LoopPhase::LateUpdate, &LateUpdateHook);
  // After the input of the frame is in (Input runs at -100), with the pointer's clicks.
  PlayerLoop::AddHook(LoopPhase::FrameStart, -50, &FrameStartHook);
  PlayerLoop::AddHook(LoopPhase::LateUpdate, 1000, &LateUpdateHook);
  Reset();
}

void FocusNavigator::Reset() {
  NavigatorState& s = S();
  s.current = nullptr;
  s.ringShown = false;
  s.suspenders.clear();
  s.stick = {};
  if (s.ring) s.ring->SetActive(false);
}

Button* FocusNavigator::current() { return S().current.get(); }
void FocusNavigator::SetCurrent(Button* button) { S().current = button; }
bool FocusNavigator::ringVisible() { return S().ring && S().ring->activeSelf(); }

void FocusNavigator::Move(Vector2 direction) {
  NavigatorState& s = S();
  const std::vector<Button*> candidates = Candidates();
  const bool wasShown = s.ringShown;
  s.ringShown = true;
  Button* from = FocusOrFirst(candidates);
  // The first key after the pointer only shows where the focus is.
  if (!from || !wasShown) return;
  if (Button* next = Nearest(*from, direction, candidates)) {
    s.current = next;
    ScrollIntoView(*next);
  }
}

void FocusNavigator::Submit() {
  NavigatorState& s = S();
  const std::vector<Button*> candidates = Candidates();
  const bool wasShown = s.ringShown;
  s.ringShown = true;
  Button* focused = FocusOrFirst(candidates);
  if (focused && wasShown) focused->onClick().Invoke();
}

void FocusNavigator::Suspend(const void* owner) { SuspendWhile(owner, {}); }

void FocusNavigator::SuspendWhile(const void* owner, std::function<bool()> when) {
  Resume(owner);
  S().suspenders.push_back({owner, std::move(when)});
}

void FocusNavigator::Resume(const void* owner) {
  std::erase_if(S().suspenders, [owner](const NavigatorState::Suspender& s) { return s.owner == owner; });
}

bool FocusNavigator::suspended() {
  for (const NavigatorState::Suspender& s : S().suspenders)
    if (!s.when || s.when()) return true;
  return false;
}

}  // namespace Engine::UI
