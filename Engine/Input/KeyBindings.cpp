/*
 * Maps action names to lists of keys and gamepad buttons, and turns those controls into text and
 * back. Parse and NameOf form the pair that the stored, comma-separated lists rely on. Define sets
 * an action up from its defaults or its stored choice; Rebind, Reset and Assign then change the
 * live list and write it to the store at once. order_ and bindings_ gain an action together, so
 * each name in order_ has a binding.
 */
#include "Engine/Input/KeyBindings.h"

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>
#include <SDL_keyboard.h>

#include <algorithm>
#include <cctype>

#include "Engine/Core/Debug.h"

namespace Engine {
namespace {

constexpr std::string_view kGamepadPrefix = "Gamepad ";

// The casts to unsigned char matter: tolower is undefined for negative values, which a plain char
// can hold.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
      return false;
  return true;
}

// SDL names controller buttons in lower case without spaces ("dpright"); ours
// read as words ("DPad Right"), so both spellings are accepted.
std::string ButtonKey(std::string_view name) {
  // "DPad Right" becomes "dpadright" and then "dpright". A name already in SDL's form does not
  // start with "dpad" and passes through unchanged.
  std::string out;
  for (char c : name)
    if (c != ' ' && c != '_') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (out.rfind("dpad", 0) == 0) out = "dp" + out.substr(4);
  return out;
}

}  // namespace

std::optional<std::string> MemoryBindingStore::Read(const std::string& action) {
  auto it = values_.find(action);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void MemoryBindingStore::Write(const std::string& action, const std::string& names) { values_[action] = names; }

// The prefix alone decides the kind: with "Gamepad " the rest must be a button, and anything else
// is looked up as a key.
std::optional<InputControl> KeyBindings::Parse(std::string_view name) {
  if (name.empty()) return std::nullopt;
  if (StartsWithNoCase(name, kGamepadPrefix)) {
    std::string key = ButtonKey(name.substr(kGamepadPrefix.size()));
    SDL_GameControllerButton b = SDL_GameControllerGetButtonFromString(key.c_str());
    if (b == SDL_CONTROLLER_BUTTON_INVALID) return std::nullopt;
    return InputControl{InputControl::Kind::GamepadButton, static_cast<int>(b)};
  }
  // SDL needs a terminated string, which a string_view does not promise.
  std::string text(name);
  SDL_Scancode sc = SDL_GetScancodeFromName(text.c_str());
  if (sc == SDL_SCANCODE_UNKNOWN) return std::nullopt;
  return InputControl{InputControl::Kind::Key, static_cast<int>(sc)};
}

// The result is meant to go back through Parse. The right d-pad button gives "Gamepad Dpright",
// which ButtonKey lowers to "dpright" again.
std::string KeyBindings::NameOf(InputControl control) {
  if (control.kind == InputControl::Kind::Key)
    return SDL_GetScancodeName(static_cast<SDL_Scancode>(control.code));
  // SDL returns null for a button it has no name for, and a string must not be built from null.
  const char* raw = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(control.code));
  std::string name = raw ? raw : "";
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return std::string(kGamepadPrefix) + name;
}

// For the screen only: names such as "Pad LB" lack the prefix Parse looks for, so store NameOf's
// text instead.
std::string KeyBindings::DisplayName(InputControl control) {
  if (control.kind == InputControl::Kind::Key)
    return control.code == SDL_SCANCODE_AC_BACK ? "Browser Back" : NameOf(control);
  switch (static_cast<SDL_GameControllerButton>(control.code)) {
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "Pad LB";
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "Pad RB";
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "Pad L-stick";
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "Pad R-stick";
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return "Pad D-pad Up";
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "Pad D-pad Down";
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "Pad D-pad Left";
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "Pad D-pad Right";
    default: break;
  }
  // Swaps the long prefix for the short one, so "Gamepad A" reads "Pad A".
  return "Pad " + NameOf(control).substr(kGamepadPrefix.size());
}

// Unknown names clear ok but the known ones are still returned, leaving the choice to the caller:
// Define keeps what was understood, while Rebind and ReadStored reject the whole list. Duplicates
// are dropped, and the first position is kept.
std::vector<InputControl> KeyBindings::ParseAll(const std::vector<std::string>& names, bool& ok) {
  std::vector<InputControl> out;
  ok = true;
  for (const std::string& n : names) {
    auto c = Parse(n);
    if (!c) {
      ok = false;
      continue;
    }
    if (std::find(out.begin(), out.end(), *c) == out.end()) out.push_back(*c);
  }
  return out;
}

std::string KeyBindings::Join(const std::vector<InputControl>& controls) {
  std::string out;
  for (const InputControl& c : controls) {
    if (!out.empty()) out += ',';
    out += NameOf(c);
  }
  return out;
}

IBindingStore& KeyBindings::store() { return store_ ? *store_ : memory_; }

