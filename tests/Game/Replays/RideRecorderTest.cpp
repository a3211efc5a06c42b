// The player's ride recorder: a ride played at the buttons in the game scene,
// after the engine's random source has been used by whatever ran before,
// replays headless from its recording to the same state, whether it is
// taken mid-ride or after the end; a reload starts a fresh recording.
#include <gtest/gtest.h>

#include <optional>

#include "Engine/Core/Random.h"
#include "Engine/Host/HeadlessHost.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Replay/HeadlessRide.h"
#include "Game/Replay/RideControls.h"
#include "Game/Replay/RideRecorder.h"
#include "Game/Types/GameTypes.h"

namespace {

using Game::Replay;
using Game::RideOutcome;
using Game::RideRecorder;

constexpr int kLevel = 1;

struct PlayerGame : ::testing::Test {
  PlayerGame() {
    Game::RegisterGameTypes();
    RideRecorder::Install();
  }
  ~PlayerGame() override { RideRecorder::Uninstall(); }
  // The player's game is over: a headless replay runs an engine of its own.
  void Quit() {
    RideRecorder::Uninstall();
    host_.reset();
  }

  // The game scene on `setup`, as the scene flow loads it, after the menu
  // has drawn numbers of its own from the random source.
  void LoadRide(Game::RideSetup setup) {
    for (int i = 0; i < 37; ++i) Engine::Random::NextUInt();
    setup.Apply();
    ASSERT_TRUE(host_->LoadScene(Game::GameHelper::kGameScene));
    host_->Step();
    ASSERT_TRUE(controls_.Attach());
  }
  // Throttle with a lean now and then, at the player's uneven frames.
  void Ride(int frames) {
    for (int i = 0; i < frames; ++i) {
      controls_.Hold({.accelerate = i % 90 < 70, .brake = i % 90 >= 85, .left = i % 45 < 6, .right = false});
      host_->StepFrame(i % 3 == 0 ? 1.0f / 45.0f : 1.0f / 75.0f);
    }
  }
  static Game::RideRun PlayHeadless(const Replay& replay) {
    const Replay parsed = Replay::Parse(replay.Serialize());
    Game::RideRequest request;
    request.replay = &parsed;
    return Game::RideHeadless(request);
  }

  std::optional<Engine::HeadlessHost> host_{std::in_place, Engine::HostOptions{.seed = 99}};
  Game::RideControls controls_;
};

TEST_F(PlayerGame, ARideTakenMidwayReplaysHeadlessToWhereItWas) {
  LoadRide({kLevel});
  ASSERT_NE(RideRecorder::Current(), nullptr);
  // The ride draws its random numbers (breaking ice) from its recorded seed,
  // as its headless replay will, whatever the menu drew before.
  const uint32_t drawn = Engine::Random::NextUInt();
  Engine::Random::InitState(RideRecorder::Current()->SoFar().seed);
  EXPECT_EQ(Engine::Random::NextUInt(), drawn);
  Ride(240);
  ASSERT_FALSE(RideRecorder::Current()->ended()) << "still riding";
  const Replay report = RideRecorder::Current()->SoFar();
  EXPECT_EQ(report.level, kLevel);
  EXPECT_EQ(report.outcome, RideOutcome::Timeout);
  EXPECT_GT(report.StepCount(), 150u);
  // Taken again later, the recording has grown.
  Ride(60);
  const Replay later = RideRecorder::Current()->SoFar();
  EXPECT_GT(later.StepCount(), report.StepCount());
  Quit();

  for (const Replay* replay : {&report, &later}) {
    const Game::RideRun played = PlayHeadless(*replay);
    EXPECT_EQ(played.result.outcome, RideOutcome::Timeout);
    EXPECT_EQ(played.result.steps, replay->StepCount()) << "it stops where the ride was, not later";
    EXPECT_EQ(played.result.hash, replay->hash);
  }
}

TEST_F(PlayerGame, AReloadAtACheckpointStartsAFreshRecordingThatReplaysToItsEnd) {
  LoadRide({kLevel});
  Ride(120);
  const uint64_t firstSeed = RideRecorder::Current()->SoFar().seed;

  LoadRide({kLevel, false, 1});
  Ride(90);
  const Replay resumed = RideRecorder::Current()->SoFar();
  EXPECT_EQ(resumed.checkpoint, 1);
  EXPECT_NE(resumed.seed, firstSeed) << "each ride is seeded afresh";
  EXPECT_LE(resumed.StepCount(), 90u * 2) << "only this ride's steps";
  // Ridden on to its crash or finish, the recording keeps its real end.
  for (int i = 0; i < 60 && !RideRecorder::Current()->ended(); ++i) Ride(60);
  ASSERT_TRUE(RideRecorder::Current()->ended());
  const Replay whole = RideRecorder::Current()->SoFar();
  EXPECT_NE(whole.outcome, RideOutcome::Timeout);
  Quit();

  EXPECT_EQ(PlayHeadless(resumed).result.hash, resumed.hash);
  const Game::RideRun played = PlayHeadless(whole);
  EXPECT_EQ(played.result.outcome, whole.outcome);
  EXPECT_EQ(played.result.hash, whole.hash);
}

}  // namespace
