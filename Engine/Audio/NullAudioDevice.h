#pragma once
// No sound card: mixes each frame's worth of samples into a scratch buffer and
// drops them, so playback time, clip ends and the mixing itself behave in
// headless runs and tests exactly as they do with a speaker.
#include <vector>

#include "Engine/Audio/AudioDevice.h"

namespace Engine {

class NullAudioDevice : public AudioDevice {
 public:
  void Update(AudioMixer& mixer, float unscaledDelta) override;
  const char* name() const override { return "null"; }
  // Largest absolute sample of the last frame's mix (tests look at it).
  float lastPeak() const { return lastPeak_; }

 private:
  std::vector<float> scratch_;
  double owed_ = 0.0;  // fractions of a frame carried to the next update
  float lastPeak_ = 0.0f;
};

}  // namespace Engine
