#include "Engine/Tween/TweenPool.h"

#include <array>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FLIP_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(FLIP_ASAN)
#include <sanitizer/asan_interface.h>
#define FLIP_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define FLIP_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define FLIP_POISON(p, n) ((void)(p), (void)(n))
#define FLIP_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace Engine {
namespace {

constexpr std::size_t kGrain = 16;
static_assert(TweenPool::kLargest % kGrain == 0);

// A free block holds the next free block of its class in its first bytes.
struct FreeBlock {
  FreeBlock* next;
};

// Plain data, so the lists outlive every static that still frees into them.
constinit std::array<FreeBlock*, TweenPool::kLargest / kGrain + 1> s_free{};
constinit std::size_t s_heapBlocks = 0;

std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain; }

}  // namespace

void* TweenPool::Take(std::size_t bytes) {
  if (bytes == 0) bytes = 1;
  if (bytes > kLargest) {
    ++s_heapBlocks;
    return ::operator new(bytes);
  }
  const std::size_t c = ClassOf(bytes);
  if (FreeBlock* b = s_free[c]) {
    s_free[c] = b->next;
    FLIP_UNPOISON(b, c * kGrain);
    return b;
  }
  ++s_heapBlocks;
  return ::operator new(c * kGrain);
}

void TweenPool::Give(void* block, std::size_t bytes) noexcept {
  if (!block) return;
  if (bytes == 0) bytes = 1;
  if (bytes > kLargest) {
    ::operator delete(block);
    return;
  }
  const std::size_t c = ClassOf(bytes);
  auto* b = static_cast<FreeBlock*>(block);
  b->next = s_free[c];
  s_free[c] = b;
  // A stale pointer into a recycled block is caught under the sanitizers.
  FLIP_POISON(reinterpret_cast<char*>(b) + sizeof(FreeBlock), c * kGrain - sizeof(FreeBlock));
}

std::size_t TweenPool::heapBlocks() { return s_heapBlocks; }

}  // namespace Engine