std::optional<std::vector<InputControl>> KeyBindings::ReadStored(const std::string& action) {
  auto stored = store().Read(action);
  if (!stored) return std::nullopt;
  std::vector<std::string> names;
  size_t start = 0;
  // For "Right,D" the first pass takes "Right" and moves start to 6; the second finds no comma,
  // takes "D" and moves start to 8, past the size of 7, which ends the loop. Empty pieces are
  // skipped.
  while (start <= stored->size()) {
    size_t comma = stored->find(',', start);
    if (comma == std::string::npos) comma = stored->size();
    if (comma > start) names.push_back(stored->substr(start, comma - start));
    start = comma + 1;
  }
  bool ok = true;
  auto controls = ParseAll(names, ok);
  // A damaged stored value must not leave the action dead: keep the defaults.
  if (ok) return controls;
  Debug::LogWarning("input: stored keys of '" + action + "' are unreadable (\"" + *stored + "\"); using defaults");
  return std::nullopt;
}

void KeyBindings::Define(const std::string& action, const std::vector<std::string>& defaultNames) {
  bool ok = true;
  Binding b;
  b.defaults = ParseAll(defaultNames, ok);
  if (!ok) Debug::LogWarning("input: action '" + action + "' has an unknown default key name");
  // Defaults are not written to the store here, so an action the player never changed follows the
  // defaults the program gives it.
  b.controls = ReadStored(action).value_or(b.defaults);
  // Defining an action again keeps its place in the order.
  if (!bindings_.count(action)) order_.push_back(action);
  bindings_[action] = std::move(b);
}

// All names are checked before anything changes. Unlike Assign, this leaves other actions alone,
// so two actions may end up sharing a control.
bool KeyBindings::Rebind(const std::string& action, const std::vector<std::string>& names) {
  bool ok = true;
  auto controls = ParseAll(names, ok);
  if (!ok) return false;
  if (!bindings_.count(action)) order_.push_back(action);
  bindings_[action].controls = controls;
  store().Write(action, Join(controls));
  return true;
}

// Writes the defaults as the stored choice instead of removing the entry. It does not take those
// controls back from actions that gained them since.
void KeyBindings::Reset(const std::string& action) {
  auto it = bindings_.find(action);
  if (it == bindings_.end()) return;
  it->second.controls = it->second.defaults;
  store().Write(action, Join(it->second.controls));
}

void KeyBindings::ResetAll() {
  for (const std::string& action : order_) Reset(action);
}

// With Pause on P and Gamepad Start, assigning the key K leaves K and Gamepad Start. An action
// that loses its only control is left with none, so the returned names let the caller tell the
// player.
std::vector<std::string> KeyBindings::Assign(const std::string& action, InputControl control) {
  std::vector<std::string> movedFrom;
  for (const std::string& other : order_) {
    if (other == action) continue;
    auto& controls = bindings_.at(other).controls;
    auto it = std::find(controls.begin(), controls.end(), control);
    if (it == controls.end()) continue;
    // One erase is enough, as the lists are kept free of duplicates.
    controls.erase(it);
    store().Write(other, Join(controls));
    movedFrom.push_back(other);
  }
  if (!bindings_.count(action)) order_.push_back(action);
  auto& controls = bindings_[action].controls;
  std::erase_if(controls, [&](const InputControl& c) { return c.kind == control.kind; });
  controls.push_back(control);
  // Keys first, then buttons, as the defaults are written.
  std::stable_sort(controls.begin(), controls.end(),
                   [](const InputControl& a, const InputControl& b) { return a.kind < b.kind; });
  store().Write(action, Join(controls));
  return movedFrom;
}

std::vector<std::string> KeyBindings::Names(const std::string& action) const {
  std::vector<std::string> out;
  for (const InputControl& c : Controls(action)) out.push_back(NameOf(c));
  return out;
}

// An unknown action gets a shared empty list, so the reference is valid either way. For a known
// action it refers to the live list, which later rebinding changes.
const std::vector<InputControl>& KeyBindings::Controls(const std::string& action) const {
  static const std::vector<InputControl> none;
  auto it = bindings_.find(action);
  return it == bindings_.end() ? none : it->second.controls;
}

std::vector<std::string> KeyBindings::Actions() const { return order_; }

std::vector<std::string> KeyBindings::ActionsOf(InputControl control) const {
  std::vector<std::string> out;
  for (const std::string& a : order_) {
    const auto& cs = bindings_.at(a).controls;
    if (std::find(cs.begin(), cs.end(), control) != cs.end()) out.push_back(a);
  }
  return out;
}

// The store is not owned and must outlive its use here. Live choices are not copied into it: an
// action it has no readable entry for returns to its defaults.
void KeyBindings::SetStore(IBindingStore* store) {
  store_ = store;
  for (const std::string& action : order_) {
    Binding& b = bindings_.at(action);
    b.controls = ReadStored(action).value_or(b.defaults);
  }
}

}  // namespace Engine
