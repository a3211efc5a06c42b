#include "Engine/Render/PictureJob.h"

#include <algorithm>
#include <deque>
#include <thread>
#include <vector>

namespace Engine {

// A few threads taking queued jobs in order. Their state is shared with them:
// at exit jobs still queued are dropped, and a thread busy with one is left to
// the dying process rather than waited for (nobody will see that picture).
class PictureWorkers {
 public:
  static PictureWorkers& Get() {
    static PictureWorkers workers;
    return workers;
  }

  void Queue(std::shared_ptr<PictureJob> job) {
    {
      std::lock_guard lock(shared_->m);
      shared_->jobs.push_back(std::move(job));
      // One more thread while there are more jobs waiting than threads, up to the cap.
      if (threads_.size() < Cap() && shared_->jobs.size() > shared_->idle)
        threads_.emplace_back([shared = shared_] { Run(*shared); });
    }
    shared_->cv.notify_one();
  }

  ~PictureWorkers() {
    {
      std::lock_guard lock(shared_->m);
      shared_->stop = true;
      shared_->jobs.clear();
    }
    shared_->cv.notify_all();
    for (std::thread& t : threads_) t.detach();
  }

 private:
  struct Shared {
    std::mutex m;
    std::condition_variable cv;
    std::deque<std::shared_ptr<PictureJob>> jobs;
    size_t idle = 0;  // threads waiting for a job
    bool stop = false;
  };

  // The game thread keeps a core; the rest share the art, but a handful is
  // plenty for a scene's pictures.
  static size_t Cap() {
    const unsigned cores = std::max(std::thread::hardware_concurrency(), 2u);
    return std::clamp<size_t>(cores - 1, 1, 6);
  }

  static void Run(Shared& s) {
    std::unique_lock lock(s.m);
    for (;;) {
      ++s.idle;
      s.cv.wait(lock, [&s] { return s.stop || !s.jobs.empty(); });
      --s.idle;
      if (s.stop) return;
      std::shared_ptr<PictureJob> job = std::move(s.jobs.front());
      s.jobs.pop_front();
      lock.unlock();
      job->RunIfQueued();
      job.reset();
      lock.lock();
    }
  }

  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
  std::vector<std::thread> threads_;
};

std::shared_ptr<PictureJob> PictureJob::Start(Make make) {
  auto job = std::make_shared<PictureJob>(std::move(make));
  PictureWorkers::Get().Queue(job);
  return job;
}

bool PictureJob::RunIfQueued() {
  {
    std::lock_guard lock(m_);
    if (state_ != State::Queued) return false;
    state_ = State::Running;
  }
  Image image;
  std::exception_ptr error;
  try {
    image = make_();
  } catch (...) {
    error = std::current_exception();
  }
  {
    std::lock_guard lock(m_);
    image_ = std::move(image);
    error_ = error;
    make_ = nullptr;
    state_ = State::Done;
  }
  done_.notify_all();
  return true;
}

Image PictureJob::Take() {
  RunIfQueued();
  std::unique_lock lock(m_);
  done_.wait(lock, [this] { return state_ == State::Done; });
  if (error_) std::rethrow_exception(error_);
  return std::move(image_);
}

}  // namespace Engine
