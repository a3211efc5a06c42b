#include "Soak.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/QuitSignals.h"
#include "Engine/Render/Screen.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Replay/Autopilot.h"
#include "Game/Replay/RideControls.h"
#include "Game/Replay/RideResult.h"
#include "Game/Replay/RideSession.h"
#include "Game/Replay/RideSetup.h"
#include "Game/Types/GameTypes.h"

namespace {

constexpr int kMenuScene = Game::GameHelper::kMenuScene;
constexpr int kGameScene = Game::GameHelper::kGameScene;
constexpr float kFrameDelta = 1.0f / 60.0f;
constexpr double kSampleEvery = 60.0;  // simulated seconds between memory samples
constexpr float kAfterRide = 4.0f;     // seconds of the end panels, tapped at, after each ride
constexpr float kFirstLook = 2.0f;     // seconds each level is ridden in the first pass
// Memory counts as flat when, over the second half of the run, it grows by
// less than this share or these kilobytes, whichever is more.
constexpr double kFlatShare = 0.02;
constexpr long kFlatKilobytes = 4096;

long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The autopilot rides, and now and then a careless thumb presses or lifts a
// random button against its will for a moment.
class CarelessPilot final : public Game::RideDriver {
 public:
  CarelessPilot(uint64_t seed, std::mt19937_64& rng) : pilot_(seed), rng_(rng) {}

  void Begin(Game::RideControls& controls) override { pilot_.Begin(controls); }
  void AfterStep(uint64_t step, Game::RideControls& controls) override {
    pilot_.AfterStep(step, controls);
    const float stepSeconds = Engine::Time::fixedDeltaTime();
    if (slipLeft_ <= 0.0f && std::bernoulli_distribution(stepSeconds / 2.0f)(rng_)) {
      slipBits_ = static_cast<uint8_t>(1u << std::uniform_int_distribution<int>(0, 3)(rng_));
      slipLeft_ = std::uniform_real_distribution<float>(0.1f, 1.0f)(rng_);
    }
    if (slipLeft_ <= 0.0f) return;
    slipLeft_ -= stepSeconds;
    controls.HoldNow(Game::ControlSnapshot::FromBits(controls.Held().Bits() ^ slipBits_));
  }

 private:
  Game::Autopilot pilot_;
  std::mt19937_64& rng_;
  uint8_t slipBits_ = 0;
  float slipLeft_ = 0.0f;
};

// About one tap a second at a random point of the screen, lifted a few
// frames later: whatever the overlay shows there gets pressed.
class RandomTaps {
 public:
  explicit RandomTaps(std::mt19937_64& rng) : rng_(rng) {}

  void Frame() {
    if (downLeft_ > 0.0f) {
      downLeft_ -= kFrameDelta;
      if (downLeft_ <= 0.0f) Engine::Input::InjectPointerUp(kPointer, at_);
      return;
    }
    if (!std::bernoulli_distribution(kFrameDelta)(rng_)) return;
    at_ = {std::uniform_real_distribution<float>(0.0f, static_cast<float>(Engine::Screen::width()))(rng_),
           std::uniform_real_distribution<float>(0.0f, static_cast<float>(Engine::Screen::height()))(rng_)};
    downLeft_ = std::uniform_real_distribution<float>(0.02f, 0.3f)(rng_);
    Engine::Input::InjectPointerDown(kPointer, at_);
  }

 private:
  static constexpr int kPointer = 9;  // apart from the fingers on the hold buttons

  std::mt19937_64& rng_;
  float downLeft_ = 0.0f;
  Engine::Vector2 at_;
};

// Every level of both lists once, in a random order.
std::vector<Game::RideSetup> EveryLevel(std::mt19937_64& rng) {
  std::vector<Game::RideSetup> levels;
  for (bool challenge : {false, true}) {
    const int count = challenge ? Game::GameHelper::LevelChallengeCount() : Game::GameHelper::LevelCount();
    for (int level = 0; level < count; ++level) {
      Game::RideSetup setup;
      setup.level = level;
      setup.challenge = challenge;
      setup.seed = rng();
      levels.push_back(setup);
    }
  }
  std::shuffle(levels.begin(), levels.end(), rng);
  return levels;
}

// A random level of the normal list or the challenge list.
Game::RideSetup RandomSetup(std::mt19937_64& rng) {
  const int normal = Game::GameHelper::LevelCount(), challenge = Game::GameHelper::LevelChallengeCount();
  const int pick = std::uniform_int_distribution<int>(0, std::max(0, normal + challenge - 1))(rng);
  Game::RideSetup setup;
  setup.challenge = pick >= normal;
  setup.level = setup.challenge ? pick - normal : pick;
  setup.seed = rng();
  return setup;
}

bool InGameScene() {
  const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
  return scene && scene->buildIndex() == kGameScene;
}

}  // namespace

