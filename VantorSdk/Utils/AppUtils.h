#pragma once
// Wall-clock time as the SDK counts it: Unix milliseconds and seconds (UTC).
#include <cstdint>

namespace Vantor {

class AppUtils {
 public:
  AppUtils() = delete;

  static int64_t CurrentTimeMiliseconds();
  // CurrentTimeMiliseconds() / 1000, whole seconds.
  static int64_t CurrentTimeSeconds();
};

}  // namespace Vantor
