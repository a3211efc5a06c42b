/*
 * Checks, completes and changes the saved block behind DataGame's static accessors. Fields() names
 * each value for storage, Validate() deals with loaded values that are out of range, and Init()
 * fills what must exist at launch: time stamps, the first level, the first skin and the premium
 * flags. Validate() has to come before Init(), because it turns a bad time into 0 and Init()
 * stamps the zeros. The record getters look entries up in maps and create missing ones, so a
 * lookup alone can grow the save.
 */
#include "Game/Data/DataGame.h"

#include <limits>
#include <stdexcept>
#include <string>

#include "Game/Data/GameFactory.h"
#include "Game/Data/LoadedValue.h"
#include "Game/Data/SkinFactory.h"

namespace Game {

namespace {
int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // Overflow needs both numbers to have the same sign, so b alone tells which end was passed:
  // 2147483640 + 10 gives 2147483647.
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
}  // namespace

// Only the int range limits the result: taking 10 from 5 coins stores -5.
void DataGame::AddResourceCoin(int amount) { SetResourceCoin(SaturatingAdd(ResourceCoin(), amount)); }

void DataGame::SetSkinCurrent(const SkinEquip& skin) {
  DataGame& data = Instance();
  // A locked skin leaves _skinLast alone, so that still names the owned one. The lookup also
  // throws on a bad type before either field changes.
  if (GetSkinData(skin).IsUnlocked()) data._skinLast.Copy(skin);
  data._skinCurrent.Copy(skin);
}

DataLevel& DataGame::GetLevelData(int levelIndex, bool challenge) {
  DataGame& data = Instance();
  // std::map leaves its other elements in place on insertion, so the reference stays good while
  // more records are created.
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

namespace {

void Ticks(std::string_view field, PFramework::Runtime::PValue<int64_t>& value) {
  // 0 is "never" (or "not yet stamped", which Init then does).
  int64_t ticks = value.Value();
  // Works on a copy because Keep takes a plain variable; the result goes back through SetValue.
  LoadedValue::Keep(field, ticks, LoadedValue::TicksInRange(ticks), int64_t{0}, std::to_string(ticks));
  value.SetValue(ticks);
}

void Skin(std::string_view field, SkinEquip& skin) {
  // The fallback is the same skin that Init() unlocks, so it is an owned one.
  LoadedValue::Keep(field, skin, skin.IsValid(), SkinEquip(SkinType::Premium, 0), skin.ToString());
}

}  // namespace

void DataGame::Validate() {
  using namespace LoadedValue;
  Ticks("_gameFirstOpenTime", _gameFirstOpenTime);
  Count("_gameOpenTimeCount", _gameOpenTimeCount);
  Count("_levelIndex", _levelIndex);
  Count("_levelCheckpointIndex", _levelCheckpointIndex);
  Seconds("_levelCheckpointTime", _levelCheckpointTime);
  Count("_levelReviveCount", _levelReviveCount);
  for (auto* levels : {&_levelDatas, &_levelChallengeDatas}) {
    const char* name = levels == &_levelDatas ? "_levelDatas" : "_levelChallengeDatas";
    Keys(name, *levels);
    // The path handed down names the record, as in _levelDatas[3].
    for (auto& [index, level] : *levels) level.Validate(std::string(name) + "[" + std::to_string(index) + "]");
  }
  Keys("_levelChallengePrizes", _levelChallengePrizes);
  int coins = _resourceCoin.Value();
  Count("_resourceCoin", coins);
  _resourceCoin.SetValue(coins);
  Skin("_skinCurrent", _skinCurrent);
  Skin("_skinLast", _skinLast);
  Keys("_skinPremium", _skinPremium);
  Keys("_skinRescue", _skinRescue);
  Keys("_skinCoin", _skinCoin);
  Ticks("_shopDailyRewardTime", _shopDailyRewardTime);
  Keys("_gifts", _gifts);
  for (auto& [index, gift] : _gifts) gift.Validate("_gifts[" + std::to_string(index) + "]");
  Ticks("_giftRefreshTime", _giftRefreshTime);
  Count("_rateCount", _rateCount);
  Ticks("_rateLastTime", _rateLastTime);
  Ticks("_luckySpinTime", _luckySpinTime);
  // A bad wheel entry is removed instead of replaced, so the list can come out shorter or empty.
  std::erase_if(_luckySpinSkins, [](const SkinEquip& skin) {
    if (skin.IsValid()) return false;
    Engine::Debug::LogWarning("DataGame: _luckySpinSkins holds " + skin.ToString() + ", which is out of range; dropped");
    return true;
  });
  Count("_luckyChestCount", _luckyChestCount);
}

void DataGame::Init() {
  PDataBlock::Init();
  // One reading serves both stamps below, so a first launch gives them the same time.
  const int64_t now = DateTime::UtcNow().Ticks();
  if (_gameFirstOpenTime.Value() == 0) _gameFirstOpenTime.SetValue(now);
  if (_rateLastTime.Value() == 0) _rateLastTime.SetValue(now);
  // The first free spin is available at once.
  if (_luckySpinTime.Value() == 0)
    _luckySpinTime.SetValue(DateTime::UtcNow().AddSeconds(-GameFactory::LuckySpinResetTime()).Ticks());
  // Not tied to a first launch: a save that lacks these two records gets them here.
  GetLevelData(0, false).Unlock();
  GetSkinData(SkinType::Premium, 0).Unlock();
  // Stops at the top of the int range; the first launch makes it 1.
  _gameOpenTimeCount = SaturatingAdd(_gameOpenTimeCount, 1);
  // Premium skins added by a later version are flagged at their first launch.
  const std::vector<SkinConfig>* premiums = SkinFactory::GetSkinConfigs(SkinType::Premium);
  // No premium list counts as zero skins, so the loop does not run.
  const int premiumCount = premiums ? static_cast<int>(premiums->size()) : 0;
  for (int id = 0; id < premiumCount; ++id) GetSkinData(SkinType::Premium, id).SetPremium();
}

// The strings are the keys of the save: a renamed one no longer finds the value an older save
// holds.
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
  v("_settingsGhost", _settingsGhost);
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
