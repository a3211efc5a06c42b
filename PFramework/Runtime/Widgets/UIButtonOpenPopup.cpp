/*
 * Turns a click into a popup made from the template, then tells the listeners before the subclass
 * hook.
 */
#include "PFramework/Runtime/Widgets/UIButtonOpenPopup.h"

#include "Engine/Core/Debug.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"

namespace PFramework::Runtime {

void UIButtonOpenPopup::Button_OnClick() {
  if (!_popup) {
    Engine::Debug::LogError("'" + gameObject()->name() + "' has no popup template to open");
    return;
  }
  PopupBehaviour* popup = PopupHelper::Create(*_popup);
  // Without a popup, neither listeners nor the hook run.
  if (!popup) return;
  _onSpawnPopup.Invoke(popup);
  HandleSpawnPopup(popup);
}

}  // namespace PFramework::Runtime
