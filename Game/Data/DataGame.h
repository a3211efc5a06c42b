#pragma once
// Every value the game keeps between launches, behind static accessors that
// load the block on first use. Times are saved as date-time ticks of UTC;
// readers measure elapsed seconds against UtcNow().
#include <cstdint>
#include <map>
#include <vector>

#include "Engine/Platform/DateTime.h"
#include "Game/Data/DataGift.h"
#include "Game/Data/DataLevel.h"
#include "Game/Data/SkinData.h"
#include "Game/Data/SkinEquip.h"
#include "Game/Data/UIChallengeMilestonePrizeData.h"
#include "PFramework/Runtime/Data/PDataBlock.h"
#include "PFramework/Runtime/Data/PValue.h"

namespace Game {

class DataGame : public PFramework::Runtime::PDataBlock<DataGame> {
 public:
  template <class T>
  using PValue = PFramework::Runtime::PValue<T>;
  using DateTime = Engine::DateTime;

  // ---- plain values
  static int GameOpenTimeCount() { return Instance()._gameOpenTimeCount; }
  static void SetGameOpenTimeCount(int v) { Instance()._gameOpenTimeCount = v; }
  static int LevelIndex() { return Instance()._levelIndex; }
  static void SetLevelIndex(int v) { Instance()._levelIndex = v; }
  static bool LevelChallenge() { return Instance()._levelChallenge; }
  static void SetLevelChallenge(bool v) { Instance()._levelChallenge = v; }
  static int LevelCheckpointIndex() { return Instance()._levelCheckpointIndex; }
  static void SetLevelCheckpointIndex(int v) { Instance()._levelCheckpointIndex = v; }
  static float LevelCheckpointTime() { return Instance()._levelCheckpointTime; }
  static void SetLevelCheckpointTime(float v) { Instance()._levelCheckpointTime = v; }
  static int LevelReviveCount() { return Instance()._levelReviveCount; }
  static void SetLevelReviveCount(int v) { Instance()._levelReviveCount = v; }
  static bool GiftRefreshFree() { return Instance()._giftRefreshFree; }
  static void SetGiftRefreshFree(bool v) { Instance()._giftRefreshFree = v; }
  static bool RateDone() { return Instance()._rateDone; }
  static void SetRateDone(bool v) { Instance()._rateDone = v; }
  static int RateCount() { return Instance()._rateCount; }
  static void SetRateCount(int v) { Instance()._rateCount = v; }
  static bool TutorialDone() { return Instance()._tutorialDone; }
  static void SetTutorialDone(bool v) { Instance()._tutorialDone = v; }
  static int LuckyChestCount() { return Instance()._luckyChestCount; }
  static void SetLuckyChestCount(int v) { Instance()._luckyChestCount = v; }

  // ---- observable values: writes raise the value's change event
  static bool SettingsVibration() { return Instance()._settingsVibration.Value(); }
  static void SetSettingsVibration(bool v) { Instance()._settingsVibration.SetValue(v); }
  static PValue<bool>& SettingsVibrationValue() { return Instance()._settingsVibration; }
  // Whether a ride races the level's best ride as a ghost.
  static bool SettingsGhost() { return Instance()._settingsGhost.Value(); }
  static void SetSettingsGhost(bool v) { Instance()._settingsGhost.SetValue(v); }
  static int ResourceCoin() { return Instance()._resourceCoin.Value(); }
  static void SetResourceCoin(int v) { Instance()._resourceCoin.SetValue(v); }
  static PValue<int>& ResourceCoinValue() { return Instance()._resourceCoin; }
  // Adds (or with a negative amount takes) coins; the balance stops at the
  // ends of its range rather than wrapping round.
  static void AddResourceCoin(int amount);
  // Reads true while either flag is set; writes the remove-ads flag only.
  static bool RemoveAds() { return Instance()._removeAds.Value() || Instance()._vip.Value(); }
  static void SetRemoveAds(bool v) { Instance()._removeAds.SetValue(v); }
  static PValue<bool>& RemoveAdsValue() { return Instance()._removeAds; }
  static bool VIP() { return Instance()._vip.Value(); }
  static void SetVIP(bool v) { Instance()._vip.SetValue(v); }
  static PValue<bool>& VIPValue() { return Instance()._vip; }
  static bool UITransparent() { return Instance()._uiTransparent.Value(); }
  static void SetUITransparent(bool v) { Instance()._uiTransparent.SetValue(v); }
  static PValue<bool>& UITransparentValue() { return Instance()._uiTransparent; }

