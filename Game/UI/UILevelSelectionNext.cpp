/*
 * Runs the shared button handling, then leaves level choice to GameHelper.
 */
#include "Game/UI/UILevelSelectionNext.h"

#include "Game/Gameplay/GameHelper.h"

namespace Game {

void UILevelSelectionNext::Button_OnClick() {
  UIButtonBase::Button_OnClick();
  GameHelper::LoadGameLastest();
}

}  // namespace Game
