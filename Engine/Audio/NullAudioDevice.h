#pragma once
// No sound card. By default it only moves the mixer's voices on by each
// frame's worth of time, so playback time, clip ends and loops behave in
// headless runs and tests as they do with a speaker, without the cost of
// mixing samples nobody hears. Made with Output::Mix it mixes them too, for
// tests and tools that look at the sound itself; with Output::Record it keeps
// everything it mixed, and waits for every clip's synthesis before it mixes,
// so an offline render hears each sound on time (a tool's device, never the game's).
#include <vector>

#include "Engine/Audio/AudioDevice.h"

namespace Engine {

class NullAudioDevice : public AudioDevice {
 public:
  enum class Output { Timing, Mix, Record };
  explicit NullAudioDevice(Output output = Output::Timing) : output_(output) {}

  void Update(AudioMixer& mixer, float unscaledDelta) override;
  const char* name() const override { return "null"; }
  bool usesSamples() const override { return output_ != Output::Timing; }
  // With Output::Mix: the last update's stereo frames (interleaved) and their
  // largest absolute sample; empty and 0 otherwise.
  const std::vector<float>& lastMix() const { return mix_; }
  float lastPeak() const { return lastPeak_; }
  // With Output::Record: every stereo frame mixed so far (interleaved).
  const std::vector<float>& recording() const { return recording_; }

 private:
  Output output_;
  std::vector<float> mix_;
  std::vector<float> recording_;
  double owed_ = 0.0;  // fractions of a frame carried to the next update
  float lastPeak_ = 0.0f;
};

}  // namespace Engine
