// Building and destroying one object with many children, the shape of a large
// level file. Time per child must stay flat as the count grows: destroying
// removes children from the back, and detaching one searches from there.
#include <benchmark/benchmark.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"

namespace {

void BM_DestroyWideTree(benchmark::State& state) {
  const int children = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Engine::GameObject> root = Engine::GameObject::CreateDetached("Level");
    for (int i = 0; i < children; ++i) Engine::GameObject::Attach(Engine::GameObject::CreateDetached("Piece"), root->transform());
    state.ResumeTiming();
    Engine::Object::DestroyImmediate(root.get());  // the children go; the detached root stays ours
    root.reset();
  }
  state.SetItemsProcessed(state.iterations() * children);
}
BENCHMARK(BM_DestroyWideTree)->RangeMultiplier(4)->Range(1 << 12, 1 << 18)->Unit(benchmark::kMillisecond);

}  // namespace
