/*
 * Checks how the player's data is created, changed, saved and read back. Relaunch() plays a new
 * start of the game: the old host quits, which saves, the block in memory is dropped and a new
 * host starts on the same folder. Tests that plant their own file call Unload() before writing it,
 * so that the next access to DataGame has to load from disk. SavedDocument() looks from the other
 * side, saving the current state and decoding the file so that single fields can be examined.
 */
#include "Game/Data/DataGame.h"

#include <fstream>
#include <limits>

#include "Engine/Core/Application.h"
#include "GameDataFixture.h"
#include "Engine/Platform/DurableFile.h"
#include "PFramework/Runtime/Data/PDataHelper.h"

namespace gamedata {
namespace {

using Engine::DateTime;
using Engine::Json;
using Game::DataGame;
using Game::SkinEquip;
using Game::SkinType;
using PFramework::Runtime::PDataHelper;

// Saving first makes the result match what is in memory at the time of the call. Calling it
// therefore also overwrites the file on disk.
Json SavedDocument() {
  DataGame::Save();
  std::string error;
  auto bytes = Engine::DurableFile::Read(PDataHelper::PathOf("Game.DataGame"));
  return PDataHelper::Decode(bytes.bytes, error).value();
}

std::filesystem::path File() { return PDataHelper::PathOf("Game.DataGame"); }

void WriteFile(const std::vector<uint8_t>& bytes) {
  // A test may write before anything has been saved, when the folder need not exist yet.
  std::filesystem::create_directories(File().parent_path());
  // Truncating matters when a shorter document follows a longer one, as no old bytes may stay at
  // the end. The temporary stream closes with the statement, so the file is complete before
  // DataGame reads it.
  std::ofstream(File(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Positive for a time in the past. Callers compare it with a few seconds of tolerance because the
// clock moves on between the stamp and the check.
double SecondsAgo(DateTime t) { return DateTime::UtcNow().SecondsSince(t); }

using DataGameTest = GameDataFixture;

// Nothing is set beforehand: the first access creates the block, unlocks level 0 and Premium skin
// 0, and counts this launch as the first.
TEST_F(DataGameTest, AFreshInstall) {
  EXPECT_EQ(DataGame::ResourceCoin(), 0);
  EXPECT_TRUE(DataGame::SettingsVibration());
  EXPECT_EQ(DataGame::GameOpenTimeCount(), 1);
  EXPECT_TRUE(DataGame::GetLevelData(0, false).IsUnlocked());
  EXPECT_FALSE(DataGame::GetLevelData(1, false).IsUnlocked());
  EXPECT_TRUE(DataGame::SkinCurrent().IsEqual(SkinEquip(SkinType::Premium, 0)));
  EXPECT_TRUE(DataGame::SkinLast().IsEqual(SkinEquip(SkinType::Premium, 0)));
  EXPECT_TRUE(DataGame::GetSkinData(SkinType::Premium, 0).IsUnlocked());
  EXPECT_FALSE(DataGame::GetSkinData(SkinType::Premium, 1).IsUnlocked());
  // The first free spin is due at once; gifts and the shop's coins have never been taken.
  EXPECT_NEAR(SecondsAgo(DataGame::LuckySpinTime()), kLuckySpinResetTime, 5.0);
  EXPECT_NEAR(SecondsAgo(DataGame::GameFirstOpenTime()), 0.0, 5.0);
  EXPECT_NEAR(SecondsAgo(DataGame::RateLastTime()), 0.0, 5.0);
  EXPECT_EQ(DataGame::GiftRefreshTime().Ticks(), 0);
  EXPECT_EQ(DataGame::ShopDailyRewardTime().Ticks(), 0);
  EXPECT_FALSE(DataGame::TutorialDone());
  EXPECT_TRUE(DataGame::LuckySpinSkins().empty());
}

TEST_F(DataGameTest, ASecondLaunchOnlyCountsTheLaunch) {
  DataGame::SetResourceCoin(250);
  DataGame::GetLevelData(1, false).Complete();
  Json first = SavedDocument();

  Relaunch();

  Json second = SavedDocument();
  EXPECT_EQ(second["_gameOpenTimeCount"], 2);
  // The launch counter is the one field allowed to differ. Copying the old count over the new one
  // lets the whole documents be compared, so a change in another field shows up too.
  second["_gameOpenTimeCount"] = first["_gameOpenTimeCount"];
  EXPECT_EQ(second, first);
}

TEST_F(DataGameTest, QuittingSavesAndTheNextLaunchReadsItBack) {
  DataGame::SetLevelIndex(2);
  // 12.5 has an exact binary form, so the value read back can be compared without a tolerance.
  DataGame::SetLevelCheckpointTime(12.5f);
  DataGame::GetGiftData(3).SetAdsCount(2);
  DataGame::GetLevelChallengePrize(1).Claim();
  // The accessor returns the stored list itself, so adding to it changes what the quit will save.
  DataGame::LuckySpinSkins().push_back(SkinEquip(SkinType::Coin, 1));
  DataGame::SetGiftRefreshTime(DateTime::FromTicks(638'400'000'000'000'000));

  Relaunch();  // the quit notification saves

  EXPECT_EQ(DataGame::LevelIndex(), 2);
  EXPECT_EQ(DataGame::LevelCheckpointTime(), 12.5f);
  EXPECT_EQ(DataGame::GetGiftData(3).AdsCount(), 2);
  EXPECT_TRUE(DataGame::GetLevelChallengePrize(1).IsClaimed());
  ASSERT_EQ(DataGame::LuckySpinSkins().size(), 1u);
  EXPECT_TRUE(DataGame::LuckySpinSkins()[0].IsEqual(SkinEquip(SkinType::Coin, 1)));
  EXPECT_EQ(DataGame::GiftRefreshTime().Ticks(), 638'400'000'000'000'000);
}

TEST_F(DataGameTest, AFileFromAnOlderVersionKeepsWhatItHasAndDefaultsTheRest) {
  // Without this the block already in memory would keep answering and the planted file would not
  // be read.
  DataGame::Unload();
  const int64_t firstOpen = 637'000'000'000'000'000;
  // Format 1: the bare document, without the header and check of today's files.
  WriteFile(Json::to_cbor(Json{{"_gameFirstOpenTime", firstOpen},
                               {"_gameOpenTimeCount", 6},
                               {"_resourceCoin", 120},
                               {"_levelDatas", {{"3", {{"_unlocked", true}}}}}}));

  EXPECT_EQ(DataGame::ResourceCoin(), 120);
  // The file says 6, and loading it counts the present launch, giving 7.
  EXPECT_EQ(DataGame::GameOpenTimeCount(), 7);
  // A stamp found in the file is kept. The spin time, which the file lacks, gets the same value as
  // on a fresh install.
  EXPECT_EQ(DataGame::GameFirstOpenTime().Ticks(), firstOpen);
  EXPECT_TRUE(DataGame::GetLevelData(3, false).IsUnlocked());
  // The file mentions level 3 alone, yet level 0 must still come out unlocked.
  EXPECT_TRUE(DataGame::GetLevelData(0, false).IsUnlocked());
  EXPECT_TRUE(DataGame::SettingsVibration());
  EXPECT_NEAR(SecondsAgo(DataGame::LuckySpinTime()), kLuckySpinResetTime, 5.0);
  EXPECT_TRUE(DataGame::GetSkinData(SkinType::Premium, 0).IsUnlocked());
  // The next save writes it in today's form.
  DataGame::Save();
  int version = 0;
  std::string error;
  // Decode() reports the format through its last argument, so the check is on the file's own
  // header and not on how the data looks.
  ASSERT_TRUE(PDataHelper::Decode(Engine::DurableFile::Read(File()).bytes, error, &version)) << error;
  EXPECT_EQ(version, PDataHelper::kFormatVersion);
}

// Each document holds one bad value and nothing else. After loading it, the test looks for one
// warning naming that value, then checks the whole set of fields, so a repair that disturbs a
// neighbour fails as well.
TEST_F(DataGameTest, ValuesOutOfRangeGoBackToTheirDefaultsWithAWarning) {
  DataGame::Unload();
  // A stamp 400 days ahead is refused. The shop reward time then falls back to zero ticks, which
  // means never taken.
  const int64_t farFuture = DateTime::UtcNow().AddSeconds(400.0 * 86400).Ticks();
  struct Case {
    const char* field;  // as the warning names it
    Json document;
  };
  const Case cases[] = {
      {"_skinCurrent", {{"_skinCurrent", {{"_type", 7}, {"_id", 2}}}}},
      {"_skinLast", {{"_skinLast", {{"_type", 1}, {"_id", -4}}}}},
      {"_resourceCoin", {{"_resourceCoin", -50}}},
      {"_levelIndex", {{"_levelIndex", -1}}},
      {"_levelCheckpointTime", {{"_levelCheckpointTime", -3.0}}},
      {"_levelDatas[2]._starCount", {{"_levelDatas", {{"2", {{"_starCount", 9}}}}}}},
      {"_levelDatas[2]._bestTime", {{"_levelDatas", {{"2", {{"_bestTime", -1.5}}}}}}},
      {"_levelChallengeDatas has the key -3", {{"_levelChallengeDatas", {{"-3", {{"_unlocked", true}}}}}}},
      {"_gifts[1]._type", {{"_gifts", {{"1", {{"_type", 1}}}}}}},
      {"_gifts[1]._adsCount", {{"_gifts", {{"1", {{"_adsCount", -2}}}}}}},
      {"_shopDailyRewardTime", {{"_shopDailyRewardTime", farFuture}}},
      {"_gameFirstOpenTime", {{"_gameFirstOpenTime", -5}}},
      {"_luckySpinSkins holds", {{"_luckySpinSkins", Json::array({{{"_type", 9}, {"_id", 0}}})}}},
      {"_luckyChestCount", {{"_luckyChestCount", -1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    WriteFile(Json::to_cbor(c.document));
    // Drops what the case before logged, so that the count below belongs to this file alone.
    warnings_.clear();
    DataGame::Instance();  // loads and checks the file

    // Exactly one warning also means that fields merely absent from the document take their
    // defaults silently.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find(c.field), std::string::npos) << warnings_[0];
    EXPECT_TRUE(DataGame::SkinCurrent().IsEqual(SkinEquip(SkinType::Premium, 0)));
    EXPECT_TRUE(DataGame::SkinLast().IsEqual(SkinEquip(SkinType::Premium, 0)));
    EXPECT_EQ(DataGame::ResourceCoin(), 0);
    EXPECT_EQ(DataGame::LevelIndex(), 0);
    EXPECT_EQ(DataGame::LevelCheckpointTime(), 0.0f);
    EXPECT_EQ(DataGame::GetLevelData(2, false).StarCount(), 0);
    EXPECT_EQ(DataGame::GetLevelData(2, false).BestTime(), 0.0f);
    // Reading a record that does not exist creates one, so this sees a new locked record and not
    // the unlocked one from the file.
    EXPECT_FALSE(DataGame::GetLevelData(-3, true).IsUnlocked());
    EXPECT_EQ(DataGame::GetGiftData(1).Type(), 0);
    EXPECT_EQ(DataGame::GetGiftData(1).AdsCount(), 0);
    EXPECT_EQ(DataGame::ShopDailyRewardTime().Ticks(), 0);
    EXPECT_LT(SecondsAgo(DataGame::GameFirstOpenTime()), 5.0);  // stamped afresh
    EXPECT_TRUE(DataGame::LuckySpinSkins().empty());
    EXPECT_EQ(DataGame::LuckyChestCount(), 0);
    // The next case writes a new file, which is read only if no block is left in memory.
    DataGame::Unload();
  }
}

TEST_F(DataGameTest, CountersStopAtTheEndsOfTheirRange) {
  constexpr int kMost = std::numeric_limits<int>::max();
  DataGame::SetResourceCoin(kMost - 5);
  // The plain sum would pass the largest int by 95, so the total stops at the limit. Taking that
  // limit away again then gives exactly 0.
  DataGame::AddResourceCoin(100);  // a win's reward on a full purse
  EXPECT_EQ(DataGame::ResourceCoin(), kMost);
  DataGame::AddResourceCoin(-kMost);
  EXPECT_EQ(DataGame::ResourceCoin(), 0);

  // The relaunch would add one to a counter that is already full, so the count must stay where it
  // is and not wrap to a negative number.
  DataGame::SetGameOpenTimeCount(kMost);
  Relaunch();
  EXPECT_EQ(DataGame::GameOpenTimeCount(), kMost);
}

TEST_F(DataGameTest, PremiumSkinsAddedLaterAreFlaggedAtTheNextLaunch) {
  DataGame::SetVIP(true);
  EXPECT_TRUE(DataGame::GetSkinData(SkinType::Premium, 2).IsUnlocked());
  // The catalogue has three Premium skins, so VIP flags ids 0 to 2 and id 3 stays locked.
  EXPECT_FALSE(DataGame::GetSkinData(SkinType::Premium, 3).IsUnlocked());

  // The file now lists four skins. VIP was saved by the quit, so the new launch has to extend the
  // unlock to id 3 by itself.
  WriteSkins(4);
  Relaunch();

  EXPECT_TRUE(DataGame::GetSkinData(SkinType::Premium, 3).IsUnlocked());
  DataGame::SetVIP(false);
  // Ending VIP takes back the skins it granted, while skin 0, owned from the start, stays.
  EXPECT_FALSE(DataGame::GetSkinData(SkinType::Premium, 3).IsUnlocked());
  EXPECT_TRUE(DataGame::GetSkinData(SkinType::Premium, 0).IsUnlocked());
}

TEST_F(DataGameTest, WearingASkinUpdatesTheLastOwnedOneOnlyWhenOwned) {
  // The address is kept to show later that the object behind SkinCurrent() stays the same, so
  // references held elsewhere remain valid.
  const SkinEquip* current = &DataGame::SkinCurrent();
  const SkinEquip trial(SkinType::Coin, 1);

  // A skin that is not owned can be worn, but the last owned one is left alone, so there is still
  // something to go back to. After the unlock, the same call moves both.
  DataGame::SetSkinCurrent(trial);
  EXPECT_TRUE(DataGame::SkinCurrent().IsEqual(trial));
  EXPECT_TRUE(DataGame::SkinLast().IsEqual(SkinEquip(SkinType::Premium, 0)));

  DataGame::GetSkinData(trial).Unlock();
  DataGame::SetSkinCurrent(trial);
  EXPECT_TRUE(DataGame::SkinLast().IsEqual(trial));
  EXPECT_EQ(&DataGame::SkinCurrent(), current);  // overwritten, never replaced

  // A premium skin owned through VIP counts as owned.
  DataGame::SetVIP(true);
  DataGame::SetSkinCurrent(SkinEquip(SkinType::Premium, 2));
  EXPECT_TRUE(DataGame::SkinLast().IsEqual(SkinEquip(SkinType::Premium, 2)));
}

TEST_F(DataGameTest, RemoveAdsReadsEitherFlagAndWritesOnlyItsOwn) {
  struct Case {
    bool removeAds, vip, expected;
  } cases[] = {{false, false, false}, {true, false, true}, {false, true, true}, {true, true, true}};
  for (const Case& c : cases) {
    DataGame::SetRemoveAds(c.removeAds);
    DataGame::SetVIP(c.vip);
    // The getter combines both flags: ads are gone if either is set.
    EXPECT_EQ(DataGame::RemoveAds(), c.expected) << c.removeAds << c.vip;
  }
  int vipEvents = 0;
  auto count = [&](bool) { ++vipEvents; };
  DataGame::VIPValue().OnValueChanged.Add(count);
  // The last case left both flags true. Clearing the ads flag must neither end VIP nor raise its
  // event.
  DataGame::SetRemoveAds(false);
  EXPECT_TRUE(DataGame::VIP());
  EXPECT_EQ(vipEvents, 0);
}

TEST_F(DataGameTest, ObservableValuesRaiseTheirEventsOnRealChanges) {
  std::vector<int> coins;
  auto listener = [&](int v) { coins.push_back(v); };
  DataGame::ResourceCoinValue().OnValueChanged.Add(listener);
  // A fresh purse already holds 0, so this raises nothing, and neither does the second 40. One
  // event is left, carrying 40.
  DataGame::SetResourceCoin(0);
  DataGame::SetResourceCoin(40);
  DataGame::SetResourceCoin(40);
  EXPECT_EQ(coins, std::vector<int>{40});

  int64_t heardTicks = 0;
  auto timeListener = [&](int64_t t) { heardTicks = t; };
  // The observable holds the raw ticks, so listeners receive an int64_t while the getter and
  // setter work with DateTime.
  DataGame::LuckySpinTimeValue().OnValueChanged.Add(timeListener);
  const DateTime now = DateTime::UtcNow();
  DataGame::SetLuckySpinTime(now);
  EXPECT_EQ(heardTicks, now.Ticks());
  EXPECT_EQ(DataGame::LuckySpinTime(), now);
}

TEST_F(DataGameTest, ReadingARecordCreatesAndStoresIt) {
  DataGame::GetLevelData(5, false);
  // Normal and challenge levels with the same index are separate records, so key 2 must appear in
  // the challenge map and not in the normal one.
  DataGame::GetLevelData(2, true).SetStarCount(2);
  DataGame::GetGiftData(4);
  DataGame::GetSkinData(SkinType::Rescue, 1);
  Json saved = SavedDocument();
  EXPECT_TRUE(saved["_levelDatas"].contains("5"));
  EXPECT_FALSE(saved["_levelDatas"].contains("2"));
  EXPECT_EQ(saved["_levelChallengeDatas"]["2"]["_starCount"], 2);
  EXPECT_TRUE(saved["_gifts"].contains("4"));
  EXPECT_TRUE(saved["_skinRescue"].contains("1"));

  EXPECT_THROW(DataGame::GetSkinData(static_cast<SkinType>(3), 0), std::invalid_argument);
}

// Works on a bare record, without a host or a saved file. A best time of 0 means none yet, which
// is why the first 40 is accepted although it is larger. Next, 1 star in 45 changes nothing, 3
// stars in 38.5 improve both, and 0 stars in 60 again change nothing.
TEST(DataLevelTest, StarsOnlyRiseAndTheBestTimeOnlyFalls) {
  Game::DataLevel level;
  struct Step {
    int stars;
    float time;
    int expectedStars;
    float expectedTime;
  } steps[] = {{2, 40.0f, 2, 40.0f}, {1, 45.0f, 2, 40.0f}, {3, 38.5f, 3, 38.5f}, {0, 60.0f, 3, 38.5f}};
  for (const Step& s : steps) {
    level.SetStarCount(s.stars);
    level.SetBestTime(s.time);
    EXPECT_EQ(level.StarCount(), s.expectedStars);
    EXPECT_EQ(level.BestTime(), s.expectedTime);
  }
  level.Complete();
  EXPECT_TRUE(level.IsUnlocked());
  EXPECT_TRUE(level.IsCompleted());
}

TEST(SkinEquipTest, TextAndEquality) {
  EXPECT_EQ(SkinEquip(SkinType::Premium, 3).ToString(), "Premium - 3");
  EXPECT_EQ(SkinEquip(SkinType::Coin, 0).ToString(), "Coin - 0");
  // Kind and id must both agree; the two cases after this differ in one of them each.
  EXPECT_TRUE(SkinEquip(SkinType::Rescue, 1).IsEqual(SkinEquip(SkinType::Rescue, 1)));
  EXPECT_FALSE(SkinEquip(SkinType::Rescue, 1).IsEqual(SkinEquip(SkinType::Coin, 1)));
  EXPECT_FALSE(SkinEquip(SkinType::Rescue, 1).IsEqual(SkinEquip(SkinType::Rescue, 0)));
}

}  // namespace
}  // namespace gamedata
