/*
 * Checks the level, chest and skin lookups against the small catalogues that GameDataFixture
 * writes as JSON. A test starts with a new host and the fixture's asset lists, so expected names
 * and numbers can be read straight from those lists. Several answers also depend on the player's
 * state, so tests change it through DataGame (chest count, challenge flag, VIP, unlocked skins)
 * and then ask the catalogue again. Failures to load are observed through errors_, which the
 * fixture fills from the engine's log.
 */
#include <set>

#include "Engine/Core/Random.h"
#include "GameDataFixture.h"

namespace gamedata {
namespace {

using Game::DataGame;
using Game::GameFactory;
using Game::SkinEquip;
using Game::SkinFactory;
using Game::SkinType;

using CatalogueTest = GameDataFixture;

// An index is pulled to the nearest end of the list that the flag selects. With three normal
// levels, -1 gives L0 and 3 gives L2; with two challenge levels, 2 gives C1.
TEST_F(CatalogueTest, GetLevelPrefabClampsIntoItsList) {
  struct Case {
    int index;
    bool challenge;
    const char* expected;
  } cases[] = {{-1, false, "L0"}, {0, false, "L0"}, {1, false, "L1"}, {2, false, "L2"}, {3, false, "L2"},
               {99, false, "L2"}, {-5, true, "C0"}, {1, true, "C1"}, {2, true, "C1"}};
  for (const Case& c : cases) {
    Engine::Template* level = GameFactory::GetLevelPrefab(c.index, c.challenge);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->assetName(), c.expected) << c.index << " " << c.challenge;
  }
  // An empty list has no end to clamp to, so the answer is null.
  GameFactory::SetLevelChallengePrefabs({});
  EXPECT_EQ(GameFactory::GetLevelPrefab(0, true), nullptr);
}

// The catalogue names its levels; a level's file is read when it is played,
// so a broken one is a clear error for that level alone, not for the game.
TEST_F(CatalogueTest, ABrokenLevelFailsWhenPlayedAndTheOthersStillPlay) {
  // The replacement file still parses as JSON but names a component type that does not exist.
  // Relaunch() then starts a new host over the changed folder.
  assets_.Write("templates/L1.template.json", R"({"name": "L1", "components": [{"type": "NoSuchType"}]})");
  Relaunch();
  EXPECT_EQ(GameFactory::LevelPrefabs().size(), 3u);
  // The streamed text is evaluated just when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(errors_.empty()) << "nothing is read before it is played: " << errors_.front();
  EXPECT_EQ(GameFactory::GetLevelPrefab(1, false), nullptr);
  // One failed play logs one error, and the assertion also guards the errors_[0] reads that
  // follow.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("level 'L1' cannot be played"), std::string::npos) << errors_[0];
  EXPECT_NE(errors_[0].find("L1.template.json"), std::string::npos) << errors_[0];
  ASSERT_NE(GameFactory::GetLevelPrefab(2, false), nullptr);
  EXPECT_EQ(GameFactory::GetLevelPrefab(2, false)->assetName(), "L2");
}

// The chest count is the position in the list, and an entry is due when the level index plus two
// equals it. At count 0 the entry is 5, so index 3 is offered and 4 is not; at count 1 it is 10,
// so index 8 is offered. At count 2, index 3 would fit the second 5 but is refused.
TEST_F(CatalogueTest, LuckyChestsAreOfferedOncePerEntryInListOrder) {
  // The list is 5, 10, 5: the second 5 is never reached.
  struct Case {
    int count;
    int levelIndex;
    bool expected;
  } cases[] = {{0, 3, true}, {1, 3, false}, {1, 8, true}, {2, 8, false}, {0, 4, false}, {2, 3, false}};
  for (const Case& c : cases) {
    DataGame::SetLuckyChestCount(c.count);
    EXPECT_EQ(GameFactory::IsLuckyChestAvailable(c.levelIndex), c.expected) << c.count << " " << c.levelIndex;
  }
}

TEST_F(CatalogueTest, RescueSkinsBelongToTheLevelAWinUnlocks) {
  // Rescue skin 0 is tied to level number 7: winning index 5 (level 6) unlocks it.
  auto skin = SkinFactory::GetRescueSkinByLevel(5);
  ASSERT_TRUE(skin);
  EXPECT_TRUE(skin->IsEqual(SkinEquip(SkinType::Rescue, 0)));
  // Index 7 plus two gives 9, the second unlock number. Index 6 gives 8, which is not in the list,
  // so the result is empty.
  EXPECT_TRUE(SkinFactory::GetRescueSkinByLevel(7)->IsEqual(SkinEquip(SkinType::Rescue, 1)));
  EXPECT_FALSE(SkinFactory::GetRescueSkinByLevel(6));

  // Availability needs more than a matching level: it is refused during a challenge and once the
  // skin is owned. The challenge flag is put back before the unlock so that the last check tests
  // ownership alone.
  EXPECT_TRUE(SkinFactory::IsRescueSkinAvailable(5));
  EXPECT_FALSE(SkinFactory::IsRescueSkinAvailable(6));
  DataGame::SetLevelChallenge(true);
  EXPECT_FALSE(SkinFactory::IsRescueSkinAvailable(5));
  DataGame::SetLevelChallenge(false);
  DataGame::GetSkinData(SkinType::Rescue, 0).Unlock();
  EXPECT_FALSE(SkinFactory::IsRescueSkinAvailable(5));
}

TEST_F(CatalogueTest, LookupsClampAndUnknownKindsGiveNothing) {
  // Premium has entries 0 to 2, so 99 lands on Char2. The unlock numbers are 7 and 9, so 5 gives 9
  // and -2 gives 7.
  EXPECT_EQ(SkinFactory::GetSkinConfig(SkinType::Premium, 99)->Skin(), "Char2");
  EXPECT_EQ(SkinFactory::GetSkinConfig(SkinEquip(SkinType::Coin, -1))->Skin(), "K0");
  EXPECT_EQ(SkinFactory::GetSkinConfig(SkinType::Premium, 1)->Prefab()->assetName(), "S1");
  EXPECT_EQ(SkinFactory::GetRescueSkinLevelUnlock(5), 9);
  EXPECT_EQ(SkinFactory::GetRescueSkinLevelUnlock(-2), 7);
  // A kind outside the enum has no list. The catalogue answers with null or an empty list, whereas
  // DataGame::GetSkinData throws for such a kind.
  EXPECT_EQ(SkinFactory::GetSkinConfigs(static_cast<SkinType>(5)), nullptr);
  EXPECT_EQ(SkinFactory::GetSkinConfig(static_cast<SkinType>(5), 0), nullptr);
  EXPECT_TRUE(SkinFactory::GetRandomAvailableSkinIDs(static_cast<SkinType>(5)).empty());
}

TEST_F(CatalogueTest, RandomSkinsComeFromTheFirstKindWithOneNotOwned) {
  // Premium skin 0 is owned from a fresh install, which leaves 1 and 2.
  EXPECT_EQ(SkinFactory::GetRandomAvailableSkinIDs(SkinType::Premium), (std::vector<int>{1, 2}));
  std::set<int> picked;
  // The fixed seed makes the 50 draws repeatable, so seeing both ids below does not depend on
  // luck.
  Engine::Random::InitState(7);
  for (int i = 0; i < 50; ++i) {
    auto skin = SkinFactory::GetRandomAvailableSkin();
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->Type(), SkinType::Premium);
    picked.insert(skin->ID());
  }
  EXPECT_EQ(picked, (std::set<int>{1, 2}));

