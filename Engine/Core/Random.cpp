/*
 * Generates random numbers from one static four-word state. Every draw goes through NextUInt and
 * advances that state, so an added or removed draw shifts all later results for the same seed.
 */
#include "Engine/Core/Random.h"

namespace Engine {
namespace {
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::InitState(uint64_t seed) {
  uint64_t a = SplitMix(seed), b = SplitMix(seed);
  s_state[0] = static_cast<uint32_t>(a);
  s_state[1] = static_cast<uint32_t>(a >> 32);
  s_state[2] = static_cast<uint32_t>(b);
  // An all-zero state would yield zeros forever; the forced low bit rules it out.
  s_state[3] = static_cast<uint32_t>(b >> 32) | 1u;
}

uint32_t Random::NextUInt() {
  uint32_t* s = s_state;
  uint32_t result = Rotl(s[1] * 5, 7) * 9;
  uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 11);
  return result;
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widening before the subtraction keeps a span such as INT_MIN to INT_MAX from overflowing.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Scales the draw by its high bits: 0x80000000 with a span of 10 gives 5.
  return static_cast<int>(min + static_cast<int64_t>((static_cast<uint64_t>(NextUInt()) * span) >> 32));
}

// 24 bits fit a float exactly, and dividing by the largest such value makes 1 reachable.
float Random::value() { return static_cast<float>(NextUInt() >> 8) / static_cast<float>(0xFFFFFF); }

float Random::Range(float min, float max) { return min + (max - min) * value(); }

Vector2 Random::insideUnitCircle() {
  for (;;) {
    // Points in the square's corners are redrawn, so the number of draws used varies.
    Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.sqrMagnitude() <= 1.0f) return p;
  }
}

}  // namespace Engine
