#pragma once
// Picking from ordered lists: clamped, wrapped, random and shuffled. The
// pickers do not check their arguments: an empty list, or a negative index
// for GetLoop, is a programming error.
#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "Engine/Core/Random.h"
#include "PFramework/Runtime/Extensions/SecureRandom.h"

namespace PFramework::Runtime {

namespace detail {
// Fisher–Yates over a strong random source. Up to 255 items one byte is drawn
// per step, rejecting bytes that would bias the pick; longer lists draw four
// bytes per step the same way.
template <class Items>
void Shuffle(Items& items) {
  for (size_t n = items.size(); n > 1; --n) {
    size_t k = 0;
    if (n <= 255) {
      uint32_t limit = static_cast<uint32_t>(n * (255 / n));
      uint8_t b = 0;
      do b = SecureRandomByte();
      while (b >= limit);
      k = b % n;
    } else {
      uint64_t limit = static_cast<uint64_t>(n) * (UINT32_MAX / n);
      uint32_t v = 0;
      do v = SecureRandomUInt();
      while (v >= limit);
      k = v % n;
    }
    using std::swap;
    swap(items[k], items[n - 1]);
  }
}
}  // namespace detail

struct ListExtensions {
  template <class T>
  static T& First(std::vector<T>& list) { return list[0]; }
  template <class T>
  static T& Last(std::vector<T>& list) { return list[list.size() - 1]; }
  template <class T>
  static T& GetClamp(std::vector<T>& list, int index) {
    return list[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(list.size()) - 1))];
  }
  // Wraps round for a non-negative index.
  template <class T>
  static T& GetLoop(std::vector<T>& list, int index) {
    return list[static_cast<size_t>(index) % list.size()];
  }
  // Uniform, from the engine's seedable random source.
  template <class T>
  static T& GetRandom(std::vector<T>& list) {
    return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
  }
  template <class T>
  static const T& GetRandom(const std::vector<T>& list) {
    return list[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(list.size())))];
  }
  template <class T>
  static void Shuffle(std::vector<T>& list) { detail::Shuffle(list); }
  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>* list) { return !list || list->empty(); }
  template <class T>
  static bool IsOutOfBounds(const std::vector<T>* list, int index) {
    return !list || index < 0 || static_cast<size_t>(index) >= list->size();
  }
  // Shrinks from the tail, or grows with copies of `defaultValue`.
  template <class T>
  static void Resize(std::vector<T>& list, int newSize, const T& defaultValue = T{}) {
    size_t size = static_cast<size_t>(std::max(0, newSize));
    if (size > list.size()) list.reserve(size);
    list.resize(size, defaultValue);
  }
  // A new list of each item's own copy.
  template <class T>
  static std::vector<T> Clone(const std::vector<T>& list) {
    static_assert(std::is_copy_constructible_v<T>, "items must be copyable");
    return std::vector<T>(list.begin(), list.end());
  }
};

// The same operations on fixed arrays, which Resize replaces rather than edits.
struct ArrayExtensions {
  template <class T>
  static void Shuffle(std::vector<T>& array) { detail::Shuffle(array); }
  template <class T, size_t N>
  static void Shuffle(T (&array)[N]) {
    struct View {
      T* data;
      size_t size() const { return N; }
      T& operator[](size_t i) { return data[i]; }
    } view{array};
    detail::Shuffle(view);
  }
  // The same array when the size is unchanged, else a new one holding the
  // first items of the old and `defaultValue` in the rest.
  template <class T>
  static std::vector<T> Resize(const std::vector<T>& array, int size, const T& defaultValue = T{}) {
    size_t n = static_cast<size_t>(std::max(0, size));
    if (n == array.size()) return array;
    std::vector<T> resized(n, defaultValue);
    std::copy_n(array.begin(), std::min(n, array.size()), resized.begin());
    return resized;
  }
  template <class T>
  static void SwapElements(std::vector<T>& data, int index0, int index1) {
    using std::swap;
    swap(data[static_cast<size_t>(index0)], data[static_cast<size_t>(index1)]);
  }
};

}  // namespace PFramework::Runtime
