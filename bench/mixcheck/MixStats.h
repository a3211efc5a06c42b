#pragma once
// What a listener would object to in a mix, measured: off-centre (DC), level,
// clicks (a jump between two samples that the game's clean sounds never make)
// and clipped samples.
#include <cstddef>
#include <string>
#include <vector>

struct MixStats {
  double seconds = 0.0;
  double dcLeft = 0.0;
  double dcRight = 0.0;
  float peak = 0.0f;
  double rms = 0.0;
  float largestStep = 0.0f;  // between two neighbouring samples
  size_t clicks = 0;
  size_t clipped = 0;

  // Limits a mix must meet.
  static constexpr double kMaxDc = 0.005;
  static constexpr float kClickJump = 0.3f;
  static constexpr float kClipLevel = 0.999f;

  static MixStats Of(const std::vector<float>& stereo, int sampleRate);
  bool Clean() const;
  std::string Describe() const;
};
