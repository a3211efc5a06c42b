#pragma once
// When the next frame may start. With a display that paces presents (vsync at
// the target rate or slower) the present itself waits and the pacer only
// watches that it really does; otherwise the host sleeps to a deadline one
// period after the last one. A frame that ran late is not paid back by
// shortening the next, and never waits a further period: the deadlines start
// afresh from it. Times are given, not read, so the rules run without a clock.
#include <chrono>

namespace Engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  // `refreshHz` 0: the display's rate is unknown (a virtual display). A
  // `targetFps` of 0 or less leaves the rate to vsync, or 60 without it.
  FramePacer(int targetFps, bool vsync, int refreshHz);

  // Called once a frame, after its present: the moment to sleep until (`now`
  // itself when the frame may start at once).
  Clock::time_point Next(Clock::time_point now);
  // After a pause: the time away is neither owed nor late.
  void Restart() { due_ = {}, watchedFrames_ = 0; }

  // Whether the present waits for the display; becomes false for good when
  // presents that should have waited were found not to (a driver ignoring vsync).
  bool presentPaces() const { return presentPaces_; }
  Clock::duration period() const { return period_; }

 private:
  Clock::duration period_;
  bool presentPaces_;
  Clock::time_point due_{};
  Clock::time_point watchStart_{};
  int watchedFrames_ = 0;
};

}  // namespace Engine
