#pragma once
// The four hold buttons as one set: keys and gamepad buttons (remappable
// actions of the same names) press and release the on-screen buttons, so
// every input reaches the controls the way a finger does; code (the
// autopilot) can press them by name too. A held button shows pressed.
#include <array>
#include <string_view>

#include "Engine/Core/Ref.h"
#include "Game/Moto/ControlPanel.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIRidingButtons : public PFramework::Runtime::MonoCached {
 public:
  // Button names, also the names of their key-binding actions.
  static constexpr std::array<std::string_view, 4> kNames{"Throttle", "Brake", "LeanLeft", "LeanRight"};

  // The riding buttons of the loaded game scene, if any.
  static UIRidingButtons* Find();

  // False for an unknown name or a button that is not shown (the tutorial
  // hides some); pressing a held button or releasing a free one does nothing.
  bool Press(std::string_view name);
  bool Release(std::string_view name);
  bool IsHeld(std::string_view name) const;

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  // A tap could reach one of the riding buttons now: nothing covers the ride.
  bool ControlsReachable() const;
  void OnDestroy() override;

 private:
  // A pointer id no finger or mouse uses: presses made by keys and by code.
  static constexpr int kVirtualPointer = -1000;

  struct Button {
    Engine::Ref<ControlPanel> panel;
    bool held = false;  // as the controls see it
  };
  Button* ButtonNamed(std::string_view name);
  const Button* ButtonNamed(std::string_view name) const;
  void Connect(bool add);
  // The controls hold a button from any press until any release (two fingers
  // on one button let go with the first); the look follows the same rule.
  template <size_t I>
  void Panel_OnPointerDown(const ControlPanel::Data&) {
    SetHeld(_buttons[I], true);
  }
  template <size_t I>
  void Panel_OnPointerUp(const ControlPanel::Data&) {
    SetHeld(_buttons[I], false);
  }
  void SetHeld(Button& button, bool held);
  void SendPointer(Button& button, bool down);

  std::array<Button, 4> _buttons;
  float _pressedScale = 0.9f;
};

}  // namespace Game
