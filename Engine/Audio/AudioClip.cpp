#include "Engine/Audio/AudioClip.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace Engine {

namespace {
// One thread that synthesizes queued clips in order, so start-up does not wait for music.
class SynthesisWorker {
 public:
  using Job = std::function<void()>;
  void Queue(Job job) {
    {
      std::lock_guard lock(m_);
      jobs_.push_back(std::move(job));
      if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    cv_.notify_one();
  }
  ~SynthesisWorker() {
    {
      std::lock_guard lock(m_);
      stop_ = true;
      jobs_.clear();
    }
    cv_.notify_one();
    if (thread_.joinable()) thread_.join();
  }

 private:
  void Run() {
    for (;;) {
      Job job;
      {
        std::unique_lock lock(m_);
        cv_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (stop_) return;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      job();
    }
  }
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<Job> jobs_;
  std::thread thread_;
  bool stop_ = false;
};

SynthesisWorker& Worker() {
  static SynthesisWorker worker;
  return worker;
}
}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : frequency_(frequency), channels_(channels), frames_(channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0) {
  set_name(std::move(name));
  pcm_->samples = std::move(samples);
  pcm_->samples.resize(frames_ * static_cast<size_t>(channels_));
  pcm_->ready.store(true, std::memory_order_release);
}

AudioClip::AudioClip(std::string name, int frequency, int channels, size_t frames, Generator generate)
    : frequency_(frequency), channels_(channels), frames_(frames) {
  set_name(std::move(name));
  pcm_->generate = std::move(generate);
  pcm_->count = frames * static_cast<size_t>(channels);
}

void AudioClip::Pcm::Make() {
  if (ready.load(std::memory_order_acquire)) return;
  std::lock_guard lock(making);
  if (ready.load(std::memory_order_acquire)) return;
  std::vector<float> out(count, 0.0f);
  if (generate) generate(out);
  // A generator that miscounts must not make the mixer read past the end.
  out.resize(count, 0.0f);
  samples = std::move(out);
  generate = nullptr;
  ready.store(true, std::memory_order_release);
}

void AudioClip::EnsureReady() { pcm_->Make(); }

void AudioClip::PrepareInBackground() {
  if (ready()) return;
  std::weak_ptr<Pcm> pcm = pcm_;
  Worker().Queue([pcm] {
    if (auto p = pcm.lock()) p->Make();
  });
}

}  // namespace Engine
