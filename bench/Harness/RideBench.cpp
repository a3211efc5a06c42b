// Figures of a ride in the game scene, in-process on the headless host:
// reload time, engine and game cost per physics step against stepping the
// same Box2D world alone, and heap allocations per frame.
//
// The ride holds the throttle through the handlers the hold buttons call; a
// game scene without its riding overlay gets a bare ControlManager, the part
// that turns those presses into the bike's input. Seam: when the reference
// level's replay lands, ride that instead, so every run steps the same inputs
// through the same level.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Physics2D/PhysicsWorld.h"
#include "Engine/Platform/DataFolder.h"
#include "Engine/UI/EventHandlers.h"
#include "Game/Moto/ControlManager.h"
#include "Game/Moto/Moto.h"
#include "Game/Types/GameTypes.h"
#include "bench/PFramework/AllocationCounter.h"

namespace {

constexpr int kGameScene = 2;
constexpr int kRideFrames = 600;  // ten seconds at 60 frames per second

using Clock = std::chrono::steady_clock;

// A host in the game scene with a fresh data folder, or the reason there is none.
class Ride {
 public:
  Ride() {
    data_ = std::filesystem::temp_directory_path() / ("flipride-bench-ride-" + std::to_string(::getpid()));
    Engine::DataFolder::SetPath(data_);
    host_ = std::make_unique<Engine::HeadlessHost>();
    Game::RegisterGameTypes();
  }
  ~Ride() {
    host_.reset();
    std::error_code ec;
    std::filesystem::remove_all(data_, ec);
  }

  // Loads the game scene afresh and holds the throttle; empty, or what is missing.
  std::string Start() {
    if (!host_->LoadScene(kGameScene)) return "the game scene does not load";
    if (!host_->Find<Game::Moto>()) return "the game scene builds no bike yet";
    auto* controls = host_->Find<Game::ControlManager>();
    if (!controls) controls = Engine::GameObject::Create("Controls")->AddComponent<Game::ControlManager>();
    Engine::UI::PointerEventData press;
    controls->CpAccelerate_OnPointerDown(press);
    return {};
  }
  Engine::HeadlessHost& host() { return *host_; }

 private:
  std::filesystem::path data_;
  std::unique_ptr<Engine::HeadlessHost> host_;
};

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// From asking for the game scene to its first frame with the level and bike built.
void BM_GameSceneReload(benchmark::State& state) {
  Ride ride;
  if (std::string missing = ride.Start(); !missing.empty()) {
    state.SkipWithError(missing.c_str());
    return;
  }
  for (auto _ : state) {
    const auto start = Clock::now();
    ride.host().LoadScene(kGameScene);
    ride.host().Step();
    state.SetIterationTime(Seconds(Clock::now() - start));
    if (!ride.host().Find<Game::Moto>()) {
      state.SkipWithError("the reloaded game scene has no bike");
      return;
    }
  }
}
BENCHMARK(BM_GameSceneReload)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(3);

// Each iteration rides the level for ten seconds through the whole frame
// (engine, game, physics). The raw figure is Box2D's own time inside those
// same steps, as its profile reports it, so both sides step the same world in
// the same states. Frames that took more than one step show only their last
// step in the profile; the raw time is scaled up from the frames that took one.
void BM_RideCostPerStep(benchmark::State& state) {
  Ride ride;
  if (std::string missing = ride.Start(); !missing.empty()) {
    state.SkipWithError(missing.c_str());
    return;
  }
  ride.host().Step(60);  // the first frames render the music and effect clips once per process
  double engineSeconds = 0, profiledSeconds = 0;
  uint64_t steps = 0, profiledSteps = 0;
  for (auto _ : state) {
    ride.Start();
    Engine::PhysicsWorld& physics = Engine::PhysicsWorld::Get();
    const b2World& world = physics.world();
    double engine = 0;
    for (int frame = 0; frame < kRideFrames; ++frame) {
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
  state.counters["simulated_s_per_wall_s"] =
      static_cast<double>(state.iterations()) * kRideFrames * ride.host().frameDelta() / engineSeconds;
}
BENCHMARK(BM_RideCostPerStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// Heap allocations per frame on the game's thread while riding. A first ride
// fills the per-process caches (clips, sprites); the measured ride starts
// from a reload, after its first second, so first uses inside the scene (an
// effect pool's first landing dust) still count.
void BM_RideAllocationsPerFrame(benchmark::State& state) {
  Ride ride;
  if (std::string missing = ride.Start(); !missing.empty()) {
    state.SkipWithError(missing.c_str());
    return;
  }
  ride.host().Step(kRideFrames);
  ride.Start();
  ride.host().Step(60);
  uint64_t allocations = 0, frames = 0, allocatingFrames = 0;
  for (auto _ : state) {
    const uint64_t before = bench::ThreadAllocationCount();
    ride.host().Step();
    const uint64_t made = bench::ThreadAllocationCount() - before;
    allocations += made;
    allocatingFrames += made > 0;
    ++frames;
  }
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["frames_that_allocate"] = static_cast<double>(allocatingFrames);
}
BENCHMARK(BM_RideAllocationsPerFrame)->Iterations(kRideFrames);

}  // namespace
