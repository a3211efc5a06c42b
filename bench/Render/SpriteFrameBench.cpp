// The cost of drawing one frame of many sprites: collecting, sorting and
// building the draw list (null device), and the whole frame in SDL's software
// renderer at 1280 x 720; and whole frames of the demonstration scene (sprites,
// terrain, a trail, particles, animators, the camera rig). Each reports the
// heap allocations a steady frame makes, which should be none.
#include <benchmark/benchmark.h>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Transform.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "bench/PFramework/AllocationCounter.h"

namespace {

using namespace Engine;

void SpriteFrame(benchmark::State& state, bool software) {
  HeadlessHost host;
  auto device = software ? RenderDevice::Software(1280, 720) : RenderDevice::Null(1280, 720);
  GameObject* cam = GameObject::Create("Camera");
  cam->transform()->set_position({0, 0, -10});
  cam->AddComponent<Camera>()->set_orthographicSize(5);
  // Two sprites from the real assets, so the textures are the game's sizes.
  Sprite* sprites[] = {AssetDatabase::Load<Sprite>("DemoCrate"), AssetDatabase::Load<Sprite>("DemoCoin")};
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) {
    GameObject* go = GameObject::Create("Sprite");
    go->transform()->set_position({-8.0f + static_cast<float>(i % 32) * 0.5f, -4.5f + static_cast<float>(i / 32) * 0.6f, 0});
    go->transform()->set_eulerAngles({0, 0, static_cast<float>(i * 7 % 360)});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->set_sprite(sprites[i % 2]);
    r->set_sortingOrder(i % 5);
  }
  RenderSystem::RenderFrame(*device);  // first upload of the textures
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) RenderSystem::RenderFrame(*device);
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * count);
  SceneManager::UnloadAll();
}

// Whole frames (update, animation, effects and drawing) of the demonstration
// scene once it has settled, into a null device.
void BM_DemoSceneFrame(benchmark::State& state) {
  HeadlessHost host;
  auto device = RenderDevice::Null(1280, 720);
  RenderDevice::SetCurrent(device.get());
  if (!host.LoadScene(3)) {
    RenderDevice::SetCurrent(nullptr);
    state.SkipWithError("the demonstration scene does not load");
    return;
  }
  host.Step(120);  // trails and particles fill up, pools and caches warm
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) host.Step();
  state.counters["allocations_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  RenderDevice::SetCurrent(nullptr);
  SceneManager::UnloadAll();
}

void BM_SpriteFrameDrawList(benchmark::State& state) { SpriteFrame(state, false); }
void BM_SpriteFrameSoftware(benchmark::State& state) { SpriteFrame(state, true); }

}  // namespace

BENCHMARK(BM_SpriteFrameDrawList)->Arg(100)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpriteFrameSoftware)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DemoSceneFrame)->Unit(benchmark::kMicrosecond);
