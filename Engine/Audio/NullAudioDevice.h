#pragma once
// No sound card. By default it only moves the mixer's voices on by each
// frame's worth of time, so playback time, clip ends and loops behave in
// headless runs and tests as they do with a speaker, without the cost of
// mixing samples nobody hears. Made with Output::Mix it mixes them too, for
// tests and tools that look at the sound itself.
#include <vector>

#include "Engine/Audio/AudioDevice.h"

namespace Engine {

class NullAudioDevice : public AudioDevice {
 public:
  enum class Output { Timing, Mix };
  explicit NullAudioDevice(Output output = Output::Timing) : output_(output) {}

  void Update(AudioMixer& mixer, float unscaledDelta) override;
  const char* name() const override { return "null"; }
  // With Output::Mix: the last update's stereo frames (interleaved) and their
  // largest absolute sample; empty and 0 otherwise.
  const std::vector<float>& lastMix() const { return mix_; }
  float lastPeak() const { return lastPeak_; }

 private:
  Output output_;
  std::vector<float> mix_;
  double owed_ = 0.0;  // fractions of a frame carried to the next update
  float lastPeak_ = 0.0f;
};

}  // namespace Engine
