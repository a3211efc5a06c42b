/*
 * Creates a popup from the factory's new-skin template and returns it; callers must check for null
 * before using it.
 */
#include "Game/Gameplay/NewSkinPopup.h"

#include "Game/Data/PrefabFactory.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"

namespace Game {

PFramework::Runtime::PopupBehaviour* NewSkinPopup::Open() {
  const Engine::Template* popup = PrefabFactory::UIPopupGetNewSkin();
  return popup ? PFramework::Runtime::PopupHelper::Create(*popup) : nullptr;
}

}  // namespace Game
