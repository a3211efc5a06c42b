#include "Engine/Physics2D/ContactPairs.h"

#include <utility>

namespace Engine {
namespace {

// Enough for every pair of a busy level; the table doubles past that.
constexpr size_t kInitialSlots = 1024;

// A live object's generation starts at 1, so these bits are never 0.
uint64_t Bits(ObjectId id) { return (uint64_t{id.generation} << 32) | id.index; }

// Slot indices come from the low bits: mix the ids so that neighbouring
// slots of the object table land far apart.
uint64_t Mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ull;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebull;
  return x ^ (x >> 31);
}

}  // namespace

ContactPairs::ContactPairs() : slots_(kInitialSlots) {}

size_t ContactPairs::Home(uint64_t low, uint64_t high) const {
  return static_cast<size_t>(Mix(low * 0x9e3779b97f4a7c15ull ^ high)) & (slots_.size() - 1);
}

size_t ContactPairs::Locate(ObjectId a, ObjectId b) const {
  uint64_t low = Bits(a), high = Bits(b);
  if (high < low) std::swap(low, high);
  const size_t mask = slots_.size() - 1;
  size_t i = Home(low, high);
  while (slots_[i].low != 0 && (slots_[i].low != low || slots_[i].high != high)) i = (i + 1) & mask;
  return i;
}

ContactPairs::Pair* ContactPairs::Find(ObjectId a, ObjectId b) {
  Slot& s = slots_[Locate(a, b)];
  return s.low != 0 ? &s.pair : nullptr;
}

const ContactPairs::Pair* ContactPairs::Find(ObjectId a, ObjectId b) const {
  const Slot& s = slots_[Locate(a, b)];
  return s.low != 0 ? &s.pair : nullptr;
}

ContactPairs::Pair& ContactPairs::FindOrAdd(ObjectId a, ObjectId b) {
  if (Pair* p = Find(a, b)) return *p;
  if (2 * (count_ + 1) > slots_.size()) Grow();
  Slot& s = slots_[Locate(a, b)];
  s.low = Bits(a);
  s.high = Bits(b);
  if (s.high < s.low) std::swap(s.low, s.high);
  s.pair = Pair{};
  ++count_;
  return s.pair;
}

void ContactPairs::Erase(ObjectId a, ObjectId b) {
  size_t hole = Locate(a, b);
  if (slots_[hole].low == 0) return;
  const size_t mask = slots_.size() - 1;
  // Backward-shift deletion: move up every later entry of the run whose home
  // lies at or before the hole, so lookups never meet a gap inside a run.
  for (size_t i = (hole + 1) & mask; slots_[i].low != 0; i = (i + 1) & mask) {
    const size_t home = Home(slots_[i].low, slots_[i].high);
    if (((i - home) & mask) >= ((i - hole) & mask)) {
      slots_[hole] = slots_[i];
      hole = i;
    }
  }
  slots_[hole] = Slot{};
  --count_;
}

void ContactPairs::Grow() {
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  const size_t mask = slots_.size() - 1;
  for (const Slot& s : old) {
    if (s.low == 0) continue;
    size_t i = Home(s.low, s.high);
    while (slots_[i].low != 0) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

}  // namespace Engine
