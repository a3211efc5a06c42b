#pragma once
// Engine-internal: which components of an object hear contact callbacks (the
// behaviours other than the physics components). Remembered per object until
// its component list changes, so delivery does not test every component's
// type for every contact of every step.
#include <cstdint>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {

class Component;
class GameObject;

class ContactReceivers {
 public:
  ContactReceivers();

  // Appends the ids of the object's receivers, in component order.
  void Collect(const GameObject& go, std::vector<ObjectId>& out);
  bool Any(const GameObject& go);
  // Some receiver of the object takes the callback `which` (or is not yet known to ignore it).
  bool Takes(const GameObject& go, Behaviour::Contact which);
  // A class was just seen to leave a contact callback to the base.
  void NoteLearnt() { ++learnt_; }

  static bool IsReceiver(const Component& c);

 private:
  static constexpr size_t kMaskBits = 64;  // components past these are tested each time
  struct Entry {
    uint32_t generation = 0;  // of the object the entry describes; 0 for none
    uint32_t version = 0;     // its componentsVersion() then
    uint64_t mask = 0;        // bit i: components()[i] is a receiver
    bool more = false;        // it had more than kMaskBits components
    uint32_t learnt = 0;      // learnt_ when `takes` was worked out
    uint8_t takes = 0;        // the contact callbacks some receiver may take (Behaviour::Contact bits)
  };
  const Entry& Lookup(const GameObject& go);

  std::vector<Entry> entries_;  // by object table slot, reused with the slot
  uint32_t learnt_ = 1;         // bumped by NoteLearnt: every entry's `takes` is worked out again
};

}  // namespace Engine
