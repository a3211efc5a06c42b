#pragma once
// What the engine has learnt about one concrete component class: how a
// pointer to it becomes a pointer to each class that lookups have asked for
// (GetComponent<T>), and which per-frame callbacks it leaves to the base.
// Every component holds its class's record, so a lookup is a table read, not
// a dynamic_cast with its string compares.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace Engine {

class ComponentClass {
 public:
  static constexpr int32_t kUnknown = INT32_MIN;
  static constexpr int32_t kNotA = INT32_MIN + 1;

  // The one record of the class `type` (main thread only).
  static ComponentClass& Of(const std::type_info& type);

  // A small number for each class lookups ask for, handed out on first use.
  template <class T>
  static int LookupIndex() {
    static const int index = NextLookupIndex();
    return index;
  }

  // The byte offset from the component to its T part, kNotA when it is no
  // T, kUnknown when not yet learnt.
  int32_t Offset(int lookup) const {
    return static_cast<size_t>(lookup) < offsets_.size() ? offsets_[static_cast<size_t>(lookup)] : kUnknown;
  }
  void Learn(int lookup, int32_t offset);

  // Per-frame callbacks (a LoopPhase's bit) this class was seen not to override.
  uint8_t inheritedCallbacks = 0;
  // Contact callbacks (a Behaviour::Contact's bit) this class was seen not to override.
  uint8_t inheritedContacts = 0;

 private:
  static int NextLookupIndex();
  std::vector<int32_t> offsets_;
};

}  // namespace Engine