  // ---- times
  static DateTime GameFirstOpenTime() { return DateTime::FromTicks(Instance()._gameFirstOpenTime.Value()); }
  static DateTime ShopDailyRewardTime() { return DateTime::FromTicks(Instance()._shopDailyRewardTime.Value()); }
  static void SetShopDailyRewardTime(DateTime t) { Instance()._shopDailyRewardTime.SetValue(t.Ticks()); }
  static PValue<int64_t>& ShopDailyRewardTimeValue() { return Instance()._shopDailyRewardTime; }
  static DateTime GiftRefreshTime() { return DateTime::FromTicks(Instance()._giftRefreshTime.Value()); }
  static void SetGiftRefreshTime(DateTime t) { Instance()._giftRefreshTime.SetValue(t.Ticks()); }
  static PValue<int64_t>& GiftRefreshTimeValue() { return Instance()._giftRefreshTime; }
  static DateTime RateLastTime() { return DateTime::FromTicks(Instance()._rateLastTime.Value()); }
  static void SetRateLastTime(DateTime t) { Instance()._rateLastTime.SetValue(t.Ticks()); }
  static DateTime LuckySpinTime() { return DateTime::FromTicks(Instance()._luckySpinTime.Value()); }
  static void SetLuckySpinTime(DateTime t) { Instance()._luckySpinTime.SetValue(t.Ticks()); }
  static PValue<int64_t>& LuckySpinTimeValue() { return Instance()._luckySpinTime; }

  // ---- skins
  // The skin worn in the next run, possibly one on trial.
  static const SkinEquip& SkinCurrent() { return Instance()._skinCurrent; }
  // Wearing an owned skin also makes it the one to return to after a won run.
  static void SetSkinCurrent(const SkinEquip& skin);
  static const SkinEquip& SkinLast() { return Instance()._skinLast; }
  // The skins on the lucky-spin wheel, changed in place by the wheel.
  static std::vector<SkinEquip>& LuckySpinSkins() { return Instance()._luckySpinSkins; }

  // ---- records: reading an absent key creates and stores a default record
  static DataLevel& GetLevelData(int levelIndex, bool challenge);
  static UIChallengeMilestonePrizeData& GetLevelChallengePrize(int index);
  static DataGift& GetGiftData(int index);
  // Throws std::invalid_argument for a value outside SkinType.
  static SkinData& GetSkinData(SkinType type, int id);
  static SkinData& GetSkinData(const SkinEquip& skin) { return GetSkinData(skin.Type(), skin.ID()); }

  void Fields(Engine::FieldVisitor& v) override;

 protected:
  void Init() override;
  void Validate() override;

 private:
  // Ticks of 0 for these three mean "not set yet": Init stamps them on the first launch.
  PValue<int64_t> _gameFirstOpenTime{0};
  int _gameOpenTimeCount = 0;
  int _levelIndex = 0;
  bool _levelChallenge = false;
  int _levelCheckpointIndex = 0;
  float _levelCheckpointTime = 0.0f;
  int _levelReviveCount = 0;
  std::map<int, DataLevel> _levelDatas;
  std::map<int, DataLevel> _levelChallengeDatas;
  std::map<int, UIChallengeMilestonePrizeData> _levelChallengePrizes;
  PValue<bool> _settingsVibration{true};
  PValue<bool> _settingsGhost{true};
  PValue<int> _resourceCoin{0};
  PValue<bool> _removeAds{false};
  PValue<bool> _vip{false};
  SkinEquip _skinCurrent{SkinType::Premium, 0};
  SkinEquip _skinLast{SkinType::Premium, 0};
  std::map<int, SkinData> _skinPremium;
  std::map<int, SkinData> _skinRescue;
  std::map<int, SkinData> _skinCoin;
  PValue<int64_t> _shopDailyRewardTime{0};
  std::map<int, DataGift> _gifts;
  PValue<int64_t> _giftRefreshTime{0};
  bool _giftRefreshFree = false;
  PValue<bool> _uiTransparent{false};
  bool _rateDone = false;
  int _rateCount = 0;
  PValue<int64_t> _rateLastTime{0};
  bool _tutorialDone = false;
  PValue<int64_t> _luckySpinTime{0};
  std::vector<SkinEquip> _luckySpinSkins;
  int _luckyChestCount = 0;
};

}  // namespace Game
