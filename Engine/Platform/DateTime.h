#pragma once
// A UTC point in time as date-time ticks: 100-nanosecond units since the
// start of year 1, the form saved game times take.
#include <compare>
#include <cstdint>

namespace Engine {

class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  // Ticks of 1970-01-01 00:00:00 UTC.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  constexpr DateTime() = default;
  static constexpr DateTime FromTicks(int64_t ticks) { return DateTime(ticks); }
  // Now, by the system clock moved by the clock offset. Every cooldown and
  // unlock time of the game reads this one clock.
  static DateTime UtcNow();
  // Moves the game's clock by `seconds` (tests, and testers trying time rules);
  // 0 is the system clock.
  static void SetClockOffset(double seconds) { s_offsetSeconds = seconds; }
  static double ClockOffset() { return s_offsetSeconds; }

  constexpr int64_t Ticks() const { return ticks_; }
  constexpr DateTime AddSeconds(double seconds) const {
    return DateTime(ticks_ + static_cast<int64_t>(seconds * static_cast<double>(kTicksPerSecond)));
  }
  // Elapsed seconds from `earlier` to this time (negative when `earlier` is later).
  constexpr double SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(kTicksPerSecond);
  }
  constexpr auto operator<=>(const DateTime&) const = default;

 private:
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
  int64_t ticks_ = 0;
  static inline double s_offsetSeconds = 0.0;
};

}  // namespace Engine
