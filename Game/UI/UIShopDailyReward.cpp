#include "Game/UI/UIShopDailyReward.h"

#include "Engine/Platform/DateTime.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/GameFactory.h"

namespace Game {

bool UIShopDailyReward::IsAvailable() {
  return Engine::DateTime::UtcNow().SecondsSince(DataGame::ShopDailyRewardTime()) > GameFactory::ShopDailyRewardTime();
}

}  // namespace Game
