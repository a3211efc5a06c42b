#pragma once
// The run has ended, once per game-scene load: won at the finish or lost in a crash.
#include "PFramework/Runtime/Events/IEvent.h"

namespace Game {

class EventGameEnd final : public PFramework::Runtime::IEvent {
 public:
  explicit EventGameEnd(bool isWin) : _isWin(isWin) {}
  bool IsWin() const { return _isWin; }

 private:
  bool _isWin;
};

}  // namespace Game
