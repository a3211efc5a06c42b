#pragma once
// Counts heap allocations made through operator new in this executable, so a
// benchmark can show that a hot path allocates nothing.
#include <cstdint>

namespace bench {
uint64_t AllocationCount();
}
