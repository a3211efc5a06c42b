// After a won run: the next level unlocks and the owned skin returns at once;
// 1.5 s later on real time the run is scored, recorded and paid, and the
// menu opens (through an interstitial attempt when one is due).
#include "Engine/Core/Random.h"
#include "Game/Events/EventGameEnd.h"
#include "Game/Gameplay/GameEndHandler.h"
#include "Game/Gameplay/GameResult.h"
#include "GameplayFixture.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "VantorSdk/RemoteConfig/RemoteConfig.h"

namespace {

using Engine::GameObject;
using Game::DataGame;
using Game::GameResult;
using PFramework::Runtime::StaticBus;

// Every test follows one path: the handler sits in the scene, Win posts EventGameEnd, and the
// outcome is read from the statics GameResult and DataGame, first right after the post and then
// after stepping past the 1.5 s wait.
struct LevelEnd : gameplay::GameplayFixture {
  Game::GameEndHandler* handler = nullptr;

  LevelEnd() {
    handler = GameObject::Create("Handler")->AddComponent<Game::GameEndHandler>();
    // Available is static and outlives a test, so it is cleared here. Otherwise a result left by
    // an earlier test could satisfy the checks that wait for this run's result.
    GameResult::Available = false;
  }
  // The remote config is one shared object that two tests change. Putting back a
  // default-constructed one keeps a changed switch or chance out of later tests.
  ~LevelEnd() override { Vantor::RemoteConfig::CONFIG() = Vantor::RemoteConfig(); }

