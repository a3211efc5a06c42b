#pragma once
// Engine-internal: the collider pairs currently touching, in one flat
// open-addressing table. Its room is reserved up front and only grows when
// more pairs touch at once than ever before, so a ride allocates nothing here.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Engine/Core/Object.h"

namespace Engine {

class ContactPairs {
 public:
  struct Pair {
    int count = 0;  // Box2D contacts touching between the two colliders
    bool trigger = false;
    bool listened = false;  // someone besides the physics components can hear it
    uint64_t enteredStep = ~0ull;
    uint64_t stayStep = ~0ull;
  };

  ContactPairs();

  // The pair of two colliders in either order, or null when they are apart.
  Pair* Find(ObjectId a, ObjectId b);
  const Pair* Find(ObjectId a, ObjectId b) const;
  // The pair, added fresh (count 0) when it was not there. The reference stays
  // good until the next FindOrAdd or Erase.
  Pair& FindOrAdd(ObjectId a, ObjectId b);
  void Erase(ObjectId a, ObjectId b);

  size_t size() const { return count_; }
  size_t capacity() const { return slots_.size(); }

 private:
  struct Slot {
    uint64_t low = 0, high = 0;  // the two colliders' ids, smaller first; 0 marks an empty slot
    Pair pair;
  };

  size_t Home(uint64_t low, uint64_t high) const;
  size_t Locate(ObjectId a, ObjectId b) const;  // the pair's slot, or the empty one where it would go
  void Grow();

  std::vector<Slot> slots_;  // a power of two in size, never more than half full
  size_t count_ = 0;
};

}  // namespace Engine
