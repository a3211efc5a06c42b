// Figures of a ride in the game scene, in-process on the headless host:
// reload time, engine and game cost per physics step against Box2D's own
// step time (on the first and the last level), simulated seconds per wall
// second, and heap allocations per frame (on every shipped level). Every ride
// is a level's recorded replay, played back through the hold buttons'
// handlers, so each run steps the same inputs through the same level.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <unistd.h>

#include <chrono>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Physics2D/PhysicsWorld.h"
#include "Engine/Platform/DataFolder.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Moto/Moto.h"
#include "Game/Replay/Replay.h"
#include "Game/Replay/ReplayDriver.h"
#include "Game/Replay/RideSession.h"
#include "Game/Replay/RideSetup.h"
#include "Game/Types/GameTypes.h"
#include "bench/PFramework/AllocationCounter.h"

namespace {

constexpr const char* kReferenceReplay = "Level00";
constexpr const char* kLastLevelReplay = "Level29";
constexpr int kWarmFrames = 60;  // the first second of a ride: pools, caches, the tutorial banner

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::filesystem::path ReplayPath(const std::string& name) {
  return Engine::AssetDatabase::DefaultRoot() / "replays" / (name + ".replay");
}

// A host with a fresh data folder that rides one shipped replay on demand.
class Ride {
 public:
  explicit Ride(const std::string& replay = kReferenceReplay) {
    data_ = std::filesystem::temp_directory_path() / ("flipride-bench-ride-" + std::to_string(::getpid()));
    Engine::DataFolder::SetPath(data_);
    try {
      replay_ = Game::Replay::Load(ReplayPath(replay));
    } catch (const std::exception& e) {
      error_ = e.what();
      return;
    }
    host_ = std::make_unique<Engine::HeadlessHost>(Engine::HostOptions{{}, replay_->seed});
    Game::RegisterGameTypes();
  }
  ~Ride() {
    session_.reset();
    host_.reset();
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }

  // Loads the game scene afresh with the replay about to play; empty, or what is wrong.
  std::string Start() {
    if (!error_.empty()) return error_;
    session_.reset();
    const Game::RideSetup setup{replay_->level, replay_->challenge, replay_->checkpoint, replay_->seed};
    session_ = std::make_unique<Game::RideSession>(setup, std::make_unique<Game::ReplayDriver>(*replay_), false);
    setup.Apply();
    if (!host_->LoadScene(Game::GameHelper::kGameScene)) return "the game scene does not load";
    if (!host_->Find<Game::Moto>()) return "the game scene builds no bike";
    return {};
  }
  bool Ended() const { return session_->ended(); }
  // Frames to the replay's end, with a margin for a build that rides it differently.
  int FrameLimit() const {
    return static_cast<int>(static_cast<double>(replay_->StepCount()) * Engine::Time::fixedDeltaTime() /
                            host_->frameDelta()) + 600;
  }
  Engine::HeadlessHost& host() { return *host_; }

