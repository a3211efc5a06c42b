#pragma once
// Counts heap allocations made through operator new in this executable, so a
// benchmark can show that a hot path allocates nothing.
#include <cstdint>

namespace bench {
uint64_t AllocationCount();
// Only those made on the calling thread: a frame's own work, without what
// worker threads (the audio clip renderer) happen to do meanwhile.
uint64_t ThreadAllocationCount();

// While one lives, and FLIP_ALLOCATION_STACKS is set in the environment, the
// calling thread's allocations keep their call stacks; the distinct stacks
// are printed, most frequent first, to stderr at exit (as module+offset, for
// addr2line), so each allocation a benchmark counts can be traced to its
// source.
class AllocationStackScope {
 public:
  AllocationStackScope();
  ~AllocationStackScope();
  AllocationStackScope(const AllocationStackScope&) = delete;
  AllocationStackScope& operator=(const AllocationStackScope&) = delete;
};
}
