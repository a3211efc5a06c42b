/*
 * Refills one static record and returns a reference to it, so each call changes what earlier
 * references show.
 */
#include "Game/Events/EventControl.h"

namespace Game {

EventControl EventControl::s_event;

const EventControl& EventControl::GetEvent(bool left, bool right, float accelerate, bool brake) {
  s_event._left = left;
  s_event._right = right;
  s_event._accelerate = accelerate;
  s_event._brake = brake;
  return s_event;
}

}  // namespace Game
