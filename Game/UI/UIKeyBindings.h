#pragma once
// The controls popup: a row per rebindable action. A click on a row listens
// for the next key or gamepad button, which replaces the action's keys (or
// its buttons) and moves away from any other action that held it; Escape,
// or a gamepad's Back, stops listening. RESET puts every action back to its
// defaults. Choices go to the bindings store at once, so the ride and the
// next launch use them.
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Input/KeyBindings.h"
#include "Engine/UI/Button.h"
#include "Game/UI/UIKeyBindingRow.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIKeyBindings : public PFramework::Runtime::MonoCached {
 public:
  // Listens for `row`'s action; a click on the row that listens stops it.
  void Listen(UIKeyBindingRow* row);
  void StopListening();
  UIKeyBindingRow* Listening() const { return _listening.get(); }
  void ResetAll();
  UIKeyBindingRow* RowFor(const std::string& action) const;

  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  void Reset_OnClick() { ResetAll(); }
  void Assign(Engine::InputControl control);
  void RefreshRows();

  std::vector<Engine::Ref<UIKeyBindingRow>> _rows;
  Engine::Ref<Engine::UI::Button> _reset;
  Engine::Ref<UIKeyBindingRow> _listening;
  int _listenFrame = 0;  // the frame listening began: the key that clicked the row is not the answer
};

}  // namespace Game
