/*
 * Passes the click on to GameHelper, which loads the menu.
 */
#include "Game/UI/UIButtonMenu.h"

#include "Game/Gameplay/GameHelper.h"

namespace Game {

void UIButtonMenu::Button_OnClick() { GameHelper::LoadMenu(); }

}  // namespace Game
