#pragma once
// The game's tuning: level lists, economy rewards and cooldowns, and the
// motorbike's physics constants. Values are authored in GameFactory.asset.json;
// the defaults here are those of a newly created asset. Levels are named here
// and loaded when first played.
#include <string>
#include <vector>

#include "Engine/Assets/LazyAssetRef.h"
#include "Engine/Assets/Template.h"
#include "Game/Data/Catalogue.h"
#include "PFramework/Runtime/Singletons/ScriptableObjectSingleton.h"

namespace Game {

class GameFactory : public PFramework::Runtime::ScriptableObjectSingleton<GameFactory> {
 public:
  using Levels = std::vector<Engine::LazyAssetRef<Engine::Template>>;

  static const Levels& LevelPrefabs() { return Get()._levelPrefabs; }
  static void SetLevelPrefabs(Levels levels) { Get()._levelPrefabs = std::move(levels); }
  static const Levels& LevelChallengePrefabs() { return Get()._levelChallengePrefabs; }
  static void SetLevelChallengePrefabs(Levels levels) { Get()._levelChallengePrefabs = std::move(levels); }
  static int LevelChallengeUnlockTime() { return Get()._levelChallengeUnlockTime; }
  static int LevelStarReward() { return Get()._levelStarReward; }
  static float MotoWheelMaxSpeed() { return Get()._motoWheelMaxSpeed; }
  static float MotoWheelMaxSpeedBoost() { return Get()._motoWheelMaxSpeedBoost; }
  static float MotoWheelDustSpeedMin() { return Get()._motoWheelDustSpeedMin; }
  static float MotoAccelerationMaxSpeed() { return Get()._motoAccelerationMaxSpeed; }
  static float MotoAccelerationPower() { return Get()._motoAccelerationPower; }
  static float MotoAccelerationTorque() { return Get()._motoAccelerationTorque; }
  static float MotoBrakePower() { return Get()._motoBrakePower; }
  static float MotoBrakeTorque() { return Get()._motoBrakeTorque; }
  static float MotoBrakeMaxVelocity() { return Get()._motoBrakeMaxVelocity; }
  static float MotoBrakeHardLimit() { return Get()._motoBrakeHardLimit; }
  static float MotoTorquePower() { return Get()._motoTorquePower; }
  static float MotoTorqueOnAirPower() { return Get()._motoTorqueOnAirPower; }
  static float MotoBoostPower() { return Get()._motoBoostPower; }
  static float MotoExplosionForce() { return Get()._motoExplosionForce; }
  static float MotoExplosionTorque() { return Get()._motoExplosionTorque; }
  static int ShopSkinUnlockPrice() { return Get()._shopSkinUnlockPrice; }
  static int ShopSkinUnlockPriceIncrease() { return Get()._shopSkinUnlockPriceIncrease; }
  static int ShopDailyRewardTime() { return Get()._shopDailyRewardTime; }
  static int ShopDailyRewardValue() { return Get()._shopDailyRewardValue; }
  static int ShopRewardAds() { return Get()._shopRewardAds; }
  static int GiftRefreshTime() { return Get()._giftRefreshTime; }
  static int LuckySpinResetTime() { return Get()._luckySpinResetTime; }
  static const std::vector<int>& LuckyChestLevel() { return Get()._luckyChestLevel; }
  // The game's page in the store, opened by the rating prompt (an https address).
  static const std::string& StoreUrl() { return Get()._storeUrl; }

  // The level template at `levelIndex` of the challenge or the normal list,
  // the index clamped into the list, loaded on first use; null when that list
  // is empty or the level's file cannot be loaded (the log says why).
  static Engine::Template* GetLevelPrefab(int levelIndex, bool challenge);
  // Whether a lucky chest is offered after winning the level at `levelIndex`.
  static bool IsLuckyChestAvailable(int levelIndex);

  void Fields(Engine::FieldVisitor& v) override;

 private:
  static GameFactory& Get() { return Catalogue<GameFactory>(); }

  Levels _levelPrefabs;
  Levels _levelChallengePrefabs;
  int _levelChallengeUnlockTime = 0;
  int _levelStarReward = 0;
  float _motoWheelMaxSpeed = 2550;
  float _motoWheelMaxSpeedBoost = 3000;
  float _motoWheelDustSpeedMin = 10;
  float _motoAccelerationMaxSpeed = 0;
  float _motoAccelerationPower = 50;
  float _motoAccelerationTorque = 50;
  float _motoBrakePower = 16;
  float _motoBrakeTorque = 25;
  float _motoBrakeMaxVelocity = 50;
  float _motoBrakeHardLimit = 30;
  float _motoTorquePower = 170;
  float _motoTorqueOnAirPower = 200;
  float _motoBoostPower = 0;
  float _motoExplosionForce = 20000;
  float _motoExplosionTorque = 200;
  int _shopSkinUnlockPrice = 0;
  int _shopSkinUnlockPriceIncrease = 0;
  int _shopDailyRewardTime = 0;
  int _shopDailyRewardValue = 500;
  int _shopRewardAds = 1000;
  int _giftRefreshTime = 0;
  int _luckySpinResetTime = 0;
  std::vector<int> _luckyChestLevel;
  std::string _storeUrl;
};

}  // namespace Game
