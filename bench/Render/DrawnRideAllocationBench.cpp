// Heap allocations per drawn frame: every level's shipped replay ridden on
// the headless host with a software render device as the target, so each
// frame draws the scene and the riding screen (the timer's text changing
// every frame) as a window would. Counted on the game thread from the second
// second of each ride, after a first ride of the level has filled the caches.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Platform/DataFolder.h"
#include "Engine/Render/RenderDevice.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Replay/Replay.h"
#include "Game/Replay/ReplayDriver.h"
#include "Game/Replay/RideSession.h"
#include "Game/Replay/RideSetup.h"
#include "Game/Types/GameTypes.h"
#include "bench/PFramework/AllocationCounter.h"

namespace {

constexpr int kWarmFrames = 60;
constexpr int kMostFramesPerLevel = 360;  // a drawn frame is slow on the software device
// The smallest window the game opens: the interface's texts at the sizes a
// player sees (a smaller target shrinks the timer below the size its glyphs
// compose at, which no window shows).
constexpr int kWidth = 480, kHeight = 270;

std::vector<std::filesystem::path> LevelReplays() {
  std::vector<std::filesystem::path> out;
  for (const auto& e : std::filesystem::directory_iterator(Engine::AssetDatabase::DefaultRoot() / "replays"))
    if (e.path().filename().string().rfind("Level", 0) == 0 && e.path().extension() == ".replay")
      out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

void BM_DrawnRideAllocationsPerFrame(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / ("flipride-bench-drawn-" + std::to_string(::getpid()));
  Engine::DataFolder::SetPath(data);
  auto device = Engine::RenderDevice::Software(kWidth, kHeight);
  Engine::RenderDevice::SetCurrent(device.get());
  uint64_t allocations = 0, frames = 0, allocatingFrames = 0;
  std::string worst;
  uint64_t worstCount = 0;
  {
    Engine::HeadlessHost host(Engine::HostOptions{{}, 1});
    Game::RegisterGameTypes();
    for (auto _ : state) {
      for (const auto& file : LevelReplays()) {
        const Game::Replay replay = Game::Replay::Load(file);
        const Game::RideSetup setup{replay.level, replay.challenge, replay.checkpoint, replay.seed};
        const int limit = std::min(kMostFramesPerLevel, static_cast<int>(static_cast<double>(replay.StepCount()) *
                                                                           Engine::Time::fixedDeltaTime() /
                                                                           host.frameDelta()));
        uint64_t levelAllocations = 0;
        for (int pass = 0; pass < 2; ++pass) {  // the first fills the caches and rasterises the level's art
          Game::RideSession session(setup, std::make_unique<Game::ReplayDriver>(replay), false);
          setup.Apply();
          if (!host.LoadScene(Game::GameHelper::kGameScene)) {
            state.SkipWithError(("the game scene does not load for " + file.filename().string()).c_str());
            return;
          }
          host.Step(kWarmFrames);
          if (pass == 0) Engine::AudioClip::WaitForBackgroundSynthesis();
          for (int frame = kWarmFrames; frame < limit && !session.ended(); ++frame) {
            const uint64_t before = bench::ThreadAllocationCount();
            if (pass == 0) {
              host.Step();
            } else {
              const bench::AllocationStackScope traced;
              host.Step();
            }
            const uint64_t made = bench::ThreadAllocationCount() - before;
            if (pass == 0) continue;
            allocations += made;
            levelAllocations += made;
            allocatingFrames += made > 0;
            ++frames;
          }
        }
        if (levelAllocations > worstCount) worstCount = levelAllocations, worst = file.stem().string();
      }
    }
  }
  Engine::RenderDevice::SetCurrent(nullptr);
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(std::max<uint64_t>(frames, 1));
  state.counters["frames_that_allocate"] = static_cast<double>(allocatingFrames) / static_cast<double>(std::max<uint64_t>(frames, 1));
  if (!worst.empty()) state.SetLabel("most in " + worst + ": " + std::to_string(worstCount));
}
BENCHMARK(BM_DrawnRideAllocationsPerFrame)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
