#include "Game/UI/UIKeyBindings.h"

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/FocusNavigator.h"
#include "Game/Toast/UINotificationText.h"
#include "Game/UI/RidingKeys.h"

namespace Game {

namespace {

std::string LabelOf(const std::string& action) {
  for (const RidingKeys::Action& a : RidingKeys::kRebindable)
    if (a.name == action) return std::string(a.label);
  return action;
}

// Escape on a keyboard, Back (Select, View) on a gamepad: a player with only
// a pad in hand must be able to change their mind too.
bool IsCancel(Engine::InputControl control) {
  using Kind = Engine::InputControl::Kind;
  return control == Engine::InputControl{Kind::Key, SDL_SCANCODE_ESCAPE} ||
         control == Engine::InputControl{Kind::GamepadButton, SDL_CONTROLLER_BUTTON_BACK};
}

}  // namespace

void UIKeyBindings::Fields(Engine::FieldVisitor& v) {
  v("_rows", _rows);
  v("_reset", _reset);
}

void UIKeyBindings::Awake() {
  // The riding actions exist before the first ride, so they can be shown and changed from the menu.
  RidingKeys::Define();
  if (_reset) _reset->onClick().Add(this, &UIKeyBindings::Reset_OnClick);
  RefreshRows();
}

void UIKeyBindings::OnDisable() {
  StopListening();
}

void UIKeyBindings::Listen(UIKeyBindingRow* row) {
  const bool again = row && row == _listening.get();
  StopListening();
  if (!row || again) return;
  _listening = row;
  _listenFrame = Engine::Time::frameCount();
  row->SetListening(true);
  // Every key is the answer now: the back key must not close the popup, the arrows must not move the focus.
  Engine::Input::CaptureBack(this);
  Engine::UI::FocusNavigator::Suspend(this);
}

void UIKeyBindings::StopListening() {
  Engine::Input::ReleaseBack(this);
  Engine::UI::FocusNavigator::Resume(this);
  UIKeyBindingRow* row = _listening.get();
  _listening = nullptr;
  if (row) row->SetListening(false);
}

void UIKeyBindings::Update() {
  if (!_listening || Engine::Time::frameCount() == _listenFrame) return;
  const auto control = Engine::Input::firstControlDown();
  if (!control) return;
  if (IsCancel(*control)) {
    StopListening();
    return;
  }
  Assign(*control);
}

void UIKeyBindings::Assign(Engine::InputControl control) {
  const std::string action = _listening->Action();
  const std::vector<std::string> movedFrom = Engine::Input::bindings().Assign(action, control);
  StopListening();
  RefreshRows();
  if (!movedFrom.empty())
    UINotificationText::Push(Engine::KeyBindings::DisplayName(control) + " moved from " + LabelOf(movedFrom.front()) +
                             " to " + LabelOf(action));
}

void UIKeyBindings::ResetAll() {
  StopListening();
  for (const RidingKeys::Action& a : RidingKeys::kRebindable) Engine::Input::bindings().Reset(std::string(a.name));
  RefreshRows();
}

void UIKeyBindings::RefreshRows() {
  for (const auto& row : _rows)
    if (row) row->Refresh();
}

UIKeyBindingRow* UIKeyBindings::RowFor(const std::string& action) const {
  for (const auto& row : _rows)
    if (row && row->Action() == action) return row.get();
  return nullptr;
}

}  // namespace Game
