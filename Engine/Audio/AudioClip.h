#pragma once
// A sound held in memory as float samples. Clips made in code know their
// length before their samples exist, so the synthesis can run on a worker or
// on first use while callers already schedule against the length.
#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"

namespace Engine {

class AudioClip : public Asset {
 public:
  // Fills `out` (frames × channels floats, interleaved) with the sound.
  using Generator = std::function<void(std::vector<float>& out)>;

  // A clip with its samples already at hand.
  AudioClip(std::string name, int frequency, int channels, std::vector<float> samples);
  // A clip whose samples `generate` makes when they are first needed.
  AudioClip(std::string name, int frequency, int channels, size_t frames, Generator generate);

  int frequency() const { return frequency_; }
  int channels() const { return channels_; }
  size_t frames() const { return frames_; }
  // Seconds.
  float length() const { return frequency_ > 0 ? static_cast<float>(frames_) / static_cast<float>(frequency_) : 0.0f; }

  // True once the samples exist; safe from any thread.
  bool ready() const { return ready_.load(std::memory_order_acquire); }
  // Makes the samples now if nobody has yet (waits for a worker already at it).
  void EnsureReady();
  // The samples; empty until ready().
  const std::vector<float>& samples() const { return samples_; }

 private:
  int frequency_;
  int channels_;
  size_t frames_;
  Generator generate_;
  std::mutex generating_;
  std::atomic<bool> ready_{false};
  std::vector<float> samples_;
};

}  // namespace Engine
