/*
 * Reads the system clock, which may be set back while the program runs, so later readings can be
 * smaller.
 */
#include "VantorSdk/Utils/AppUtils.h"

#include <chrono>

namespace Vantor {

int64_t AppUtils::CurrentTimeMiliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int64_t AppUtils::CurrentTimeSeconds() { return CurrentTimeMiliseconds() / 1000; }

}  // namespace Vantor
