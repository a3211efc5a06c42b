// The cost of making tweens as the game makes them (a delayed call, a value
// tween, a number tween, a fade, a sequence with a callback) and playing each
// to its end, and the heap allocations that takes once the tweens' memory is
// warm: none.
#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Tween/Tweens.h"
// The executable's one operator new replacement counts allocations there.
#include "bench/PFramework/AllocationCounter.h"

namespace {

using namespace Engine;

struct Subject {
  float value = 0.0f;
  Color colour = Color::white();
  int calls = 0;
};

enum Kind { kDelayedCall, kValueTween, kNumberTween, kFade, kSequence };

void MakeOne(int kind, Subject& s) {
  switch (kind) {
    case kDelayedCall: Tweens::DelayedCall(0.5f, [&s] { ++s.calls; }); break;
    case kValueTween: Tweens::To([&s] { return s.value; }, [&s](float v) { s.value = v; }, 1.0f, 0.5f); break;
    case kNumberTween: Tweens::Value(0.0f, 1.0f, 0.5f, [&s](float v) { s.value = v; }); break;
    case kFade: Tweens::Fade([&s] { return s.colour; }, [&s](Color c) { s.colour = c; }, 0.0f, 0.5f); break;
    default: {
      Sequence q = Tweens::NewSequence();
      q.Append(Tweens::To([&s] { return s.value; }, [&s](float v) { s.value = v; }, 1.0f, 0.25f))
          .AppendCallback([&s] { ++s.calls; })
          .OnComplete([&s] { ++s.calls; });
    }
  }
}

void BM_TweenMakeAndFinish(benchmark::State& state, int kind) {
  Subject s;
  // The first round fills the tweens' memory.
  MakeOne(kind, s);
  Tweens::Update(UpdateType::Normal, 1.0f, 1.0f);
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    MakeOne(kind, s);
    Tweens::Update(UpdateType::Normal, 1.0f, 1.0f);  // plays it to its end; it is killed and recycled
    benchmark::DoNotOptimize(s.value);
  }
  const uint64_t allocations = bench::AllocationCount() - before;
  state.counters["allocs_per_tween"] = benchmark::Counter(static_cast<double>(allocations) / state.iterations());
  Tweens::KillAll();
}

BENCHMARK_CAPTURE(BM_TweenMakeAndFinish, DelayedCall, kDelayedCall);
BENCHMARK_CAPTURE(BM_TweenMakeAndFinish, ValueTween, kValueTween);
BENCHMARK_CAPTURE(BM_TweenMakeAndFinish, NumberTween, kNumberTween);
BENCHMARK_CAPTURE(BM_TweenMakeAndFinish, Fade, kFade);
BENCHMARK_CAPTURE(BM_TweenMakeAndFinish, SequenceWithCallback, kSequence);

}  // namespace
