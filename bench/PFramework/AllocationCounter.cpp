/*
 * Replaces the global operator new so that each allocation through it raises a process-wide atomic
 * and a per-thread counter before malloc is called. While a scope has raised t_scopes on the
 * calling thread, operator new also goes through Record, which merges equal call stacks into one
 * fixed table. The first scope that wants stacks registers PrintStacks, which sorts that table at
 * exit and writes it to stderr.
 */
#include "AllocationCounter.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {
std::atomic<uint64_t> s_allocations{0};
thread_local uint64_t t_allocations = 0;

// The stack recorder: fixed storage, so recording allocates nothing itself.
constexpr int kStackDepth = 40;
constexpr int kMostStacks = 512;
struct Stack {
  std::array<void*, kStackDepth> frames{};
  int depth = 0;
  uint64_t count = 0;
};
std::array<Stack, kMostStacks> s_stacks;
int s_stackCount = 0;
uint64_t s_unrecorded = 0;
thread_local int t_scopes = 0;
// Set while Record runs: if backtrace allocates, that nested operator new is counted but not
// recorded, which would otherwise recurse.
thread_local bool t_recording = false;

bool StacksWanted() {
  // Read once and kept, so a scope's constructor and destructor agree and t_scopes stays balanced.
  static const bool wanted = std::getenv("FLIP_ALLOCATION_STACKS") != nullptr;
  return wanted;
}

void Record() {
  t_recording = true;
  Stack probe;
  probe.depth = backtrace(probe.frames.data(), kStackDepth);
  Stack* found = nullptr;
  for (int i = 0; i < s_stackCount && !found; ++i)
    if (s_stacks[i].depth == probe.depth &&
        std::equal(probe.frames.begin(), probe.frames.begin() + probe.depth, s_stacks[i].frames.begin()))
      found = &s_stacks[i];
  // A full table still counts the stacks it holds; only a 513th distinct stack goes to
  // s_unrecorded.
  if (!found && s_stackCount < kMostStacks) found = &(s_stacks[s_stackCount++] = probe);
  if (found) ++found->count;
  else ++s_unrecorded;
  t_recording = false;
}

void PrintStacks() {
  std::sort(s_stacks.begin(), s_stacks.begin() + s_stackCount,
            [](const Stack& a, const Stack& b) { return a.count > b.count; });
  for (int i = 0; i < s_stackCount; ++i) {
    std::fprintf(stderr, "--- %llu allocations from\n", static_cast<unsigned long long>(s_stacks[i].count));
    // backtrace_symbols_fd writes straight to descriptor 2, past stdio, so flushing first keeps
    // the heading above its frames.
    std::fflush(stderr);
    // Skip operator new and Record themselves.
    backtrace_symbols_fd(s_stacks[i].frames.data() + 2, s_stacks[i].depth - 2, 2);
  }
  if (s_unrecorded) std::fprintf(stderr, "--- %llu more from other stacks\n", static_cast<unsigned long long>(s_unrecorded));
}
}  // namespace

uint64_t bench::AllocationCount() { return s_allocations.load(std::memory_order_relaxed); }
uint64_t bench::ThreadAllocationCount() { return t_allocations; }

bench::AllocationStackScope::AllocationStackScope() {
  if (!StacksWanted()) return;
  static const bool printed = [] {
    void* warm[1];
    backtrace(warm, 1);  // loads the unwinder before any scope records
    std::atexit(PrintStacks);
    return true;
  }();
  (void)printed;
  ++t_scopes;
}
bench::AllocationStackScope::~AllocationStackScope() {
  if (StacksWanted()) --t_scopes;
}

void* operator new(std::size_t size) {
  s_allocations.fetch_add(1, std::memory_order_relaxed);
  ++t_allocations;
  if (t_scopes > 0 && !t_recording) Record();
  // A zero size asks for one byte, since malloc(0) may return null, which would be thrown as
  // bad_alloc.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