  // Level thresholds are 30 / 45 / 60 seconds for 3 / 2 / 1 stars.
  void Win(int level, float time, bool challenge = false) {
    // The event carries only won or lost, so level, challenge flag and time must be in place
    // before the post. The handler reacts inside the post: tests check the unlock straight after
    // Win, without a step.
    DataGame::SetLevelIndex(level);
    DataGame::SetLevelChallenge(challenge);
    GameResult::FinishTime = time;
    StaticBus<Game::EventGameEnd>::Post(Game::EventGameEnd(true));
  }
};

TEST_F(LevelEnd, StarsAreStrictlyBelowEachThreshold) {
  struct Case {
    float time;
    int stars;
  };
  // Each threshold is tried just below and exactly on it. 29.99 gives three stars but 30.0 only
  // two, so a time equal to the limit already misses it.
  const Case cases[] = {{29.99f, 3}, {30.0f, 2}, {44.99f, 2}, {45.0f, 1}, {59.99f, 1}, {60.0f, 0}, {300.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    // The limits are passed from the one-star time down to the three-star time: 60, 45, 30.
    EXPECT_EQ(Game::GameEndHandler::StarsFor(c.time, 60, 45, 30), c.stars);
  }
}

TEST_F(LevelEnd, AWinUnlocksAtOnceAndScoresAfterOneAndAHalfSecondsEvenWhilePaused) {
  DataGame::SetSkinCurrent(Game::SkinEquip(Game::SkinType::Coin, 1));  // on trial, not owned
  // With the time scale at zero a wait on scaled time would never end, so a result arriving below
  // proves the delay runs on real time.
  Engine::Time::set_timeScale(0.0f);
  Win(2, 44.99f);
  EXPECT_TRUE(DataGame::GetLevelData(3, false).IsUnlocked());
  EXPECT_TRUE(DataGame::SkinCurrent().IsEqual(DataGame::SkinLast()));
  // 1.4 s and then 1.6 s in total bracket the 1.5 s delay with 0.1 s to spare on either side.
  host().StepSeconds(1.4f);
  EXPECT_FALSE(GameResult::Available);
  host().StepSeconds(0.2f);
  ASSERT_TRUE(GameResult::Available);
  EXPECT_EQ(GameResult::StarCount, 2);
  // Two stars pay 100, and the one-star replay in the next test pays 50.
  EXPECT_EQ(GameResult::CoinReward, 100);
  EXPECT_FALSE(GameResult::IsBestTime) << "a first finish is no new best";
  EXPECT_EQ(DataGame::ResourceCoin(), 100);
  const Game::DataLevel& record = DataGame::GetLevelData(2, false);
  EXPECT_TRUE(record.IsCompleted());
  EXPECT_EQ(record.StarCount(), 2);
  EXPECT_FLOAT_EQ(record.BestTime(), 44.99f);
  // The scene change shows one step after the scoring, so the menu is looked for only now.
  host().Step();
  EXPECT_EQ(ActiveScene(), 1);
}

TEST_F(LevelEnd, AWorseReplayKeepsTheRecordButPaysItsOwnStars) {
  auto& record = DataGame::GetLevelData(4, false);
  record.Complete();
  record.SetStarCount(3);
  record.SetBestTime(25.0f);
  DataGame::SetResourceCoin(10);
  // 50 s lies between 45 and 60, so this run earns one star. The stored three stars and 25 s must
  // survive, while the coins go from 10 to 60 for the single star of this run.
  Win(4, 50.0f);
  host().StepSeconds(1.6f);
  EXPECT_EQ(GameResult::StarCount, 1);
  EXPECT_FALSE(GameResult::IsBestTime);
  EXPECT_EQ(record.StarCount(), 3);
  EXPECT_FLOAT_EQ(record.BestTime(), 25.0f);
  EXPECT_EQ(DataGame::ResourceCoin(), 60);
}

TEST_F(LevelEnd, ABetterTimeIsANewBest) {
  // Only a best time is stored, without marking the level completed: an earlier time is enough for
  // 35.5 against 40 to count as a new best.
  DataGame::GetLevelData(4, false).SetBestTime(40.0f);
  Win(4, 35.5f);
  host().StepSeconds(1.6f);
  EXPECT_TRUE(GameResult::IsBestTime);
  EXPECT_FLOAT_EQ(DataGame::GetLevelData(4, false).BestTime(), 35.5f);
}

TEST_F(LevelEnd, WinningTheLastLevelUnlocksARecordPastTheListAndAChallengeUnlocksNothing) {
  // The unlock goes to index + 1, here kLevels, one past the last real level, and a record must be
  // available there too.
  Win(kLevels - 1, 40.0f);
  EXPECT_TRUE(DataGame::GetLevelData(kLevels, false).IsUnlocked());
  host().StepSeconds(1.6f);

  // Loading a scene removes the handler made by the constructor, so the second win needs a new one
  // to hear it.
  host().LoadScene(2);
  handler = GameObject::Create("Handler")->AddComponent<Game::GameEndHandler>();
  Win(0, 22.0f, true);
  EXPECT_FALSE(DataGame::GetLevelData(1, false).IsUnlocked());
  host().StepSeconds(1.6f);
  EXPECT_EQ(GameResult::StarCount, 2) << "challenge thresholds 20 / 25 / 30 (the normal ones would give 3)";
  EXPECT_TRUE(DataGame::GetLevelData(0, true).IsCompleted());
}

TEST_F(LevelEnd, ALossOrALeftSceneRecordsNothing) {
  StaticBus<Game::EventGameEnd>::Post(Game::EventGameEnd(false));
  // 2 s is well past the delay, so scoring that had wrongly been started by a loss would have
  // shown by now.
  host().StepSeconds(2.0f);
  EXPECT_FALSE(GameResult::Available);
  EXPECT_FALSE(DataGame::GetLevelData(1, false).IsUnlocked());

  Win(0, 20.0f);
  EXPECT_TRUE(DataGame::GetLevelData(1, false).IsUnlocked()) << "the unlock happens at once";
  // The pending scoring must go with the scene: no result, coins or completion may follow. The
  // unlock stays, because it was written during the post.
  host().LoadScene(1);  // left within the 1.5 s
  host().StepSeconds(2.0f);
  EXPECT_FALSE(GameResult::Available);
  EXPECT_EQ(DataGame::ResourceCoin(), 0);
  EXPECT_FALSE(DataGame::GetLevelData(0, false).IsCompleted());
}

TEST_F(LevelEnd, TheInterstitialIsAttemptedUnlessSwitchedOffOrARescueSkinIsOffered) {
  struct Case {
    const char* name;
    bool cheatInter;
    int level;
    bool adShowed;
  };
  // In the last row the switch is on, so only the rescue offer can hold the ad back.
  const Case cases[] = {
      {"defaults: always attempted", true, 0, true},
      {"switched off remotely", false, 0, false},
      {"a rescue skin is on offer for this level", true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case ended in the menu, so each one goes back to the game scene and gets its
    // own handler.
    host().LoadScene(2);
    handler = GameObject::Create("Handler")->AddComponent<Game::GameEndHandler>();
    // Written for every case, so that the false of the second row does not carry over into the
    // third.
    Vantor::RemoteConfig::CONFIG().adsCheatInter = c.cheatInter;
    Win(c.level, 40.0f);
    host().StepSeconds(1.6f);
    EXPECT_EQ(GameResult::AdShowed, c.adShowed);
    host().Step();
    EXPECT_EQ(ActiveScene(), 1) << "the menu opens either way";
  }
}

TEST_F(LevelEnd, AFinishWithoutStarsPaysNothingButStillCounts) {
  DataGame::SetResourceCoin(30);
  // 75 s is beyond the 60 s limit, giving zero stars. The 30 coins stay as they are, yet the level
  // is completed: completion does not depend on stars.
  Win(3, 75.0f);  // past the one-star time
  host().StepSeconds(1.6f);
  ASSERT_TRUE(GameResult::Available);
  EXPECT_EQ(GameResult::StarCount, 0);
  EXPECT_EQ(GameResult::CoinReward, 0);
  EXPECT_EQ(DataGame::ResourceCoin(), 30);
  EXPECT_TRUE(DataGame::GetLevelData(3, false).IsCompleted());
}

// A seed whose first draw from 0 to 100 is `wanted`, so a test can set the
// interstitial's roll (the game draws nothing else on the way to it).
uint64_t SeedRolling(int wanted) {
  // The search has no upper limit and ends only on a match, so `wanted` must lie within 0 to 100.
  for (uint64_t seed = 1;; ++seed) {
    Engine::Random::InitState(seed);
    if (Engine::Random::Range(0, 101) == wanted) return seed;
  }
}

TEST_F(LevelEnd, TheInterstitialChanceIncludesItsBoundaryAndTheTopRoll) {
  struct Case {
    int roll, chance;
    bool shown;
  };
  // The ad shows when the roll is at most the chance: 50 against 50 shows, 51 does not. With a
  // chance of 0, a roll of 0 still shows it.
  for (const Case& c : std::vector<Case>{{100, 100, true}, {100, 99, false}, {0, 0, true}, {50, 50, true}, {51, 50, false}}) {
    SCOPED_TRACE(testing::Message() << "roll " << c.roll << ", chance " << c.chance);
    host().LoadScene(2);
    handler = GameObject::Create("Handler")->AddComponent<Game::GameEndHandler>();
    Vantor::RemoteConfig::CONFIG().levelFinishShowInterChance = c.chance;
    // SeedRolling has already used up the draw it tested, so the generator is seeded again to make
    // the handler's roll that same first draw. This comes after the scene load, so nothing drawn
    // there can shift it.
    Engine::Random::InitState(SeedRolling(c.roll));
    Win(0, 40.0f);
    host().StepSeconds(1.6f);
    EXPECT_EQ(GameResult::AdShowed, c.shown);
  }
}

}  // namespace
