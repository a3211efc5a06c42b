// The cost of one update pass over live tweens, and proof that a pass
// allocates nothing once its tweens exist.
#include <benchmark/benchmark.h>

#include <vector>

#include "Engine/Tween/Tweens.h"
// The executable's one operator new replacement counts allocations there.
#include "bench/PFramework/AllocationCounter.h"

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
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    Tweens::Update(UpdateType::Normal, 1.0f / 60.0f, 1.0f / 60.0f);
    benchmark::DoNotOptimize(values.data());
  }
  const uint64_t allocations = bench::AllocationCount() - before;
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
