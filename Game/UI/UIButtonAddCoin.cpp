/*
 * Adds the button's configured amount to the coins on click.
 */
#include "Game/UI/UIButtonAddCoin.h"

#include "Game/Data/DataGame.h"

namespace Game {

void UIButtonAddCoin::Button_OnClick() { DataGame::AddResourceCoin(_amount); }

}  // namespace Game
