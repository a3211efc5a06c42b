// The frame pacer's deadlines: a steady rate from sleeping, no debt after a
// late frame, and the display trusted to pace only while it really does.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Host/FramePacer.h"

namespace {

using namespace Engine;
using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// Plays frames that each take `work` (in µs, one per frame) and wake from
// their sleep `oversleep` late, after a first frame that ends at the start;
// returns when each frame started.
std::vector<Clock::time_point> Play(FramePacer& pacer, const std::vector<int>& work, microseconds oversleep = {}) {
  std::vector<Clock::time_point> starts;
  Clock::time_point now = Clock::time_point{} + std::chrono::seconds(1);
  EXPECT_EQ(pacer.Next(now), now);
  for (int w : work) {
    starts.push_back(now);
    now += microseconds(w);
    const Clock::time_point wake = pacer.Next(now);
    if (wake > now) now = wake + oversleep;
  }
  return starts;
}

TEST(FramePacer, SleepsToADeadlineAPeriodAfterTheLastWithoutDebtOrExtraWait) {
  const microseconds period = std::chrono::duration_cast<microseconds>(FramePacer(60, false, 0).period());
  struct Case {
    const char* what;
    std::vector<int> work;                // µs of work per frame
    std::vector<microseconds> intervals;  // between the starts of successive frames
  } cases[] = {
      {"light frames keep the period", {2000, 2000, 2000, 2000}, {period, period, period}},
      // A late frame starts the next at once; the one after gets its full period back.
      {"a late frame is neither paid back nor followed by a wait",
       {2000, 25000, 2000, 2000},
       {period, microseconds(25000), period}},
      {"a run of late frames goes as fast as it can", {20000, 20000, 20000}, {microseconds(20000), microseconds(20000)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FramePacer pacer(60, false, 0);
    const auto starts = Play(pacer, c.work);
    for (size_t i = 0; i < c.intervals.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(std::chrono::duration_cast<microseconds>(starts[i + 1] - starts[i]), c.intervals[i]);
    }
  }
}

TEST(FramePacer, WakingLateFromSleepDoesNotSlowTheRate) {
  // The scheduler wakes a little after the deadline; the deadlines themselves stay on the grid.
  FramePacer pacer(60, false, 0);
  const auto starts = Play(pacer, std::vector<int>(61, 3000), microseconds(300));
  const auto sixtyFrames = starts.back() - starts.front();
  EXPECT_NEAR(std::chrono::duration<double>(sixtyFrames).count(), 1.0, 0.001);
}

TEST(FramePacer, LeavesPacingToVsyncOnlyWhileThePresentWaitsForTheDisplay) {
  struct Case {
    const char* what;
    int target, refresh;
    bool vsync;
    bool presentPaces;
  } cases[] = {
      {"no vsync", 60, 60, false, false},
      {"vsync at the target rate", 60, 60, true, true},
      {"vsync on a display of unknown rate", 60, 0, true, true},
      {"vsync slower than the target", 60, 50, true, true},
      {"vsync much faster than the target", 60, 144, true, false},
      {"no target: the display's rate", 0, 144, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FramePacer pacer(c.target, c.vsync, c.refresh);
    EXPECT_EQ(pacer.presentPaces(), c.presentPaces);
    const Clock::time_point now = Clock::time_point{} + std::chrono::seconds(1);
    if (pacer.presentPaces()) {
      EXPECT_EQ(pacer.Next(now), now);
    }
  }

  // Presents that block for the display keep the trust; presents that return at once lose it.
  FramePacer blocking(60, true, 0);
  Play(blocking, std::vector<int>(100, 16667));
  EXPECT_TRUE(blocking.presentPaces());
  FramePacer ignoring(60, true, 0);
  const auto starts = Play(ignoring, std::vector<int>(100, 1000));
  EXPECT_FALSE(ignoring.presentPaces());
  EXPECT_EQ(std::chrono::duration_cast<microseconds>(starts[99] - starts[98]),
            std::chrono::duration_cast<microseconds>(ignoring.period()));
}

}  // namespace
