#include "Game/UI/UIButtonPause.h"

#include "Game/Gameplay/TimeManager.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"

namespace Game {

void UIButtonPause::HandleSpawnPopup(PFramework::Runtime::PopupBehaviour* popup) {
  if (!popup) return;
  TimeManager::Pause();
  popup->OnClosed().Add(&TimeManager::Resume);
}

}  // namespace Game
