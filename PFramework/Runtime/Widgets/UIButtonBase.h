#pragma once
// The base of every button of the game: listens to the button on its object
// (or, without one, the first below it) and answers clicks in Button_OnClick.
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Button.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace PFramework::Runtime {

class UIButtonBase : public MonoCached {
 public:
  // Found on first use and kept.
  Engine::UI::Button* Button();

  // Overrides call the base first.
  void Awake() override;
  void Fields(Engine::FieldVisitor& v) override { v("_button", _button); }

 protected:
  virtual void Button_OnClick() {}

 private:
  void Clicked() { Button_OnClick(); }

  Engine::Ref<Engine::UI::Button> _button;
};

}  // namespace PFramework::Runtime
