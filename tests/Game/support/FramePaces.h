#pragma once
// Frame lengths a window might see, for rides that must not depend on them:
// steady rates, and a busy machine's uneven frames with now and then a stall.
#include <random>
#include <string>
#include <vector>

namespace GameTest {

struct FramePace {
  std::string name;
  std::vector<float> deltas;  // used in turn, again from the first
};

inline FramePace SteadyPace(int fps) { return {std::to_string(fps) + " fps", {1.0f / static_cast<float>(fps)}}; }

// From 240 fps down to 20, one frame in 40 a stall of up to half a second
// (longer than the loop lets one frame run, so steps are dropped too).
inline FramePace JitteredPace(unsigned seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> frame(1.0f / 240.0f, 1.0f / 20.0f), stall(0.1f, 0.5f);
  std::bernoulli_distribution stalls(1.0 / 40.0);
  FramePace pace{"jittered " + std::to_string(seed), {}};
  for (int i = 0; i < 997; ++i) pace.deltas.push_back(stalls(rng) ? stall(rng) : frame(rng));
  return pace;
}

}  // namespace GameTest
