#pragma once
// A picture made ahead of its first use by one of a few background threads,
// so the art a scene is about to show is rasterised in parallel while the
// game thread goes on building the scene (and a window makes its renderer).
// Whoever needs the picture before a worker has begun it makes it on the
// spot, so asking early never makes anything later.
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

#include "Engine/Render/Image.h"

namespace Engine {

class PictureJob {
 public:
  // Runs on any thread: it may touch nothing but its own captures.
  using Make = std::function<Image()>;

  // Queues `make` for the workers.
  static std::shared_ptr<PictureJob> Start(Make make);
  // The picture (once): made here if no worker has begun it, else waited for.
  // Rethrows what making it threw.
  Image Take();

  explicit PictureJob(Make make) : make_(std::move(make)) {}

 private:
  enum class State { Queued, Running, Done };
  // Runs the job on the calling thread unless someone else already has; true if it ran here.
  bool RunIfQueued();

  std::mutex m_;
  std::condition_variable done_;
  State state_ = State::Queued;
  Make make_;
  Image image_;
  std::exception_ptr error_;
  friend class PictureWorkers;
};

}  // namespace Engine
