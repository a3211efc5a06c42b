/*
 * Click handlers that write progress straight into the game data: one unlocks each non-challenge
 * level by index, the other passes three skin types to the shared unlock helper.
 */
#include "Game/UI/UIButtonUnlockAll.h"

#include "Game/Data/DataGame.h"
#include "Game/Data/GameFactory.h"
#include "Game/Gameplay/GameHelper.h"

namespace Game {

void UIButtonUnlockAllLevel::Button_OnClick() {
  const int count = static_cast<int>(GameFactory::LevelPrefabs().size());
  for (int i = 0; i < count; ++i) DataGame::GetLevelData(i, false).Unlock();
}

void UIButtonUnlockAllSkin::Button_OnClick() {
  for (SkinType type : {SkinType::Premium, SkinType::Coin, SkinType::Rescue}) GameHelper::UnlockSkins(type);
}

}  // namespace Game
