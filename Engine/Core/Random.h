#pragma once
// The engine's one random source (xoshiro128**), seedable so that bots, tests
// and replays repeat exactly. Its own generator and conversions keep results
// the same across standard libraries.
#include <cstdint>

#include "Engine/Core/Vector2.h"

namespace Engine {

class Random {
 public:
  static void InitState(uint64_t seed);
  // Integer in [min, max); min when max <= min.
  static int Range(int min, int max);
  // Float in [min, max], both ends included.
  static float Range(float min, float max);
  // Float in [0, 1].
  static float value();
  static Vector2 insideUnitCircle();
  static uint32_t NextUInt();

 private:
  static inline uint32_t s_state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x7F4A7C15u};
};

}  // namespace Engine
