#pragma once
// Recycled memory for tweens, sequences, their item lists and large
// callbacks. Blocks are kept by size (16-byte classes up to kLargest bytes)
// on free lists and handed out again, so once a game has made its busiest
// set of tweens, making more allocates nothing: the pool grows only when
// more blocks of one size are alive at once than ever before. Larger blocks
// go to the heap. Game thread only, like the tweens themselves.
#include <cstddef>
#include <new>

namespace Engine {

class TweenPool {
 public:
  static constexpr std::size_t kLargest = 1024;

  static void* Take(std::size_t bytes);
  // `bytes` is what was asked of Take for this block.
  static void Give(void* block, std::size_t bytes) noexcept;

  // Blocks taken from the heap so far (pool growth and large blocks).
  static std::size_t heapBlocks();
};

// A standard allocator over the pool, for the containers inside tweens.
template <class T>
struct TweenAllocator {
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
  using value_type = T;
  TweenAllocator() = default;
  template <class U>
  TweenAllocator(const TweenAllocator<U>&) {}  // NOLINT: rebinding
  T* allocate(std::size_t n) { return static_cast<T*>(TweenPool::Take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { TweenPool::Give(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const TweenAllocator<U>&) const { return true; }
};

}  // namespace Engine