int RunSoak(const Options& options) {
  Engine::HeadlessHost host({options.assets, options.seed, kFrameDelta});
  Game::RegisterGameTypes();
  std::mt19937_64 rng(options.seed);
  RandomTaps taps(rng);
  const double total = *options.soak;
  double simulated = 0.0, nextSample = 0.0;
  int rides = 0, finishes = 0;
  std::vector<std::pair<double, long>> samples;
  auto sample = [&] {
    samples.emplace_back(simulated, ResidentKilobytes());
    std::printf("soak: %6.0f s simulated, %4d rides, %.1f MiB resident\n", simulated, rides,
                static_cast<double>(samples.back().second) / 1024.0);
    std::fflush(stdout);
    nextSample += kSampleEvery;
  };
  auto frame = [&] {
    taps.Frame();
    host.Step();
    simulated += kFrameDelta;
    if (simulated >= nextSample) sample();
  };
  // The random riding's share; the first pass over every level comes on top.
  double end = 0.0;
  auto running = [&] { return simulated < end && !Engine::Application::quitRequested(); };

  // The menu first, as a player starts: its scene opens the catalogues the
  // level choice reads.
  if (!host.LoadScene(kMenuScene)) {
    std::fprintf(stderr, "soak: the menu scene does not load\n");
    return 1;
  }
  // One ride and its end panels; false when the game scene does not load.
  auto ride = [&](const Game::RideSetup& setup, float length) {
    Game::RideSession session(setup, std::make_unique<CarelessPilot>(setup.seed, rng), false, length);
    setup.Apply();
    if (!host.LoadScene(kGameScene)) {
      std::fprintf(stderr, "soak: the game scene does not load (level %d%s)\n", setup.level,
                   setup.challenge ? ", challenge" : "");
      return false;
    }
    ++rides;
    // A tap on the pause button stops the physics clock the session counts
    // by, so the ride also ends by simulated time.
    const double rideEnd = simulated + length + kAfterRide;
    while (running() && simulated < rideEnd && InGameScene() && !session.ended()) frame();
    if (session.result() && session.result()->outcome == Game::RideOutcome::Finish) ++finishes;
    // The end of the run: result, revive or the way back to the menu.
    const double panelsEnd = simulated + kAfterRide;
    while (running() && simulated < panelsEnd) frame();
    return true;
  };

  // Art and sounds are made when a level first needs them, so memory climbs
  // until every level has been built once: a short look at each comes first,
  // and growth is judged from its end. A leak keeps climbing after it.
  end = std::numeric_limits<double>::infinity();
  for (const Game::RideSetup& setup : EveryLevel(rng)) {
    if (!running()) break;
    if (!ride(setup, kFirstLook)) return 1;
  }
  sample();
  const double settledAt = simulated;
  end = simulated + total;
  while (running())
    if (!ride(RandomSetup(rng), std::uniform_real_distribution<float>(20.0f, 120.0f)(rng))) return 1;
  sample();
  if (const int signal = Engine::QuitSignalNumber()) {
    std::printf("soak: stopped by signal %d after %.0f s simulated in %d rides, no crash\n", signal, simulated, rides);
    return 1;  // the caller reports the signal
  }

  auto settled = std::find_if(samples.begin(), samples.end(), [&](const auto& s) { return s.first >= settledAt; });
  const long from = settled->second, to = samples.back().second;
  const long growth = to - from;
  const bool flat = growth < std::max(kFlatKilobytes, static_cast<long>(static_cast<double>(from) * kFlatShare));
  std::printf("soak: %.0f s simulated in %d rides (%d finished), no crash; resident %.1f -> %.1f MiB after %.0f s (%+.1f MiB): %s\n",
              simulated, rides, finishes, static_cast<double>(from) / 1024.0, static_cast<double>(to) / 1024.0, settled->first,
              static_cast<double>(growth) / 1024.0, flat ? "flat" : "GROWS");
  return flat ? 0 : 3;
}
