#pragma once
// A sound held in memory as 16-bit samples with a scale of its own (the
// loudest sample is full scale, so a quiet clip keeps its resolution), half
// what float samples would take. Clips made in code know their
// length before their samples exist, so the synthesis runs on a background
// worker while callers already schedule against the length; the game thread
// never waits for it (a voice holds its start until the samples are there).
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"

namespace Engine {

class AudioClip : public Asset {
 public:
  // Fills `out` (frames × channels floats, interleaved, zeroed) with the sound;
  // the floats are a scratch buffer, stored compact once it returns.
  // It runs on any thread, so it may touch nothing but its own captures.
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
  bool ready() const { return pcm_->ready.load(std::memory_order_acquire); }
  // Makes the samples now unless they exist (waits for the worker if it is at it).
  // Blocks: for tools and tests that need the samples themselves, not for the game.
  void EnsureReady();
  // Queues the synthesis on the shared background worker.
  void PrepareInBackground();
  // The same, ahead of everything queued: something is waiting to play it.
  void PrepareNext();
  // Blocks until the worker has made every clip queued so far: for tools,
  // benchmarks and tests that must not race it, never for the game.
  static void WaitForBackgroundSynthesis();
  // Off while the output only keeps time (headless): clips asked for are
  // remembered instead of made, and made once it is turned on again.
  static void SetSynthesisWanted(bool wanted);
  // The same deferral while a window makes its first frame: synthesis would
  // compete with the start for the cores, and no sound is due before it.
  // Clips a source is waiting for go first once it ends.
  static void HoldSynthesis(bool hold);
  // The samples, interleaved; none until ready(). A stored value times
  // sampleScale() is the sample as made.
  const std::vector<int16_t>& samples() const { return pcm_->samples; }
  float sampleScale() const { return pcm_->scale; }
  float sample(size_t index) const { return static_cast<float>(pcm_->samples[index]) * pcm_->scale; }

 private:
  // Shared with the worker, so a clip dropped mid-synthesis leaves it nothing dangling.
  struct Pcm {
    std::mutex making;
    std::atomic<bool> ready{false};
    std::atomic<bool> urged{false};  // already queued ahead by PrepareNext
    bool deferred = false;            // waiting for synthesis to be wanted (under the deferrals' lock)
    std::vector<int16_t> samples;
    float scale = 0.0f;
    Generator generate;
    size_t count = 0;
    void Make();
    void Store(const std::vector<float>& made);
  };

  void Queue(bool next);
  static void QueuePcm(const std::shared_ptr<Pcm>& pcm, bool next);
  static void QueueDeferred();
  struct Deferred;
  static Deferred& Deferrals();

  int frequency_;
  int channels_;
  size_t frames_;
  std::shared_ptr<Pcm> pcm_ = std::make_shared<Pcm>();
};

}  // namespace Engine
