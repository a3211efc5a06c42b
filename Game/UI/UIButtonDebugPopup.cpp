/*
 * Counts clicks per instance, so a newly created button needs ten of its own before the popup
 * opens.
 */
#include "Game/UI/UIButtonDebugPopup.h"

#include "Game/Data/PrefabFactory.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"

namespace Game {

void UIButtonDebugPopup::Button_OnClick() {
  if (++_touchTime < kTapsToOpen) return;
  if (const Engine::Template* popup = PrefabFactory::UIPopupDebug()) PFramework::Runtime::PopupHelper::Create(*popup);
}

}  // namespace Game
