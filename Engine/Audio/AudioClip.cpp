/*
 * Makes a clip's 16-bit samples, either at once from floats or later by a generator on one shared
 * worker thread. Requests for later synthesis pass through Queue, which parks a weak reference
 * while synthesis is off or held, and otherwise hands it to QueuePcm and so to the worker, whose
 * job calls Pcm::Make. The samples and scale are written before the release store to `ready`, so a
 * reader may touch them only after an acquire load has returned true.
 */
#include "Engine/Audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <thread>

namespace Engine {

namespace {
// One thread that synthesizes queued clips in order, so start-up does not wait
// for music. Its state is shared with the thread: at exit a synthesis in
// progress is left to the dying process instead of being waited for, since
// nobody will hear it.
class SynthesisWorker {
 public:
  using Job = std::function<void()>;
  // `next`: ahead of everything queued, as a source is already waiting for it.
  void Queue(Job job, bool next) {
    {
      std::lock_guard lock(shared_->m);
      if (next) shared_->jobs.push_front(std::move(job));
      else shared_->jobs.push_back(std::move(job));
      // Started by the first job, under the lock, so two callers cannot both start it. The thread
      // takes its own reference to the shared state, which must outlive this object if the
      // destructor detaches.
      if (!thread_.joinable()) thread_ = std::thread([shared = shared_] { Run(*shared); });
    }
    shared_->cv.notify_one();
  }
  void WaitUntilIdle() {
    std::unique_lock lock(shared_->m);
    // An empty queue is not enough, since the last job leaves the queue before it runs.
    shared_->idle.wait(lock, [this] { return shared_->jobs.empty() && !shared_->busy; });
  }
  ~SynthesisWorker() {
    bool busy = false;
    {
      std::lock_guard lock(shared_->m);
      shared_->stop = true;
      shared_->jobs.clear();
      busy = shared_->busy;
    }
    shared_->cv.notify_one();
    if (!thread_.joinable()) return;
    // A detached thread finishes its job, then sees `stop` and returns. A thread that was not busy
    // has no job left to take, so the join is short.
    if (busy) thread_.detach();
    else thread_.join();
  }

 private:
  struct Shared {
    std::mutex m;
    std::condition_variable cv;
    std::condition_variable idle;
    std::deque<Job> jobs;
    bool stop = false;
    bool busy = false;
  };
  static void Run(Shared& s) {
    std::unique_lock lock(s.m);
    for (;;) {
      s.cv.wait(lock, [&s] { return s.stop || !s.jobs.empty(); });
      if (s.stop) return;
      Job job = std::move(s.jobs.front());
      s.jobs.pop_front();
      s.busy = true;
      lock.unlock();
      job();
      // Destroys the job's captures while the lock is still released.
      job = nullptr;
      lock.lock();
      s.busy = false;
      if (s.jobs.empty()) s.idle.notify_all();
    }
  }
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::thread thread_;
};

SynthesisWorker& Worker() {
  static SynthesisWorker worker;
  return worker;
}
}  // namespace

AudioClip::AudioClip(std::string name, int frequency, int channels, std::vector<float> samples)
    : frequency_(frequency), channels_(channels), frames_(channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0) {
  set_name(std::move(name));
  // Drops a trailing partial frame: 7 samples in 2 channels become 3 frames, 6 samples.
  samples.resize(frames_ * static_cast<size_t>(channels_));
  pcm_->Store(samples);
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
  // Another thread may have made the samples while this one waited for the lock.
  if (ready.load(std::memory_order_acquire)) return;
  std::vector<float> out(count, 0.0f);
  if (generate) generate(out);
  // A generator that miscounts must not make the mixer read past the end.
  out.resize(count, 0.0f);
  Store(out);
  generate = nullptr;
  ready.store(true, std::memory_order_release);
}

void AudioClip::Pcm::Store(const std::vector<float>& made) {
  float peak = 0.0f;
  for (float x : made) peak = std::max(peak, std::fabs(x));
  // With a peak of 0.5, a sample of -0.5 is stored as -32767 and multiplied back by 0.5 / 32767.
  // Silence has no peak to divide by, so both factors are 0.
  scale = peak > 0.0f ? peak / 32767.0f : 0.0f;
  const float toStep = peak > 0.0f ? 32767.0f / peak : 0.0f;
  samples.resize(made.size());
  for (size_t i = 0; i < made.size(); ++i) samples[i] = static_cast<int16_t>(std::lrint(made[i] * toStep));
}

void AudioClip::EnsureReady() { pcm_->Make(); }

void AudioClip::PrepareInBackground() { Queue(false); }

void AudioClip::WaitForBackgroundSynthesis() { Worker().WaitUntilIdle(); }

void AudioClip::PrepareNext() {
  // Once: a clip played again and again while it is being made needs no more jobs.
  if (!pcm_->urged.exchange(true, std::memory_order_relaxed)) Queue(true);
}

struct AudioClip::Deferred {
  std::mutex m;
  bool wanted = true;
  bool held = false;
  std::vector<std::weak_ptr<Pcm>> clips;  // asked for while synthesis was off or held
  bool on() const { return wanted && !held; }
};

AudioClip::Deferred& AudioClip::Deferrals() {
  static Deferred deferred;
  return deferred;
}

void AudioClip::SetSynthesisWanted(bool wanted) {
  {
    Deferred& d = Deferrals();
    std::lock_guard lock(d.m);
    d.wanted = wanted;
  }
  QueueDeferred();
}

void AudioClip::HoldSynthesis(bool hold) {
  {
    Deferred& d = Deferrals();
    std::lock_guard lock(d.m);
    d.held = hold;
  }
  QueueDeferred();
}

void AudioClip::QueueDeferred() {
  Deferred& d = Deferrals();
  std::vector<std::weak_ptr<Pcm>> waiting;
  {
    std::lock_guard lock(d.m);
    // Both switches must allow synthesis; turning one on while the other still blocks leaves the
    // list parked.
    if (d.on()) waiting.swap(d.clips);
  }
  for (const std::weak_ptr<Pcm>& pcm : waiting)
    if (auto p = pcm.lock()) {
      {
        std::lock_guard lock(d.m);
        // Cleared so that the clip can be parked again if synthesis is switched off before it is
        // made.
        p->deferred = false;
      }
      QueuePcm(p, p->urged.load(std::memory_order_relaxed));
    }
}

void AudioClip::Queue(bool next) {
  if (ready()) return;
  {
    Deferred& d = Deferrals();
    std::lock_guard lock(d.m);
    if (!d.on()) {
      // Parked at most once. `next` is not kept here, because `urged` already records it for
      // QueueDeferred.
      if (!pcm_->deferred) d.clips.push_back(pcm_);
      pcm_->deferred = true;
      return;
    }
  }
  QueuePcm(pcm_, next);
}

void AudioClip::QueuePcm(const std::shared_ptr<Pcm>& pcm, bool next) {
  if (pcm->ready.load(std::memory_order_acquire)) return;
  // A queued job does not keep a dropped clip's samples alive; it finds nothing to lock and does
  // nothing.
  std::weak_ptr<Pcm> weak = pcm;
  Worker().Queue(
      [weak] {
        if (auto p = weak.lock()) p->Make();
      },
      next);
}

}  // namespace Engine
