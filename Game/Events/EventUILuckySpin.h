#pragma once
// The lucky spin: true asks the wheel for a spin (a spin button was used),
// false says a spin has ended.
#include "PFramework/Runtime/Events/IEvent.h"

namespace Game {

class EventUILuckySpin final : public PFramework::Runtime::IEvent {
 public:
  explicit EventUILuckySpin(bool isStart) : _isStart(isStart) {}
  bool IsStart() const { return _isStart; }

 private:
  bool _isStart;
};

}  // namespace Game
