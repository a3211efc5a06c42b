/*
 * Sets each button's visibility once, at Awake; a Level of 5 checks level index 4.
 */
#include "Game/UI/UIMenuHideButton.h"

#include "Game/Data/DataGame.h"

namespace Game {

void UIMenuHideButton::Awake() {
  for (const Config& config : _configs)
    if (config.Button) config.Button->SetActive(DataGame::GetLevelData(config.Level - 1, false).IsUnlocked());
}

}  // namespace Game
