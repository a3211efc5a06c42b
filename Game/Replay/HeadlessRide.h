#pragma once
// A whole ride without a window, from a fresh engine to the ride's end: the
// entry point for tests, benchmarks, soak runs and the command line.
//
//   Game::Replay replay = Game::Replay::Load("assets/replays/level-03.replay");
//   Game::RideRun run = Game::RideHeadless({.replay = &replay});
//   bool same = run.result.hash == replay.hash;
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Game/Replay/Replay.h"
#include "Game/Replay/RideResult.h"
#include "Game/Replay/RideSession.h"
#include "Game/Replay/RideSetup.h"

namespace Game {

struct RideRequest {
  // Ignored when `replay` is set: the replay's own level, checkpoint and seed ride.
  RideSetup setup;
  const Replay* replay = nullptr;  // play this back
  bool autopilot = true;           // without a replay: the bot rides, or nobody touches the buttons
  // Set: the driver it makes rides instead of a replay or the bot (a search trying presses).
  std::function<std::unique_ptr<RideDriver>()> makeDriver;
  uint64_t autopilotSeed = 1;
  std::filesystem::path assets;  // empty: the build's asset folder
  float timeLimit = RideSession::kDefaultTimeLimit;
  // Seconds each frame lasts, used in turn and again from the first (a
  // window's uneven frames); the physics step stays fixed whatever they are.
  std::vector<float> frameDeltas = {1.0f / 60.0f};
  bool record = false;
  // Frames to run at most, the loading ones included: a ride still going
  // then ends as a timeout.
  std::optional<int> frameLimit;
};

// The ride asked for does not exist in this build: a level past the
// catalogue's lists, or a checkpoint past the level's.
struct RideUnavailable : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

struct RideRun {
  RideResult result;
  Replay recording;  // the controls of every step, when recorded
};

// Starts an engine of its own (the fixed frame step of the headless host),
// loads the game scene on the ride's level and steps it to the ride's end.
// Throws RideUnavailable for a ride the build does not have, and
// std::runtime_error when the game scene does not load.
RideRun RideHeadless(const RideRequest& request);

// The autopilot rides `setup` with seeds `firstSeed`, `firstSeed + 1`, ...
// until one finishes or `attempts` have failed; returns the last attempt.
RideRun RideAutopilotUntilFinish(const RideRequest& request, uint64_t firstSeed, int attempts);

}  // namespace Game
