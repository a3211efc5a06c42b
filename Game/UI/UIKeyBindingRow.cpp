/*
 * Shows one action's bound controls as key caps and swaps them for the prompt while the row waits
 * for input. A click only hands the row to the parent UIKeyBindings, which answers through
 * SetListening; leaving that state rebuilds the caps by Refresh, so a new binding shows at once.
 */
#include "Game/UI/UIKeyBindingRow.h"

#include <algorithm>

#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/Text.h"
#include "Game/UI/UIKeyBindings.h"

namespace Game {

namespace {
// A cap fits its name: the text's width plus its rim, never narrower than a square-ish cap.
constexpr float kCapRim = 40.0f;
constexpr float kCapMinWidth = 96.0f;
}  // namespace

void UIKeyBindingRow::Fields(Engine::FieldVisitor& v) {
  UIButtonBase::Fields(v);
  v("_action", _action);
  v("_keys", _keys);
  v("_prompt", _prompt);
  v("_keyCap", _keyCap);
}

void UIKeyBindingRow::Awake() {
  UIButtonBase::Awake();
  SetListening(false);
}

void UIKeyBindingRow::Button_OnClick() {
  UIButtonBase::Button_OnClick();
  if (auto* popup = GetComponentInParent<UIKeyBindings>()) popup->Listen(this);
}

void UIKeyBindingRow::SetListening(bool listening) {
  _listening = listening;
  if (_prompt) _prompt->SetActive(listening);
  if (_keys) _keys->gameObject()->SetActive(!listening);
  if (!listening) Refresh();
}

void UIKeyBindingRow::Refresh() {
  Engine::UI::RectTransform* keys = _keys.get();
  const Engine::Template* cap = _keyCap.get();
  if (!keys || !cap) return;
  // Unparenting lowers childCount, so the loop ends whenever Destroy takes effect, and old caps
  // are neither laid out nor returned by CapNames.
  while (keys->transform()->childCount() > 0) {
    Engine::GameObject* old = keys->transform()->GetChild(0)->gameObject();
    old->SetActive(false);
    old->transform()->SetParent(nullptr);
    Engine::GameObject::Destroy(old);
  }
  float capsWidth = 0.0f;
  int caps = 0;
  for (const Engine::InputControl& control : Engine::Input::bindings().Controls(_action)) {
    Engine::GameObject* go = Engine::Instantiate(*cap, keys->transform());
    auto* text = go->GetComponentInChildren<Engine::UI::Text>(true);
    // A cap without a Text stays in the row but adds nothing to the width or the count.
    if (!text) continue;
    text->set_text(Engine::KeyBindings::DisplayName(control));
    if (auto* rect = go->GetComponent<Engine::UI::RectTransform>()) {
      // Text 30 wide gives 70, raised to 96; text 100 wide gives 140.
      const float width = std::max(kCapMinWidth, text->PreferredSize().x + kCapRim);
      rect->set_sizeDelta({width, rect->sizeDelta().y});
      capsWidth += width;
    }
    ++caps;
  }
  // Long names on many caps shrink the row of caps to fit, rather than spill past the row's end.
  if (const auto* group = keys->GetComponent<Engine::UI::HorizontalLayoutGroup>(); group && caps > 1)
    capsWidth += group->spacing() * static_cast<float>(caps - 1);
  const float room = keys->rect().width;
  // Three caps of 140 with spacing 10 need 440, so a room of 330 gives scale 0.75. A width of zero
  // or less keeps scale 1, which avoids shrinking the caps to nothing.
  const float scale = capsWidth > room && room > 0.0f ? room / capsWidth : 1.0f;
  keys->transform()->set_localScale({scale, scale, 1.0f});
}

std::vector<std::string> UIKeyBindingRow::CapNames() const {
  std::vector<std::string> names;
  if (!_keys) return names;
  for (int i = 0; i < _keys->transform()->childCount(); ++i)
    if (auto* text = _keys->transform()->GetChild(i)->gameObject()->GetComponentInChildren<Engine::UI::Text>(true))
      names.push_back(text->text());
  return names;
}

}  // namespace Game
