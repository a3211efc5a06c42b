// A post on a channel: the cost per post with a few listeners, and the heap
// allocations it makes (reported as the "allocs/post" counter; it must be 0).
#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "PFramework/Runtime/Events/EventBus.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace {

using PFramework::Runtime::EventBus;
using PFramework::Runtime::IEvent;
using PFramework::Runtime::StaticBus;

struct BenchControl final : IEvent {
  float accelerate = 0.0f;
};
struct BenchFieldless final : IEvent {};

// Gives the handlers a visible effect: each benchmark passes one of these fields to DoNotOptimize
// after its loop, so the compiler has to produce the sums.
struct Sink {
  float total = 0.0f;
  int count = 0;
  void StaticBus_Control(const BenchControl* e) { total += e->accelerate; }
  void StaticBus_Fieldless(const BenchFieldless*) { ++count; }
};

void BM_StaticBusPost(benchmark::State& state) {
  Sink sinks[4];
  for (Sink& s : sinks) StaticBus<BenchControl>::Subscribe(&s, &Sink::StaticBus_Control);
  BenchControl event;  // one reused record, as the controls do every frame
  // Taken after subscribing, so what Subscribe allocates stays out of the figure. The count covers
  // the whole process, not just this thread.
  uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    event.accelerate = 1.0f;
    StaticBus<BenchControl>::Post(event);
  }
  // An average over the loop: one allocation per post reads 1, while a single one in 1000 posts
  // reads 0.001, so a rare allocation still shows.
  state.counters["allocs/post"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(sinks[0].total);
  // The sinks are locals and the static bus is reached without an object, so each must leave
  // before the function returns; the library may call it again with new sinks.
  for (Sink& s : sinks) StaticBus<BenchControl>::Unsubscribe(&s, &Sink::StaticBus_Control);
}
BENCHMARK(BM_StaticBusPost);

void BM_StaticBusPostFieldless(benchmark::State& state) {
  Sink sink;
  StaticBus<BenchFieldless>::Subscribe(&sink, &Sink::StaticBus_Fieldless);
  uint64_t before = bench::AllocationCount();
  for (auto _ : state) StaticBus<BenchFieldless>::Post();
  state.counters["allocs/post"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(sink.count);
  StaticBus<BenchFieldless>::Unsubscribe(&sink, &Sink::StaticBus_Fieldless);
}
BENCHMARK(BM_StaticBusPostFieldless);

void BM_EventBusPost(benchmark::State& state) {
  // This bus is a local object, so its subscription goes with it and no Unsubscribe follows.
  EventBus bus;
  Sink sink;
  bus.Subscribe<BenchControl>(&sink, &Sink::StaticBus_Control);
  BenchControl event;
  uint64_t before = bench::AllocationCount();
  for (auto _ : state) bus.Post(event);
  state.counters["allocs/post"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  benchmark::DoNotOptimize(sink.total);
}
BENCHMARK(BM_EventBusPost);

}  // namespace
