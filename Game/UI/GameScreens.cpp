// Every screen a deep link can open. Add yours here, one line each.
#include "Game/Gameplay/Constants.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Toast/UINotificationText.h"
#include "Game/UI/ScreenRegistry.h"

namespace Game {

void RegisterGameScreens() {
  using S = ScreenRegistry;
  S::Add("menu", GameHelper::kMenuScene, "the home view");
  S::Add("game", GameHelper::kGameScene, "riding the current level");
  S::Add("toast", GameHelper::kMenuScene, "a toast over the home view",
         [] { UINotificationText::Push(Constants::NotificationLevelLocked); });
}

}  // namespace Game
