#include "Game/UI/UIRidingButtons.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/FocusNavigator.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Graphic.h"
#include "Game/UI/RidingKeys.h"

namespace Game {

UIRidingButtons* UIRidingButtons::Find() { return Engine::GameObject::FindObjectOfType<UIRidingButtons>(); }

void UIRidingButtons::Fields(Engine::FieldVisitor& v) {
  v("_throttle", _buttons[0].panel);
  v("_brake", _buttons[1].panel);
  v("_leanLeft", _buttons[2].panel);
  v("_leanRight", _buttons[3].panel);
  v("_pressedScale", _pressedScale);
}

void UIRidingButtons::Awake() {
  RidingKeys::Define();
  Connect(true);
}

bool UIRidingButtons::ControlsReachable() const {
  for (const Button& b : _buttons) {
    if (!b.panel || !b.panel->gameObject()->activeInHierarchy()) continue;
    auto* rect = b.panel->GetComponent<Engine::UI::RectTransform>();
    if (!rect) continue;
    Engine::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const Engine::Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    Engine::GameObject* hit = Engine::UI::EventSystem::RaycastAt(centre);
    if (hit && hit->transform()->IsChildOf(b.panel->transform())) return true;
  }
  return false;
}

// The arrows and Enter ride while the riding buttons can be reached; once something covers them
// (the pause popup, the revive panel) they move the focus there.
void UIRidingButtons::OnEnable() {
  Engine::UI::FocusNavigator::SuspendWhile(this, [this] { return ControlsReachable(); });
}

void UIRidingButtons::OnDisable() { Engine::UI::FocusNavigator::Resume(this); }

void UIRidingButtons::OnDestroy() {
  Engine::UI::FocusNavigator::Resume(this);
  Connect(false);
}

void UIRidingButtons::Connect(bool add) {
  using Handler = void (UIRidingButtons::*)(const ControlPanel::Data&);
  const std::array<std::pair<Handler, Handler>, 4> handlers{{
      {&UIRidingButtons::Panel_OnPointerDown<0>, &UIRidingButtons::Panel_OnPointerUp<0>},
      {&UIRidingButtons::Panel_OnPointerDown<1>, &UIRidingButtons::Panel_OnPointerUp<1>},
      {&UIRidingButtons::Panel_OnPointerDown<2>, &UIRidingButtons::Panel_OnPointerUp<2>},
      {&UIRidingButtons::Panel_OnPointerDown<3>, &UIRidingButtons::Panel_OnPointerUp<3>},
  }};
  for (size_t i = 0; i < _buttons.size(); ++i) {
    ControlPanel* panel = _buttons[i].panel.get();
    if (!panel) continue;
    if (add) {
      panel->AddOnPointerDown({this, handlers[i].first});
      panel->AddOnPointerUp({this, handlers[i].second});
    } else {
      panel->RemoveOnPointerDown({this, handlers[i].first});
      panel->RemoveOnPointerUp({this, handlers[i].second});
    }
  }
}

UIRidingButtons::Button* UIRidingButtons::ButtonNamed(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return &_buttons[i];
  return nullptr;
}

const UIRidingButtons::Button* UIRidingButtons::ButtonNamed(std::string_view name) const {
  return const_cast<UIRidingButtons*>(this)->ButtonNamed(name);
}

bool UIRidingButtons::Press(std::string_view name) {
  Button* b = ButtonNamed(name);
  if (!b || !b->panel || !b->panel->gameObject()->activeInHierarchy()) return false;
  if (!b->held) SendPointer(*b, true);
  return true;
}

bool UIRidingButtons::Release(std::string_view name) {
  Button* b = ButtonNamed(name);
  if (!b || !b->panel) return false;
  if (b->held) SendPointer(*b, false);
  return true;
}

bool UIRidingButtons::IsHeld(std::string_view name) const {
  const Button* b = ButtonNamed(name);
  return b && b->held;
}

void UIRidingButtons::SendPointer(Button& button, bool down) {
  ControlPanel::Data data;
  data.pointerId = kVirtualPointer;
  data.pressed = down;
  if (down)
    button.panel->OnPointerDown(data);
  else
    button.panel->OnPointerUp(data);
}

void UIRidingButtons::Update() {
  for (std::string_view name : kNames) {
    if (Engine::Input::GetActionDown(name)) Press(name);
    if (Engine::Input::GetActionUp(name)) Release(name);
  }
}

void UIRidingButtons::SetHeld(Button& button, bool held) {
  button.held = held;
  if (!button.panel) return;
  const float s = held ? _pressedScale : 1.0f;
  button.panel->transform()->set_localScale({s, s, 1.0f});
  // A held button also darkens a little, so the press reads under a thumb.
  if (auto* face = button.panel->GetComponent<Engine::UI::Graphic>())
    face->set_transitionTint(held ? Engine::Color{0.82f, 0.82f, 0.82f, 1.0f} : Engine::Color::white());
}

}  // namespace Game
