// Whole frames of the game scene as a player sees it while riding: the level,
// the bike on the throttle and the riding overlay (its timer changing every
// frame) updated and drawn into a null device, with the heap allocations a
// steady frame makes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Platform/DataFolder.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/UI/EventHandlers.h"
#include "Game/Moto/ControlManager.h"
#include "Game/Types/GameTypes.h"
#include "bench/PFramework/AllocationCounter.h"

namespace {

constexpr int kGameScene = 2;

void BM_GameSceneFrameDrawn(benchmark::State& state) {
  const auto data = std::filesystem::temp_directory_path() / ("flipride-bench-frame-" + std::to_string(::getpid()));
  Engine::DataFolder::SetPath(data);
  {
    Engine::HeadlessHost host;
    Game::RegisterGameTypes();
    auto device = Engine::RenderDevice::Null(1280, 720);
    Engine::RenderDevice::SetCurrent(device.get());
    if (!host.LoadScene(kGameScene)) {
      state.SkipWithError("the game scene does not load");
    } else {
      auto* controls = host.Find<Game::ControlManager>();
      if (!controls) controls = Engine::GameObject::Create("Controls")->AddComponent<Game::ControlManager>();
      Engine::UI::PointerEventData press;
      controls->CpAccelerate_OnPointerDown(press);
      host.Step(120);  // the run has started; pools and caches warm
      const uint64_t before = bench::ThreadAllocationCount();
      for (auto _ : state) host.Step();
      state.counters["allocations_per_frame"] =
          static_cast<double>(bench::ThreadAllocationCount() - before) / static_cast<double>(state.iterations());
      state.counters["draw_commands"] = static_cast<double>(Engine::RenderSystem::lastFrame().commands);
    }
    Engine::RenderDevice::SetCurrent(nullptr);
  }
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
}

}  // namespace

BENCHMARK(BM_GameSceneFrameDrawn)->Unit(benchmark::kMicrosecond);
