#pragma once
// What one ride came to, and its one-line JSON form:
//   {"level":3,"challenge":false,"outcome":"finish","time":41.23,"flips":2,"checkpoints":1,"stars":3}
#include <cstdint>
#include <string>

#include "Game/Replay/RideOutcome.h"

namespace Game {

struct RideResult {
  int level = 0;
  bool challenge = false;
  RideOutcome outcome = RideOutcome::Timeout;
  float time = 0.0f;     // the scored run time (flips taken off), seconds
  int flips = 0;
  int checkpoints = 0;   // reached by the end, a resumed-at one included
  int stars = 0;         // 0..3, only for a finish
  uint64_t steps = 0;    // physics steps ridden
  uint64_t hash = 0;     // of the end state (StateHash)

  std::string ToJson() const;
};

}  // namespace Game
