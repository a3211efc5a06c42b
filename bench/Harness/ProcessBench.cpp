// Whole-process figures: cold start to the menu's first interactive frame,
// and the peak memory of a headless ride.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "bench/Harness/ChildRun.h"

namespace {

// Spawn to exit of a run that loads the menu and draws one frame; the exit
// itself is a few milliseconds of this.
void BM_ColdStartToMenu(benchmark::State& state) {
  for (auto _ : state) {
    bench::ChildResult r = bench::RunGame({"--scene", "1", "--frames", "1"});
    if (!r.ok) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    state.SetIterationTime(r.wallSeconds);
  }
}
BENCHMARK(BM_ColdStartToMenu)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15);

// The reference level's replay ridden headless to its end, as the game's
// --replay rides it; the figure is the child's peak resident set.
void BM_PeakMemoryOfRide(benchmark::State& state) {
  const std::string replay = (Engine::AssetDatabase::DefaultRoot() / "replays/Level00.replay").string();
  long peak = 0;
  for (auto _ : state) {
    bench::ChildResult r = bench::RunGame({"--replay", replay});
    if (!r.ok) {
      state.SkipWithError(r.error.c_str());
      return;
    }
    state.SetIterationTime(r.wallSeconds);
    peak = std::max(peak, r.maxRssKilobytes);
  }
  state.counters["peak_rss_MiB"] = static_cast<double>(peak) / 1024.0;
}
BENCHMARK(BM_PeakMemoryOfRide)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
