// What a ghost costs: the whole frame of a ride with and without one, the
// ghost's own posing per frame against Box2D's step of the player's world
// (what a second simulation would cost at the least), and heap allocations
// per frame with a ghost racing. The ride is the reference level's shipped
// replay; its shipped ghost races it.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Physics2D/PhysicsWorld.h"
#include "Engine/Platform/DataFolder.h"
#include "Game/Data/DataGame.h"
#include "Game/Ghost/GhostRider.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Replay/ReplayDriver.h"
#include "Game/Replay/RideSession.h"
#include "Game/Types/GameTypes.h"
#include "bench/PFramework/AllocationCounter.h"

namespace {

constexpr const char* kReferenceReplay = "replays/Level02.replay";
constexpr int kWarmFrames = 60;

using Clock = std::chrono::steady_clock;
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The reference replay in the game scene of a host of its own, over a fresh data folder.
class GhostRide {
 public:
  GhostRide()
      : data_(std::filesystem::temp_directory_path() / ("flipride-bench-ghost-" + std::to_string(::getpid()))),
        replay_(Game::Replay::Load(Engine::AssetDatabase::DefaultRoot() / kReferenceReplay)) {
    Engine::DataFolder::SetPath(data_);
    host_ = std::make_unique<Engine::HeadlessHost>(Engine::HostOptions{{}, replay_.seed});
    Game::RegisterGameTypes();
  }
  ~GhostRide() {
    session_.reset();
    host_.reset();
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }
  // Empty, or what is wrong.
  std::string Start(bool ghost) {
    session_.reset();
    const Game::RideSetup setup{replay_.level, replay_.challenge, replay_.checkpoint, replay_.seed};
    session_ = std::make_unique<Game::RideSession>(setup, std::make_unique<Game::ReplayDriver>(replay_), false);
    setup.Apply();
    Game::DataGame::SetSettingsGhost(ghost);
    if (!host_->LoadScene(Game::GameHelper::kGameScene)) return "the game scene does not load";
    host_->Step();
    const Game::GhostRider* rider = host_->Find<Game::GhostRider>();
    if (ghost && (!rider || !rider->racing())) return "no ghost races the reference level";
    return {};
  }
  bool Ended() const { return session_->ended(); }
  int FrameLimit() const { return static_cast<int>(replay_.StepCount()) + 600; }
  Engine::HeadlessHost& host() { return *host_; }

 private:
  std::filesystem::path data_;
  Game::Replay replay_;
  std::unique_ptr<Engine::HeadlessHost> host_;
  std::unique_ptr<Game::RideSession> session_;
};

// The whole frame per physics step, ridden with the ghost (arg 1) or without (0).
void BM_GhostRideCostPerStep(benchmark::State& state) {
  const bool ghost = state.range(0) != 0;
  GhostRide ride;
  if (std::string wrong = ride.Start(ghost); !wrong.empty()) {
    state.SkipWithError(wrong.c_str());
    return;
  }
  ride.host().Step(ride.FrameLimit());
  Engine::AudioClip::WaitForBackgroundSynthesis();
  double seconds = 0;
  uint64_t steps = 0;
  for (auto _ : state) {
    ride.Start(ghost);
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Get();
    const uint64_t first = physics.stepCount();
    double ridden = 0;
    for (int frame = 0; frame < ride.FrameLimit() && !ride.Ended(); ++frame) {
      const auto start = Clock::now();
      ride.host().Step();
      ridden += Seconds(Clock::now() - start);
    }
    steps += physics.stepCount() - first;
    state.SetIterationTime(ridden);
    seconds += ridden;
  }
  state.counters["us_per_step"] = seconds / static_cast<double>(steps) * 1e6;
}
BENCHMARK(BM_GhostRideCostPerStep)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// The ghost's own work in a frame (the track looked up, a dozen poses
// interpolated and set), beside Box2D's step of the player's world: a second
// simulation would cost at least that again every step.
void BM_GhostPoseCost(benchmark::State& state) {
  GhostRide ride;
  if (std::string wrong = ride.Start(true); !wrong.empty()) {
    state.SkipWithError(wrong.c_str());
    return;
  }
  double box2d = 0, posing = 0;
  uint64_t frames = 0;
  for (auto _ : state) {
    ride.Start(true);
    Game::GhostRider* rider = ride.host().Find<Game::GhostRider>();
    const b2World& world = Engine::PhysicsWorld::Get().world();
    for (int frame = 0; frame < ride.FrameLimit() && !ride.Ended(); ++frame, ++frames) {
      ride.host().Step();
      box2d += world.GetProfile().step / 1e3;
      const auto start = Clock::now();
      rider->LateUpdate();
      posing += Seconds(Clock::now() - start);
    }
  }
  state.counters["ghost_us_per_frame"] = posing / static_cast<double>(frames) * 1e6;
  state.counters["box2d_us_per_step"] = box2d / static_cast<double>(frames) * 1e6;
}
BENCHMARK(BM_GhostPoseCost)->Iterations(3);

// Heap allocations per frame while a ghost races, after the first second.
void BM_GhostAllocationsPerFrame(benchmark::State& state) {
  GhostRide ride;
  if (std::string wrong = ride.Start(true); !wrong.empty()) {
    state.SkipWithError(wrong.c_str());
    return;
  }
  ride.host().Step(ride.FrameLimit());
  Engine::AudioClip::WaitForBackgroundSynthesis();
  uint64_t allocations = 0, ghostAllocations = 0, frames = 0;
  for (auto _ : state) {
    ride.Start(true);
    Game::GhostRider* rider = ride.host().Find<Game::GhostRider>();
    ride.host().Step(kWarmFrames);
    for (int frame = kWarmFrames; frame < ride.FrameLimit() && !ride.Ended(); ++frame, ++frames) {
      const uint64_t before = bench::ThreadAllocationCount();
      ride.host().Step();
      const uint64_t between = bench::ThreadAllocationCount();
      rider->LateUpdate();
      allocations += between - before;
      ghostAllocations += bench::ThreadAllocationCount() - between;
    }
  }
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["ghost_allocations_per_frame"] = static_cast<double>(ghostAllocations) / static_cast<double>(frames);
}
BENCHMARK(BM_GhostAllocationsPerFrame)->Iterations(3);

}  // namespace
