#pragma once
// Who presses the riding buttons during a ride: a replay or the autopilot.
#include <cstdint>

#include "Game/Replay/RideControls.h"

namespace Game {

class RideDriver {
 public:
  virtual ~RideDriver() = default;
  // The level is built and the bike stands on it; before physics step 0.
  virtual void Begin(RideControls& controls) = 0;
  // After physics step `step` (0 first), before the next one.
  virtual void AfterStep(uint64_t step, RideControls& controls) = 0;
  // Nothing more to ride after `steps` steps: the ride times out there.
  virtual bool Exhausted(uint64_t /*steps*/) const { return false; }
};

}  // namespace Game
