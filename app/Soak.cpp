#include "Soak.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <random>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Screen.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Moto/ControlManager.h"
#include "Game/Types/GameTypes.h"

namespace {

constexpr int kMenuScene = Game::GameHelper::kMenuScene;
constexpr int kGameScene = Game::GameHelper::kGameScene;
constexpr float kFrameDelta = 1.0f / 60.0f;
constexpr double kSampleEvery = 60.0;  // simulated seconds between memory samples
// Memory counts as flat when, after the first tenth of the run, it grows by
// less than this share or these kilobytes, whichever is more.
constexpr double kFlatShare = 0.02;
constexpr long kFlatKilobytes = 4096;

long ResidentKilobytes() {
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// What the hold button `button` (throttle, brake, lean left, lean right) tells
// the controls when pressed or lifted.
void Press(Game::ControlManager& controls, int button, bool down) {
  Game::ControlPanel::Data data;
  switch (button) {
    case 0: down ? controls.CpAccelerate_OnPointerDown(data) : controls.CpAccelerate_OnPointerUp(data); break;
    case 1: down ? controls.CpBrake_OnPointerDown(data) : controls.CpBrake_OnPointerUp(data); break;
    case 2: down ? controls.CpRotateLeft_OnPointerDown(data) : controls.CpRotateLeft_OnPointerUp(data); break;
    default: down ? controls.CpRotateRight_OnPointerDown(data) : controls.CpRotateRight_OnPointerUp(data); break;
  }
}

// Presses and lifts each of the four hold buttons at random, each state held
// for a tenth of a second to two seconds, through the handlers the buttons call.
class RandomRider {
 public:
  explicit RandomRider(uint64_t seed) : rng_(seed) {}

  void Frame(Game::ControlManager* controls, float delta) {
    for (int b = 0; b < 4; ++b) {
      left_[b] -= delta;
      if (left_[b] > 0.0f) continue;
      // The throttle is held more often than not, so rides get somewhere.
      held_[b] = std::bernoulli_distribution(b == 0 ? 0.7 : 0.35)(rng_);
      left_[b] = std::uniform_real_distribution<float>(0.1f, 2.0f)(rng_);
      Press(*controls, b, held_[b]);
    }
  }
  // About one tap a second at a random point of the screen, lifted a few
  // frames later: whatever the overlay shows there gets pressed.
  void Tap(float delta) {
    if (tapLeft_ > 0.0f) {
      tapLeft_ -= delta;
      if (tapLeft_ <= 0.0f) Engine::Input::InjectPointerUp(kTapPointer, tapAt_);
      return;
    }
    if (!std::bernoulli_distribution(delta)(rng_)) return;
    tapAt_ = {std::uniform_real_distribution<float>(0.0f, static_cast<float>(Engine::Screen::width()))(rng_),
              std::uniform_real_distribution<float>(0.0f, static_cast<float>(Engine::Screen::height()))(rng_)};
    tapLeft_ = std::uniform_real_distribution<float>(0.02f, 0.3f)(rng_);
    Engine::Input::InjectPointerDown(kTapPointer, tapAt_);
  }
  float RideLength() { return std::uniform_real_distribution<float>(20.0f, 90.0f)(rng_); }
  // A random level of the normal list or the challenge list.
  std::pair<int, bool> Level() {
    const int normal = Game::GameHelper::LevelCount(), challenge = Game::GameHelper::LevelChallengeCount();
    const int pick = std::uniform_int_distribution<int>(0, std::max(0, normal + challenge - 1))(rng_);
    return pick < normal ? std::pair{pick, false} : std::pair{pick - normal, true};
  }

 private:
  static constexpr int kTapPointer = 9;  // apart from the fingers on the hold buttons

  std::mt19937_64 rng_;
  bool held_[4] = {};
  float left_[4] = {};
  float tapLeft_ = 0.0f;
  Engine::Vector2 tapAt_;
};

// The riding controls of the scene; a game scene without its riding overlay
// gets a bare ControlManager, the part that turns presses into the bike's input.
Game::ControlManager* Controls() {
  auto* controls = Engine::GameObject::FindObjectOfType<Game::ControlManager>();
  return controls ? controls : Engine::GameObject::Create("Controls")->AddComponent<Game::ControlManager>();
}

bool InGameScene() {
  const Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
  return scene && scene->buildIndex() == kGameScene;
}

}  // namespace

int RunSoak(const Options& options) {
  Engine::HeadlessHost host({options.assets, options.seed, kFrameDelta});
  Game::RegisterGameTypes();
  RandomRider rider(options.seed);
  const double total = *options.soak;
  double simulated = 0.0, nextSample = 0.0;
  int rides = 0;
  std::vector<std::pair<double, long>> samples;
  auto sample = [&] {
    samples.emplace_back(simulated, ResidentKilobytes());
    std::printf("soak: %6.0f s simulated, %4d rides, %.1f MiB resident\n", simulated, rides,
                static_cast<double>(samples.back().second) / 1024.0);
    std::fflush(stdout);
    nextSample += kSampleEvery;
  };
  // The menu first, as a player starts: its scene opens the catalogues the
  // level choice reads.
  if (!host.LoadScene(kMenuScene)) {
    std::fprintf(stderr, "soak: the menu scene does not load\n");
    return 1;
  }
  while (simulated < total && !Engine::Application::quitRequested()) {
    // The fields a fresh attempt sets (GameHelper::LoadGame), then the scene
    // itself, without the transition's cover.
    const auto [level, challenge] = rider.Level();
    Game::DataGame::SetLevelIndex(level);
    Game::DataGame::SetLevelChallenge(challenge);
    Game::DataGame::SetLevelCheckpointIndex(0);
    Game::DataGame::SetLevelReviveCount(0);
    if (!host.LoadScene(kGameScene)) {
      std::fprintf(stderr, "soak: the game scene does not load\n");
      return 1;
    }
    ++rides;
    const double rideEnd = std::min(total, simulated + rider.RideLength());
    while (simulated < rideEnd && InGameScene() && !Engine::Application::quitRequested()) {
      // Found afresh each frame: a tap on the overlay may have reloaded the scene.
      rider.Frame(Controls(), kFrameDelta);
      rider.Tap(kFrameDelta);
      host.Step();
      simulated += kFrameDelta;
      if (simulated >= nextSample) sample();
    }
  }
  sample();

  // Growth from the first sample after a tenth of the run (pools, caches and
  // fonts have filled by then) to the last.
  auto settled = std::find_if(samples.begin(), samples.end(), [&](const auto& s) { return s.first >= total / 10; });
  if (settled == samples.end()) settled = samples.begin();
  const long from = settled->second, to = samples.back().second;
  const long growth = to - from;
  const bool flat = growth < std::max(kFlatKilobytes, static_cast<long>(static_cast<double>(from) * kFlatShare));
  std::printf("soak: %.0f s simulated in %d rides, no crash; resident %.1f -> %.1f MiB after %.0f s (%+.1f MiB): %s\n",
              simulated, rides, static_cast<double>(from) / 1024.0, static_cast<double>(to) / 1024.0, settled->first,
              static_cast<double>(growth) / 1024.0, flat ? "flat" : "GROWS");
  return flat ? 0 : 3;
}