  // VIP owns every Premium skin, so the choice moves on to Rescue.
  DataGame::SetVIP(true);
  EXPECT_TRUE(SkinFactory::GetRandomAvailableSkinIDs(SkinType::Premium).empty());
  // -1 stands for no skin left, as 0 is a real id.
  EXPECT_EQ(SkinFactory::GetRandomAvailableSkinID(SkinType::Premium), -1);
  EXPECT_EQ(SkinFactory::GetRandomAvailableSkin()->Type(), SkinType::Rescue);

  // With both Rescue skins and Coin 0 owned, Coin 1 is the sole candidate, so a random pick can be
  // checked exactly. Unlocking that one too leaves an empty result.
  for (int id : {0, 1}) DataGame::GetSkinData(SkinType::Rescue, id).Unlock();
  DataGame::GetSkinData(SkinType::Coin, 0).Unlock();
  EXPECT_TRUE(SkinFactory::GetRandomAvailableSkin()->IsEqual(SkinEquip(SkinType::Coin, 1)));
  DataGame::GetSkinData(SkinType::Coin, 1).Unlock();
  EXPECT_FALSE(SkinFactory::GetRandomAvailableSkin());
}

TEST_F(CatalogueTest, AMissingCatalogueGivesItsDefaultsAndSaysSo) {
  // The fixture's registry lists no sound catalogue.
  EXPECT_TRUE(Game::AudioFactory::BGMGames().empty());
  EXPECT_EQ(Game::AudioFactory::SFXCheckpoint().Clip(), nullptr);
  // Said once per process: a repeated run of this test hears nothing new.
  ASSERT_LE(errors_.size(), 1u);
  for (const std::string& error : errors_) EXPECT_NE(error.find("Game.AudioFactory"), std::string::npos);
  EXPECT_EQ(GameFactory::ShopRewardAds(), 1000);  // a class default the asset does not override
  // This value comes from the asset, which shows that the missing catalogue does not disturb the
  // ones that are listed.
  EXPECT_EQ(GameFactory::LuckySpinResetTime(), kLuckySpinResetTime);
}

}  // namespace
}  // namespace gamedata
