#pragma once
// The simple menu's play button: plays the highest unlocked level. Stands in
// until the level-selection menu arrives.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"

namespace Game {

class MenuPlayButton : public Engine::Behaviour {
 public:
  void Awake() override;
  void OnDestroy() override;

  void Button_OnClick();

 private:
  Engine::Ref<Engine::UI::Button> _button;
};

}  // namespace Game
