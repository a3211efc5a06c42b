#pragma once
// What the autopilot sees of the track: the first surface below a point
// (terrain, platforms, planks, traps; not harmless triggers, not the bike).
#include <optional>

#include "Engine/Physics2D/Physics2D.h"

namespace Game {

class GroundProbe {
 public:
  // `ignoredLayer`: the bike's own layer.
  explicit GroundProbe(int ignoredLayer) : mask_(~(1 << ignoredLayer)) {}

  struct Ground {
    float height = 0.0f;
    bool deadly = false;  // a "Trap" (spikes, blades): landing there ends the ride
  };
  // The first surface under x, looking down from `fromY`; none over a pit.
  std::optional<Ground> At(float x, float fromY);
  // Its height alone.
  std::optional<float> HeightAt(float x, float fromY);
  // The ground's angle in degrees around x (positive uphill to the right),
  // 0 where there is no ground.
  float SlopeAt(float x, float fromY);

 private:
  static constexpr float kDepth = 40.0f;  // how far below `fromY` ground still counts

  int mask_;
};

}  // namespace Game
