// The rating prompt: at most twice in the game's life, from the fourth
// game-scene load of a process, never on the first five levels, after the
// remote delays since the first launch and since the last prompt.
#include "Engine/Platform/DateTime.h"
#include "Game/Gameplay/GameMaster.h"
#include "Game/Gameplay/GameStart.h"
#include "GameplayFixture.h"
#include "PFramework/Runtime/Audio/AudioScript.h"
#include "PFramework/Runtime/Audio/BGMManager.h"
#include "PFramework/Runtime/Audio/Haptics.h"
#include "VantorSdk/Ads/VantorAdsSdk.h"
#include "VantorSdk/RemoteConfig/RemoteConfig.h"

namespace {

using Engine::DateTime;
using Engine::GameObject;
using Game::DataGame;
using Game::GameStart;

// Checks when the rating prompt may appear and how the game master passes stored settings on to
// adverts, vibration and music. The tests set up stored player data and remote config, then ask
// GameStart or step a frame. The play count belongs to the process and carries over from test to
// test, so PlayUntil tops it up instead of assuming a start at zero. The remote config is static
// as well, and the tests that change it put the defaults back.
constexpr double kHour = 3600.0;

struct GameStartTest : gameplay::GameplayFixture {
  // Game-scene loads until this process has seen at least `plays`.
  static void PlayUntil(int plays) {
    // Adding the component is what raises the count. Each object is destroyed before another frame
    // runs, so these plays leave nothing behind in the scene. If earlier tests have already
    // reached the number, the loop does nothing.
    while (GameStart::GamePlayCount() < plays) {
      Engine::Object::DestroyImmediate(GameObject::Create("GameStart")->AddComponent<GameStart>()->gameObject());
    }
  }
};

TEST_F(GameStartTest, EveryGameSceneLoadCountsAsAPlay) {
  // Compared with the earlier value because the count depends on which tests ran before.
  const int before = GameStart::GamePlayCount();
  GameObject::Create("GameStart")->AddComponent<GameStart>();
  EXPECT_EQ(GameStart::GamePlayCount(), before + 1);
}

TEST_F(GameStartTest, RatePromptConditions) {
  PlayUntil(4);
  const DateTime now = DateTime::UtcNow();
  // This data block was first opened moments ago.
  struct Case {
    const char* name;
    bool rateDone;
    int rateCount;
    int levelIndex;
    // In seconds, so 1800 is half an hour. It holds back only the first prompt: the 49-hour row
    // passes with 1800 although the first launch was moments ago.
    float ratingTimeStart;
    // Matters only once a prompt has been shown: the first row expects a prompt although its last
    // one is stamped as just now. The 47 and 49 hour rows bracket the delay between prompts.
    double lastPromptHoursAgo;
    bool available;
  };
  const Case cases[] = {
      {"first prompt once the start delay has passed", false, 0, 5, 0.0f, 0, true},
      {"first prompt before the default half hour", false, 0, 5, 1800.0f, 0, false},
      {"the first five levels never", false, 0, 4, 0.0f, 0, false},
      {"second prompt after 49 hours", false, 1, 7, 1800.0f, 49, true},
      {"second prompt after 47 hours", false, 1, 7, 1800.0f, 47, false},
      {"never a third", false, 2, 7, 0.0f, 100, false},
      {"never once rated", true, 0, 7, 0.0f, 100, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataGame::SetRateDone(c.rateDone);
    DataGame::SetRateCount(c.rateCount);
    DataGame::SetLevelIndex(c.levelIndex);
    DataGame::SetRateLastTime(now.AddSeconds(-c.lastPromptHoursAgo * kHour));
    Vantor::RemoteConfig::CONFIG().ratingTimeStart = c.ratingTimeStart;
    EXPECT_EQ(GameStart::IsRateAvailable(), c.available);
  }
  // The config outlives this fixture's host, so leftover values would reach later tests.
  Vantor::RemoteConfig::CONFIG() = Vantor::RemoteConfig();
}

TEST_F(GameStartTest, NoPromptBeforeTheFourthGameSceneOfTheProcess) {
  DataGame::SetLevelIndex(7);
  Vantor::RemoteConfig::CONFIG().ratingTimeStart = 0.0f;
  // The count cannot be lowered, so the refusal at three plays can be checked only if earlier
  // tests have not gone past it.
  if (GameStart::GamePlayCount() < 3) {
    PlayUntil(3);
    EXPECT_FALSE(GameStart::IsRateAvailable());
  }
  PlayUntil(4);
  EXPECT_TRUE(GameStart::IsRateAvailable());
  Vantor::RemoteConfig::CONFIG() = Vantor::RemoteConfig();
}

TEST_F(GameStartTest, APromptShownCountsAndIsStampedAtOnce) {
  PlayUntil(4);
  DataGame::SetLevelIndex(6);
  DataGame::SetRateCount(1);
  // One prompt already shown, 49 hours ago, makes the second one due on the next game-scene load.
  DataGame::SetRateLastTime(DateTime::UtcNow().AddSeconds(-49 * kHour));
  GameObject::Create("GameStart")->AddComponent<GameStart>();
  host().Step();
  EXPECT_EQ(DataGame::RateCount(), 2);
  EXPECT_LT(DateTime::UtcNow().SecondsSince(DataGame::RateLastTime()), 5.0);
  EXPECT_FALSE(GameStart::IsRateAvailable()) << "after the second prompt it never returns";
}

TEST_F(GameStartTest, TheGameMasterTiesVibrationAndRemoveAdsToThePlayerData) {
  GameObject::Create("GameMaster")->AddComponent<Game::GameMaster>();
  host().Step();
  EXPECT_EQ(Engine::Application::targetFrameRate(), 60);
  // No frame is stepped between a setter and its check, so the master must react to the change at
  // once.
  DataGame::SetSettingsVibration(false);
  EXPECT_FALSE(PFramework::Runtime::Haptics::Enabled());
  DataGame::SetSettingsVibration(true);
  EXPECT_TRUE(PFramework::Runtime::Haptics::Enabled());
  EXPECT_FALSE(Vantor::VantorAdsSdk::s_isRemoveAds);
  DataGame::SetVIP(true);
  EXPECT_TRUE(Vantor::VantorAdsSdk::s_isRemoveAds);
  // VIP goes off first so that the next check sees remove-ads working alone. Either flag is enough
  // to remove adverts, and the flag falls back only when both are off.
  DataGame::SetVIP(false);
  DataGame::SetRemoveAds(true);
  EXPECT_TRUE(Vantor::VantorAdsSdk::s_isRemoveAds);
  DataGame::SetRemoveAds(false);
  EXPECT_FALSE(Vantor::VantorAdsSdk::s_isRemoveAds);
}

// The data is stored before the master exists, and the advert and vibration states are set to the
// wrong value, so a case passes only if the master writes both itself. The third case shows that a
// stale true is cleared too.
TEST_F(GameStartTest, TheGameMasterReadsTheStoredFlagsWhenItStarts) {
  struct Case {
    bool removeAds, vip, vibration;
    bool staleAdsFlag;  // what the advert layer's flag held before
    bool adsRemoved;
  };
  for (const Case& c : std::vector<Case>{{true, false, false, false, true},
                                         {false, true, true, false, true},
                                         {false, false, false, true, false}}) {
    SCOPED_TRACE(testing::Message() << c.removeAds << c.vip << c.vibration << c.staleAdsFlag);
    DataGame::SetRemoveAds(c.removeAds);
    DataGame::SetVIP(c.vip);
    DataGame::SetSettingsVibration(c.vibration);
    Vantor::VantorAdsSdk::s_isRemoveAds = c.staleAdsFlag;
    PFramework::Runtime::Haptics::SetEnabled(!c.vibration);
    GameObject* master = GameObject::Create("GameMaster");
    master->AddComponent<Game::GameMaster>();
    host().Step();
    EXPECT_EQ(Vantor::VantorAdsSdk::s_isRemoveAds, c.adsRemoved);
    EXPECT_EQ(PFramework::Runtime::Haptics::Enabled(), c.vibration);
    // Destroyed at once so that this master does not react to the next case's setters.
    Engine::Object::DestroyImmediate(master);
  }
  DataGame::SetRemoveAds(false);
  DataGame::SetVIP(false);
  Vantor::VantorAdsSdk::s_isRemoveAds = false;
}

TEST_F(GameStartTest, TheGameMasterPlaysTheMenuTrackInTheMenuAndTheLevelsTrackInTheGame) {
  using PFramework::Runtime::BGMManager;
  GameObject::Create("GameMaster")->AddComponent<Game::GameMaster>();
  host().Step();
  struct Case {
    int scene, level;
    const char* track;
  };
  // Scene 1 is the menu and 2 the game. With two game tracks, level indexes 0, 3 and 4 give the
  // first, second and first again, so the list wraps around.
  const Case cases[] = {{1, 0, "TrackMenu"}, {2, 0, "TrackGame1"}, {2, 3, "TrackGame2"}, {2, 4, "TrackGame1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.track);
    // Stored before the load, since the track is picked for the level current at that time.
    DataGame::SetLevelIndex(c.level);
    host().LoadScene(c.scene);
    const PFramework::Runtime::AudioScript* playing = BGMManager::Current();
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->Config()->Clip()->assetName(), c.track);
  }
  BGMManager::SetMusic({});
}

}  // namespace
