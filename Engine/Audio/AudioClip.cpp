#include "Engine/Audio/AudioClip.h"

namespace Engine {

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : frequency_(frequency),
      channels_(channels),
      frames_(channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0),
      samples_(std::move(samples)) {
  set_name(std::move(name));
  samples_.resize(frames_ * static_cast<size_t>(channels_));
  ready_.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, int frequency, int channels, size_t frames, Generator generate)
    : frequency_(frequency), channels_(channels), frames_(frames), generate_(std::move(generate)) {
  set_name(std::move(name));
}

void AudioClip::EnsureReady() {
  if (ready()) return;
  std::lock_guard lock(generating_);
  if (ready()) return;
  std::vector<float> out(frames_ * static_cast<size_t>(channels_), 0.0f);
  if (generate_) generate_(out);
  // A generator that miscounts must not make the mixer read past the end.
  out.resize(frames_ * static_cast<size_t>(channels_), 0.0f);
  samples_ = std::move(out);
  generate_ = nullptr;
  ready_.store(true, std::memory_order_release);
}

}  // namespace Engine
