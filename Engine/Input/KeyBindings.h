#pragma once
// Named actions ("Throttle", "Back") bound to keys by their SDL scancode names
// ("Right", "D", "Space") and gamepad buttons ("Gamepad A", "Gamepad DPad Right").
// Bindings are remappable at run time and kept through a store, so a player's
// choice survives a restart.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Where bindings live between runs. The in-memory store is the default; the
// preferences store plugs in here.
class IBindingStore {
 public:
  virtual ~IBindingStore() = default;
  virtual std::optional<std::string> Read(const std::string& action) = 0;
  virtual void Write(const std::string& action, const std::string& names) = 0;
};

class MemoryBindingStore final : public IBindingStore {
 public:
  std::optional<std::string> Read(const std::string& action) override;
  void Write(const std::string& action, const std::string& names) override;

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

// A key or button an action can be bound to.
struct InputControl {
  enum class Kind { Key, GamepadButton } kind = Kind::Key;
  int code = 0;  // SDL_Scancode or SDL_GameControllerButton
  bool operator==(const InputControl&) const = default;
  bool operator<(const InputControl& o) const { return kind != o.kind ? kind < o.kind : code < o.code; }
};

class KeyBindings {
 public:
  // The control a name stands for: an SDL scancode name, or "Gamepad " plus an
  // SDL controller button name. Case-insensitive; nullopt for an unknown name.
  static std::optional<InputControl> Parse(std::string_view name);
  static std::string NameOf(InputControl control);
  // The name a player reads on screen: the key's own name ("Right", "Left
  // Shift"), a gamepad button as "Pad A", "Pad LB", "Pad D-pad Up".
  static std::string DisplayName(InputControl control);

  // Sets the defaults of an action; a stored choice, when there is one, wins.
  // Unknown names are reported and skipped.
  void Define(const std::string& action, const std::vector<std::string>& defaultNames);
  // Replaces the action's controls and writes them to the store; returns false
  // (changing nothing) when a name is unknown.
  bool Rebind(const std::string& action, const std::vector<std::string>& names);
  // Puts the action back to its defaults.
  void Reset(const std::string& action);
  void ResetAll();
  // The player's rebinding: the control replaces the action's controls of its
  // kind (a key its keys, a gamepad button its buttons) and moves away from
  // every other action that held it. Returns those actions.
  std::vector<std::string> Assign(const std::string& action, InputControl control);

  std::vector<std::string> Names(const std::string& action) const;
  const std::vector<InputControl>& Controls(const std::string& action) const;
  std::vector<std::string> Actions() const;

  // The actions bound to a control, in definition order.
  std::vector<std::string> ActionsOf(InputControl control) const;

  // Null: the built-in memory store. The actions defined so far read their
  // stored choices again from the new store.
  void SetStore(IBindingStore* store);

 private:
  struct Binding {
    std::vector<InputControl> defaults;
    std::vector<InputControl> controls;
  };
  static std::vector<InputControl> ParseAll(const std::vector<std::string>& names, bool& ok);
  static std::string Join(const std::vector<InputControl>& controls);
  IBindingStore& store();
  // The stored controls of an action, or nullopt when none (or unreadable).
  std::optional<std::vector<InputControl>> ReadStored(const std::string& action);

  std::vector<std::string> order_;
  std::map<std::string, Binding, std::less<>> bindings_;
  MemoryBindingStore memory_;
  IBindingStore* store_ = nullptr;
};

}  // namespace Engine
