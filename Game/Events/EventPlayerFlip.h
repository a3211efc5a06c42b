#pragma once
// A jump ended after one or more flips.
#include "PFramework/Runtime/Events/IEvent.h"

namespace Game {

class EventPlayerFlip final : public PFramework::Runtime::IEvent {
 public:
  explicit EventPlayerFlip(int flipCount) : _flipCount(flipCount) {}
  int FlipCount() const { return _flipCount; }

 private:
  int _flipCount;
};

}  // namespace Game
