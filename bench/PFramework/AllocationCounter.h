#pragma once
// Counts heap allocations made through operator new in this executable, so a
// benchmark can show that a hot path allocates nothing.
#include <cstdint>

namespace bench {
uint64_t AllocationCount();
// Only those made on the calling thread: a frame's own work, without what
// worker threads (the audio clip renderer) happen to do meanwhile.
uint64_t ThreadAllocationCount();
}
