#pragma once
// Which ride to start: the level, normal or challenge, and how many of its
// checkpoints were already reached (0: from the start). Applied to the game
// data's current-level fields before the game scene loads, as the scene flow
// does, so the scene builds exactly that ride.
#include <cstdint>
#include <string>

namespace Game {

struct RideSetup {
  int level = 0;  // negative: the game data's current level
  bool challenge = false;
  int checkpoint = 0;
  uint64_t seed = 1;  // of the engine's random source for the run

  // Sets the current-level fields (a fresh attempt, or a resume at
  // `checkpoint` with its time at 0) and marks the first-level lesson done,
  // so every ride is the level itself.
  void Apply() const;
  // The same with a negative level replaced by the current one.
  RideSetup Resolved() const;
  // Why this ride cannot be ridden (a level past the catalogue's lists, a
  // checkpoint past the level's), or empty. Needs the assets open.
  std::string Problem() const;
  // Checkpoints of the level's template on active objects, as construction
  // finds them; -1 when the catalogue has no such level.
  int CheckpointCount() const;
};

}  // namespace Game
