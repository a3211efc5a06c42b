/*
 * Creates the rating popup from its factory template; an empty slot is logged as an error, and the
 * caller gets no result either way.
 */
#include "Game/Gameplay/RatePopup.h"

#include "Engine/Core/Debug.h"
#include "Game/Data/PrefabFactory.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"

namespace Game {

void RatePopup::Open() {
  if (Engine::Template* rate = PrefabFactory::UIPopupRate()) PFramework::Runtime::PopupHelper::Create(*rate);
  else Engine::Debug::LogError("the rating prompt cannot open: PrefabFactory has no rate popup");
}

}  // namespace Game