 private:
  std::filesystem::path data_;
  std::string error_;
  std::optional<Game::Replay> replay_;
  std::unique_ptr<Engine::HeadlessHost> host_;
  std::unique_ptr<Game::RideSession> session_;
};

// From asking for the game scene to its first frame with the level and bike built.
void BM_GameSceneReload(benchmark::State& state) {
  Ride ride;
  if (std::string wrong = ride.Start(); !wrong.empty()) {
    state.SkipWithError(wrong.c_str());
    return;
  }
  for (auto _ : state) {
    const auto start = Clock::now();
    ride.host().LoadScene(Game::GameHelper::kGameScene);
    ride.host().Step();
    state.SetIterationTime(Seconds(Clock::now() - start));
    if (!ride.host().Find<Game::Moto>()) {
      state.SkipWithError("the reloaded game scene has no bike");
      return;
    }
  }
}
BENCHMARK(BM_GameSceneReload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

// Each iteration rides the whole replay through the whole frame (engine,
// game, physics). The raw figure is Box2D's own time inside those same steps,
// as its profile reports it, so both sides step the same world in the same
// states. Frames that took more than one step show only their last step in
// the profile; the raw time per step comes from the frames that took one.
void BM_RideCostPerStep(benchmark::State& state, const char* replay) {
  Ride ride(replay);
  if (std::string wrong = ride.Start(); !wrong.empty()) {
    state.SkipWithError(wrong.c_str());
    return;
  }
  ride.host().Step(ride.FrameLimit());
  Engine::AudioClip::WaitForBackgroundSynthesis();  // the music and effect clips, made once per process
  double engineSeconds = 0, profiledSeconds = 0;
  uint64_t steps = 0, profiledSteps = 0, frames = 0;
  for (auto _ : state) {
    ride.Start();
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Get();
    const b2World& world = physics.world();
    double engine = 0;
    for (int frame = 0; frame < ride.FrameLimit() && !ride.Ended(); ++frame, ++frames) {
      const uint64_t before = physics.stepCount();
      const auto start = Clock::now();
      ride.host().Step();
      engine += Seconds(Clock::now() - start);
      const uint64_t taken = physics.stepCount() - before;
      steps += taken;
      if (taken == 1) {
        profiledSeconds += world.GetProfile().step / 1000.0;
        ++profiledSteps;
      }
    }
    state.SetIterationTime(engine);
    engineSeconds += engine;
    if (!ride.Ended()) {
      state.SkipWithError("the replay no longer reaches its end");
      return;
    }
  }
  if (profiledSteps == 0) {
    state.SkipWithError("the ride took no physics steps");
    return;
  }
  const double rawSecondsPerStep = profiledSeconds / static_cast<double>(profiledSteps);
  const double engineSecondsPerStep = engineSeconds / static_cast<double>(steps);
  state.counters["engine_us_per_step"] = engineSecondsPerStep * 1e6;
  state.counters["box2d_us_per_step"] = rawSecondsPerStep * 1e6;
  state.counters["ratio"] = engineSecondsPerStep / rawSecondsPerStep;
  state.counters["simulated_s_per_wall_s"] = static_cast<double>(frames) * ride.host().frameDelta() / engineSeconds;
}
BENCHMARK_CAPTURE(BM_RideCostPerStep, Level00, kReferenceReplay)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_RideCostPerStep, Level29, kLastLevelReplay)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Heap allocations per frame on the game's thread while riding. A first ride
// fills the per-process caches (clips, sprites); the measured ride starts
// from a reload, after its first second, so first uses inside the scene (an
// effect pool's first landing dust) still count.
void BM_RideAllocationsPerFrame(benchmark::State& state, const std::string& replay) {
  Ride ride(replay);
  if (std::string wrong = ride.Start(); !wrong.empty()) {
    state.SkipWithError(wrong.c_str());
    return;
  }
  ride.host().Step(ride.FrameLimit());
  Engine::AudioClip::WaitForBackgroundSynthesis();
  uint64_t allocations = 0, frames = 0, allocatingFrames = 0;
  for (auto _ : state) {
    ride.Start();
    ride.host().Step(kWarmFrames);
    for (int frame = kWarmFrames; frame < ride.FrameLimit() && !ride.Ended(); ++frame) {
      const uint64_t before = bench::ThreadAllocationCount();
      {
        const bench::AllocationStackScope traced;
        ride.host().Step();
      }
      const uint64_t made = bench::ThreadAllocationCount() - before;
      allocations += made;
      allocatingFrames += made > 0;
      ++frames;
    }
  }
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["frames_that_allocate"] = static_cast<double>(allocatingFrames) / static_cast<double>(frames);
}
// One benchmark per shipped replay (every level of both lists), named after it.
const bool kEveryLevelRegistered = [] {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(Engine::AssetDatabase::DefaultRoot() / "replays", ec))
    if (entry.path().extension() == ".replay") names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  for (const std::string& name : names)
    benchmark::RegisterBenchmark(("BM_RideAllocationsPerFrame/" + name).c_str(), BM_RideAllocationsPerFrame, name)
        ->Iterations(2);
  return true;
}();

}  // namespace
