#pragma once
// Keeps key bindings in the preferences store, one key per action
// ("input.binding.Throttle" = "Right,D,Gamepad DPad Right").
#include "Engine/Input/KeyBindings.h"

namespace Engine {

class PreferencesBindingStore final : public IBindingStore {
 public:
  static std::string KeyOf(const std::string& action) { return "input.binding." + action; }
  std::optional<std::string> Read(const std::string& action) override;
  void Write(const std::string& action, const std::string& names) override;
};

}  // namespace Engine
