#include "Game/Data/DataGame.h"

#include <stdexcept>
#include <string>

#include "Game/Data/GameFactory.h"
#include "Game/Data/SkinFactory.h"

namespace Game {

void DataGame::SetSkinCurrent(const SkinEquip& skin) {
  DataGame& data = Instance();
  if (GetSkinData(skin).IsUnlocked()) data._skinLast.Copy(skin);
  data._skinCurrent.Copy(skin);
}

DataLevel& DataGame::GetLevelData(int levelIndex, bool challenge) {
  DataGame& data = Instance();
  return (challenge ? data._levelChallengeDatas : data._levelDatas)[levelIndex];
}

UIChallengeMilestonePrizeData& DataGame::GetLevelChallengePrize(int index) {
  return Instance()._levelChallengePrizes[index];
}

DataGift& DataGame::GetGiftData(int index) { return Instance()._gifts[index]; }

SkinData& DataGame::GetSkinData(SkinType type, int id) {
  DataGame& data = Instance();
  switch (type) {
    case SkinType::Premium: return data._skinPremium[id];
    case SkinType::Rescue: return data._skinRescue[id];
    case SkinType::Coin: return data._skinCoin[id];
  }
  throw std::invalid_argument("DataGame: no skin type " + std::to_string(static_cast<int32_t>(type)));
}

void DataGame::Init() {
  PDataBlock::Init();
  const int64_t now = DateTime::UtcNow().Ticks();
  if (_gameFirstOpenTime.Value() == 0) _gameFirstOpenTime.SetValue(now);
  if (_rateLastTime.Value() == 0) _rateLastTime.SetValue(now);
  // The first free spin is available at once.
  if (_luckySpinTime.Value() == 0)
    _luckySpinTime.SetValue(DateTime::UtcNow().AddSeconds(-GameFactory::LuckySpinResetTime()).Ticks());
  GetLevelData(0, false).Unlock();
  GetSkinData(SkinType::Premium, 0).Unlock();
  ++_gameOpenTimeCount;
  // Premium skins added by a later version are flagged at their first launch.
  const std::vector<SkinConfig>* premiums = SkinFactory::GetSkinConfigs(SkinType::Premium);
  const int premiumCount = premiums ? static_cast<int>(premiums->size()) : 0;
  for (int id = 0; id < premiumCount; ++id) GetSkinData(SkinType::Premium, id).SetPremium();
}

void DataGame::Fields(Engine::FieldVisitor& v) {
  v("_gameFirstOpenTime", _gameFirstOpenTime);
  v("_gameOpenTimeCount", _gameOpenTimeCount);
  v("_levelIndex", _levelIndex);
  v("_levelChallenge", _levelChallenge);
  v("_levelCheckpointIndex", _levelCheckpointIndex);
  v("_levelCheckpointTime", _levelCheckpointTime);
  v("_levelReviveCount", _levelReviveCount);
  v("_levelDatas", _levelDatas);
  v("_levelChallengeDatas", _levelChallengeDatas);
  v("_levelChallengePrizes", _levelChallengePrizes);
  v("_settingsVibration", _settingsVibration);
  v("_resourceCoin", _resourceCoin);
  v("_removeAds", _removeAds);
  v("_vip", _vip);
  v("_skinCurrent", _skinCurrent);
  v("_skinLast", _skinLast);
  v("_skinPremium", _skinPremium);
  v("_skinRescue", _skinRescue);
  v("_skinCoin", _skinCoin);
  v("_shopDailyRewardTime", _shopDailyRewardTime);
  v("_gifts", _gifts);
  v("_giftRefreshTime", _giftRefreshTime);
  v("_giftRefreshFree", _giftRefreshFree);
  v("_uiTransparent", _uiTransparent);
  v("_rateDone", _rateDone);
  v("_rateCount", _rateCount);
  v("_rateLastTime", _rateLastTime);
  v("_tutorialDone", _tutorialDone);
  v("_luckySpinTime", _luckySpinTime);
  v("_luckySpinSkins", _luckySpinSkins);
  v("_luckyChestCount", _luckyChestCount);
}

}  // namespace Game
