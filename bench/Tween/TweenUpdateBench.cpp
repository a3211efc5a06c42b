// The cost of one update pass over live tweens, and proof that a pass
// allocates nothing once its tweens exist.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "Engine/Tween/Tweens.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Counts every allocation of the benchmark executable. GCC takes the malloc
// and free behind a replaced operator pair for a mismatch; they are a pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Engine;

// Endless tweens so the set stays the same: value tweens, and sequences of
// two tweens and a callback, as popups and movers build them.
void MakeTweens(int count, std::vector<float>& values, bool sequences) {
  values.assign(static_cast<size_t>(count) * 2, 0.0f);
  for (int i = 0; i < count; ++i) {
    float* a = &values[static_cast<size_t>(i) * 2];
    float* b = a + 1;
    auto to = [](float* v, float end) { return Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, end, 1.0f); };
    if (sequences) {
      Sequence s = Tweens::NewSequence().SetLoops(-1, LoopType::Yoyo);
      s.Append(to(a, 1)).Join(to(b, 2)).AppendCallback([a] { *a += 0.0f; });
    } else {
      to(a, 1).SetLoops(-1, LoopType::Yoyo).OnUpdate([b] { *b += 1.0f; });
    }
  }
}

void UpdatePass(benchmark::State& state, bool sequences) {
  std::vector<float> values;
  MakeTweens(static_cast<int>(state.range(0)), values, sequences);
  Tweens::Update(UpdateType::Normal, 1.0f / 60.0f, 1.0f / 60.0f);  // first advance fixes layouts
  const long before = g_allocations.load();
  for (auto _ : state) {
    Tweens::Update(UpdateType::Normal, 1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  const long allocations = g_allocations.load() - before;
  state.counters["allocs_per_pass"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
  state.counters["ns_per_tween"] =
      benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  if (allocations != 0) state.SkipWithError("an update pass allocated");
  Tweens::KillAll();
}

void BM_TweenUpdatePass(benchmark::State& state) { UpdatePass(state, false); }
void BM_SequenceUpdatePass(benchmark::State& state) { UpdatePass(state, true); }

BENCHMARK(BM_TweenUpdatePass)->Arg(100)->Arg(1000);
BENCHMARK(BM_SequenceUpdatePass)->Arg(100)->Arg(1000);

}  // namespace
