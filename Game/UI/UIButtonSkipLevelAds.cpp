/*
 * Moves the player on once the advert reports success; otherwise the level stays.
 */
#include "Game/UI/UIButtonSkipLevelAds.h"

#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameHelper.h"

namespace Game {

void UIButtonSkipLevelAds::HandleReward(bool success) {
  UIButtonRewardAds::HandleReward(success);
  ShowReward(success);
}

void UIButtonSkipLevelAds::ShowReward(bool rewarded) {
  if (!rewarded) return;
  const int next = DataGame::LevelIndex() + 1;
  // Keeps the list: challenge level 4 leads to challenge level 5.
  const bool challenge = DataGame::LevelChallenge();
  DataGame::GetLevelData(next, challenge).Unlock();
  GameHelper::LoadGame(next, challenge);
}

}  // namespace Game
