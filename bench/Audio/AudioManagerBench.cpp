// Playing a sound once the pool has grown: no new source objects, no heap
// allocation (the timed stop included).
#include <benchmark/benchmark.h>

#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "PFramework/Runtime/Audio/AudioManager.h"
#include "PFramework/Runtime/Audio/AudioScript.h"
#include "PFramework/Runtime/Audio/FrameworkAudioTypes.h"
#include "bench/PFramework/AllocationCounter.h"

using namespace PFramework::Runtime;

static void BM_AudioManagerPlayFromGrownPool(benchmark::State& state) {
  Engine::HeadlessHost host;
  RegisterFrameworkAudioTypes();
  std::vector<float> samples(4410, 0.1f);
  Engine::AudioClip clip("bench_click", 44100, 1, std::move(samples));
  AudioConfig config;
  config.SetClip(&clip);
  AudioManager* manager = AudioManager::Instance();
  // Grow the pool to 8 sounds at once, then let them all return.
  for (int i = 0; i < 8; ++i) manager->Play(config);
  host.StepSeconds(0.2f);
  const size_t idle = manager->IdleCount();
  uint64_t allocations = 0;
  for (auto _ : state) {
    const uint64_t before = bench::AllocationCount();
    AudioScript* s = manager->Play(config, {1, 2, 0});
    allocations += bench::AllocationCount() - before;
    benchmark::DoNotOptimize(s);
    state.PauseTiming();
    s->Stop();
    state.ResumeTiming();
  }
  state.counters["allocations_per_play"] = benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  state.counters["sources_created"] = static_cast<double>(manager->IdleCount()) - static_cast<double>(idle);
}
BENCHMARK(BM_AudioManagerPlayFromGrownPool);
