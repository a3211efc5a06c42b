/*
 * Turns frame time into whole sample frames and moves the mixer on by that many, with or without
 * producing the sound.
 */
#include "Engine/Audio/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"

namespace Engine {

void NullAudioDevice::Update(AudioMixer& mixer, float unscaledDelta) {
  owed_ += static_cast<double>(std::max(unscaledDelta, 0.0f)) * AudioMixer::kSampleRate;
  const int frames = static_cast<int>(owed_);
  // At 44100 Hz an update of 1/144 s owes 306.25 frames: 306 are used and 0.25 stays owed.
  owed_ -= frames;
  lastPeak_ = 0.0f;
  mix_.clear();
  if (frames <= 0) return;
  if (output_ == Output::Timing) {
    mixer.Advance(frames);
    return;
  }
  if (output_ == Output::Record) AudioClip::WaitForBackgroundSynthesis();
  mix_.resize(static_cast<size_t>(2 * frames));
  mixer.Render(mix_.data(), frames);
  for (float s : mix_) lastPeak_ = std::max(lastPeak_, std::fabs(s));
  if (output_ == Output::Record) recording_.insert(recording_.end(), mix_.begin(), mix_.end());
}

}  // namespace Engine
