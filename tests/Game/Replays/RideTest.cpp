// Whole rides on a shipped level: the same inputs give the same run, the
// autopilot and a recording ride to the same end state at any frame rate, the
// end state's hash notices a single changed step, and the time a ride reports
// is the one its result view shows.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/UI/Text.h"
#include "Game/Gameplay/GameResult.h"
#include "Game/Types/GameTypes.h"

#include "Game/Replay/HeadlessRide.h"
#include "Game/Replay/ReplayDriver.h"
#include "Game/support/FramePaces.h"

namespace {

using Game::Replay;
using Game::RideOutcome;
using Game::RideRequest;
using Game::RideRun;

constexpr int kLevel = 1;  // hills and a checkpoint: short, and every part of a ride

RideRun Record(const std::vector<float>& frameDeltas = {1.0f / 60.0f}) {
  RideRequest request;
  request.setup.level = kLevel;
  request.record = true;
  request.frameDeltas = frameDeltas;
  return Game::RideHeadless(request);
}

RideRun Play(const Replay& replay, const std::vector<float>& frameDeltas = {1.0f / 60.0f}) {
  RideRequest request;
  request.replay = &replay;
  request.frameDeltas = frameDeltas;
  return Game::RideHeadless(request);
}

TEST(Ride, TheSameInputsGiveTheSameRunAndARecordingPlaysItBackAtAnyFrameRate) {
  const RideRun first = Record();
  ASSERT_EQ(first.result.outcome, RideOutcome::Finish) << first.result.ToJson();
  EXPECT_EQ(first.result.level, kLevel);
  EXPECT_GT(first.result.stars, 0);
  EXPECT_GE(first.result.checkpoints, 1);
  EXPECT_EQ(first.recording.StepCount(), first.result.steps);
  EXPECT_EQ(first.recording.hash, first.result.hash);
  EXPECT_EQ(first.recording.outcome, RideOutcome::Finish);

  // Again in the same process: nothing of the first ride leaks into the second.
  const RideRun second = Record();
  EXPECT_EQ(second.result.hash, first.result.hash);
  EXPECT_EQ(second.recording.Runs(), first.recording.Runs());

  // At window-like rates, steady and uneven, the bot rides the same ride, and
  // the recording played back through the file's text ends in the same state.
  const Replay replay = Replay::Parse(first.recording.Serialize());
  for (const GameTest::FramePace& pace : {GameTest::SteadyPace(30), GameTest::SteadyPace(144),
                                          GameTest::SteadyPace(47), GameTest::JitteredPace(1),
                                          GameTest::JitteredPace(2)}) {
    SCOPED_TRACE(pace.name);
    const RideRun bot = Record(pace.deltas);
    EXPECT_EQ(bot.result.hash, first.result.hash);
    EXPECT_EQ(bot.result.ToJson(), first.result.ToJson());
    EXPECT_EQ(bot.recording.Runs(), first.recording.Runs());
    const RideRun played = Play(replay, pace.deltas);
    EXPECT_EQ(played.result.outcome, RideOutcome::Finish);
    EXPECT_EQ(played.result.steps, first.result.steps);
    EXPECT_EQ(played.result.hash, first.result.hash);
    EXPECT_EQ(played.result.ToJson(), first.result.ToJson());
  }
}

TEST(Ride, OneChangedStepChangesTheEndState) {
  const RideRun recorded = Record();
  ASSERT_EQ(recorded.result.outcome, RideOutcome::Finish);
  // The same controls with the throttle lifted for a tenth of a second early on.
  Replay changed;
  changed.level = kLevel;
  changed.seed = recorded.recording.seed;
  for (uint64_t step = 0; step < recorded.recording.StepCount(); ++step) {
    Game::ControlSnapshot s = recorded.recording.At(step);
    if (step >= 100 && step < 105) s.accelerate = false;
    changed.Append(s);
  }
  const RideRun played = Play(changed);
  EXPECT_NE(played.result.hash, recorded.result.hash);

  // A finish that no longer comes: the replay rides a few seconds past its
  // end, then times out.
  Replay cut;
  cut.level = kLevel;
  cut.seed = recorded.recording.seed;
  cut.outcome = RideOutcome::Finish;
  for (uint64_t step = 0; step < 200; ++step) cut.Append({});
  const RideRun overrun = Play(cut);
  EXPECT_EQ(overrun.result.outcome, RideOutcome::Timeout);
  EXPECT_EQ(overrun.result.steps, 200 + Game::ReplayDriver::kOverrunSteps);
}

TEST(Ride, NobodyAtTheButtonsTimesOutAndTheAutopilotStartsFromACheckpoint) {
  RideRequest idle;
  idle.setup.level = kLevel;
  idle.autopilot = false;
  idle.timeLimit = 3.0f;
  const RideRun standing = Game::RideHeadless(idle);
  EXPECT_EQ(standing.result.outcome, RideOutcome::Timeout);
  EXPECT_EQ(standing.result.steps, 150u);
  // The run never started: the level timer stands at 0.
  EXPECT_EQ(standing.result.ToJson(),
            "{\"level\":1,\"challenge\":false,\"outcome\":\"timeout\",\"time\":0.00,\"flips\":0,"
            "\"checkpoints\":0,\"stars\":0}");

  RideRequest resumed;
  resumed.setup.level = kLevel;
  resumed.setup.checkpoint = 1;
  const RideRun fromCheckpoint = Game::RideHeadless(resumed);
  EXPECT_EQ(fromCheckpoint.result.outcome, RideOutcome::Finish) << fromCheckpoint.result.ToJson();
  EXPECT_GE(fromCheckpoint.result.checkpoints, 1);
}

}  // namespace

namespace {

// "time":22.80 out of a ride's result line.
std::string ReportedTime(const Game::RideResult& result) {
  const std::string json = result.ToJson();
  const size_t at = json.find("\"time\":") + 7;
  return json.substr(at, json.find(',', at) - at);
}

TEST(Ride, TheResultViewShowsTheTimeTheRideReports) {
  for (const char* file : {"Level06", "Challenge03"}) {
    SCOPED_TRACE(file);
    const Replay replay = Replay::Load((Engine::AssetDatabase::DefaultRoot() / "replays" / (std::string(file) + ".replay")).string());
    const RideRun run = Play(replay);
    ASSERT_EQ(run.result.outcome, RideOutcome::Finish);

    Engine::HeadlessHost host;
    Game::RegisterGameTypes();
    Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("ScriptableObjectManager"));
    Game::GameResult::Available = true;
    Engine::GameObject* view = Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("UIResult"));
    host.Step();
    EXPECT_EQ(view->transform()->Find("Card/Time")->GetComponent<Engine::UI::Text>()->text(),
              "Your Time: " + ReportedTime(run.result) + "sec");
  }
}

}  // namespace
