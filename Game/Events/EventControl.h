#pragma once
// The riding input of one frame. One shared record is refilled before each
// post, so the per-frame post allocates nothing; listeners read it during the
// post and never keep it.
#include "PFramework/Runtime/Events/IEvent.h"

namespace Game {

class EventControl final : public PFramework::Runtime::IEvent {
 public:
  // Overwrites the shared record and returns it.
  static const EventControl& GetEvent(bool left, bool right, float accelerate, bool brake);

  bool Left() const { return _left; }
  bool Right() const { return _right; }
  // Throttle ramp 0..1; 0 while the throttle button is not held.
  float Accelerate() const { return _accelerate; }
  bool Brake() const { return _brake; }

 private:
  EventControl() = default;
  static EventControl s_event;

  bool _left = false;
  bool _right = false;
  float _accelerate = 0.0f;
  bool _brake = false;
};

}  // namespace Game
