// The cost of the widget gallery (about 120 UI objects): laying it out and
// building its draw list, one pointer hit test, and a whole software-rendered
// frame at 1280 x 720, with the heap allocations a steady frame makes (none
// is the aim).
#include <benchmark/benchmark.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Input/PointerEvent.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/UIRenderer.h"
#include "bench/PFramework/AllocationCounter.h"

namespace {

using namespace Engine;

struct Gallery {
  HeadlessHost host;
  Gallery() {
    Screen::SetSize(1280, 720);
    Instantiate(*AssetDatabase::Load<Template>("UIGallery"));
    host.Step(2);
  }
  ~Gallery() { SceneManager::UnloadAll(); }
};

void CountAllocations(benchmark::State& state, uint64_t before) {
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}

void BM_UIGalleryDrawList(benchmark::State& state) {
  Gallery gallery;
  DrawList list;
  UI::UIRenderer::Draw(list);  // first layout and text pictures
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    list.Clear();
    UI::UIRenderer::Draw(list);
    benchmark::DoNotOptimize(list.vertexCount());
  }
  CountAllocations(state, before);
}

void BM_UIGalleryRaycast(benchmark::State& state) {
  Gallery gallery;
  for (auto _ : state) benchmark::DoNotOptimize(UI::EventSystem::RaycastAt({1000, 500}));
}

// A finger held down and moving across the buttons and the grid, one move a
// frame, as a thumb on a hold button does.
void BM_UIGalleryFingerMove(benchmark::State& state) {
  Gallery gallery;
  UI::EventSystem::Process({0, PointerPhase::Down, {1000, 560}, {}});
  for (float x = 1000; x < 1200; x += 10) UI::EventSystem::Process({0, PointerPhase::Move, {x, 560}, {}});
  const uint64_t before = bench::AllocationCount();
  float x = 1000;
  for (auto _ : state) {
    x = x >= 1200 ? 1000 : x + 10;
    UI::EventSystem::Process({0, PointerPhase::Move, {x, 560}, {10, 0}});
  }
  CountAllocations(state, before);
  UI::EventSystem::Process({0, PointerPhase::Up, {x, 560}, {}});
}

void BM_UIGallerySoftwareFrame(benchmark::State& state) {
  Gallery gallery;
  auto device = RenderDevice::Software(1280, 720);
  RenderSystem::RenderFrame(*device);  // first upload of the textures
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) RenderSystem::RenderFrame(*device);
  CountAllocations(state, before);
}

}  // namespace

BENCHMARK(BM_UIGalleryDrawList)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIGalleryRaycast)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIGalleryFingerMove)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIGallerySoftwareFrame)->Unit(benchmark::kMillisecond);
