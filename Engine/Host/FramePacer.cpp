#include "Engine/Host/FramePacer.h"

namespace Engine {
namespace {

constexpr int kDefaultFps = 60;
// Frames watched before judging whether presents wait for the display.
constexpr int kWatchFrames = 30;
// Presents this much faster than the period mean vsync is not pacing.
constexpr double kTooFast = 0.75;

}  // namespace

FramePacer::FramePacer(int targetFps, bool vsync, int refreshHz) {
  const int fps = targetFps > 0 ? targetFps : (vsync && refreshHz > 0 ? refreshHz : kDefaultFps);
  period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
  // A display refreshing clearly faster than the target needs the sleep on top of vsync.
  presentPaces_ = vsync && (refreshHz <= 0 || refreshHz * 100 <= fps * 105);
}

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point now) {
  if (presentPaces_) {
    if (watchedFrames_++ == 0) {
      watchStart_ = now;
      return now;
    }
    if (watchedFrames_ <= kWatchFrames) return now;
    const auto expected = period_ * kWatchFrames;
    if (now - watchStart_ >= expected * kTooFast) {  // the display paced us: watch the next stretch
      watchStart_ = now;
      watchedFrames_ = 1;
      return now;
    }
    presentPaces_ = false;
  }
  // The first frame, or one that ran late: the next starts now, and the deadlines follow from it.
  if (due_ == Clock::time_point{} || now >= due_ + period_) return due_ = now;
  return due_ += period_;
}

}  // namespace Engine
