/*
 * Finds the button once, on its own object before its children, and subscribes Clicked to it in
 * Awake, so that a click reaches the derived widget's Button_OnClick.
 */
#include "PFramework/Runtime/Widgets/UIButtonBase.h"

#include "Engine/Core/Debug.h"

namespace PFramework::Runtime {

Engine::UI::Button* UIButtonBase::Button() {
  if (!_button) _button = GetComponent<Engine::UI::Button>();
  if (!_button) _button = GetComponentInChildren<Engine::UI::Button>(true);
  return _button.get();
}

void UIButtonBase::Awake() {
  if (Engine::UI::Button* button = Button())
    button->onClick().Add(this, &UIButtonBase::Clicked);
  else
    Engine::Debug::LogError("'" + gameObject()->name() + "' has no Button to listen to");
}

}  // namespace PFramework::Runtime
