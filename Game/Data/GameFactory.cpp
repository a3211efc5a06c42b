/*
 * Answers two questions about a level from the tuning catalogue: which template to play, and
 * whether a chest follows the win. It also lists the catalogue's fields by name. Level indices
 * count from 0, while the chest list is matched against numbers that count from 1.
 */
#include "Game/Data/GameFactory.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Game/Data/DataGame.h"
#include "PFramework/Runtime/Extensions/ListExtensions.h"

namespace Game {

Engine::Template* GameFactory::GetLevelPrefab(int levelIndex, bool challenge) {
  Levels& levels = challenge ? Get()._levelChallengePrefabs : Get()._levelPrefabs;
  if (levels.empty()) return nullptr;
  // An index past the end, such as 12 in a list of 10, gives the last level. The empty list is
  // turned away first because it has no entry to clamp to.
  const Engine::LazyAssetRef<Engine::Template>& level = PFramework::Runtime::ListExtensions::GetClamp(levels, levelIndex);
  std::string error;
  Engine::Template* prefab = level.Load(error);
  if (!prefab) Engine::Debug::LogError("GameFactory: level '" + level.name() + "' cannot be played: " + error);
  return prefab;
}

bool GameFactory::IsLuckyChestAvailable(int levelIndex) {
  const std::vector<int>& levels = Get()._luckyChestLevel;
  // Winning index 3, shown as level 4, leads to level 5, so 5 is the number looked for.
  auto first = std::find(levels.begin(), levels.end(), levelIndex + 2);
  if (first == levels.end()) return false;
  // With levels {5, 10, 15} and a chest count of 1, the match on 5 at position 0 is refused and
  // the match on 10 at position 1 passes.
  return first - levels.begin() >= DataGame::LuckyChestCount();
}

// The quoted names are the keys the values are stored under, so a renamed key no longer finds its
// old value.
void GameFactory::Fields(Engine::FieldVisitor& v) {
  v("_levelPrefabs", _levelPrefabs);
  v("_levelChallengePrefabs", _levelChallengePrefabs);
  v("_levelChallengeUnlockTime", _levelChallengeUnlockTime);
  v("_levelStarReward", _levelStarReward);
  v("_motoWheelMaxSpeed", _motoWheelMaxSpeed);
  v("_motoWheelMaxSpeedBoost", _motoWheelMaxSpeedBoost);
  v("_motoWheelDustSpeedMin", _motoWheelDustSpeedMin);
  v("_motoAccelerationMaxSpeed", _motoAccelerationMaxSpeed);
  v("_motoAccelerationPower", _motoAccelerationPower);
  v("_motoAccelerationTorque", _motoAccelerationTorque);
  v("_motoBrakePower", _motoBrakePower);
  v("_motoBrakeTorque", _motoBrakeTorque);
  v("_motoBrakeMaxVelocity", _motoBrakeMaxVelocity);
  v("_motoBrakeHardLimit", _motoBrakeHardLimit);
  v("_motoTorquePower", _motoTorquePower);
  v("_motoTorqueOnAirPower", _motoTorqueOnAirPower);
  v("_motoBoostPower", _motoBoostPower);
  v("_motoExplosionForce", _motoExplosionForce);
  v("_motoExplosionTorque", _motoExplosionTorque);
  v("_shopSkinUnlockPrice", _shopSkinUnlockPrice);
  v("_shopSkinUnlockPriceIncrease", _shopSkinUnlockPriceIncrease);
  v("_shopDailyRewardTime", _shopDailyRewardTime);
  v("_shopDailyRewardValue", _shopDailyRewardValue);
  v("_shopRewardAds", _shopRewardAds);
  v("_giftRefreshTime", _giftRefreshTime);
  v("_luckySpinResetTime", _luckySpinResetTime);
  v("_luckyChestLevel", _luckyChestLevel);
  v("_storeUrl", _storeUrl);
}

}  // namespace Game
