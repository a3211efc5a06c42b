/*
 * Converts the system clock's time since 1970 into ticks since year 1, then adds the game's clock
 * offset.
 */
#include "Engine/Platform/DateTime.h"

#include <chrono>

namespace Engine {

DateTime DateTime::UtcNow() {
  using namespace std::chrono;
  const int64_t sinceEpoch = duration_cast<duration<int64_t, std::ratio<1, kTicksPerSecond>>>(
                                 system_clock::now().time_since_epoch())
                                 .count();
  return FromTicks(kUnixEpochTicks + sinceEpoch).AddSeconds(s_offsetSeconds);
}

}  // namespace Engine
