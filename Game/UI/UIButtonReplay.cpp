/*
 * Calls LoadGame without arguments, leaving the choice of level to GameHelper.
 */
#include "Game/UI/UIButtonReplay.h"

#include "Game/Gameplay/GameHelper.h"

namespace Game {

void UIButtonReplay::Button_OnClick() { GameHelper::LoadGame(); }

}  // namespace Game
