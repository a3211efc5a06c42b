/*
 * Turns a ride's result into one line of JSON, built in a fixed buffer; steps and hash are left
 * out of it.
 */
#include "Game/Replay/RideResult.h"

#include <cmath>
#include <cstdio>

namespace Game {

std::string RideResult::ToJson() const {
  char line[256];
  // The outcome is passed as length and pointer, since a string_view need not end in a null. JSON
  // has no infinity or NaN, so such a time is written as 0.00.
  std::snprintf(line, sizeof line,
                "{\"level\":%d,\"challenge\":%s,\"outcome\":\"%.*s\",\"time\":%.2f,\"flips\":%d,\"checkpoints\":%d,"
                "\"stars\":%d}",
                level, challenge ? "true" : "false", static_cast<int>(ToString(outcome).size()),
                ToString(outcome).data(), std::isfinite(time) ? static_cast<double>(time) : 0.0, flips, checkpoints,
                stars);
  return line;
}

}  // namespace Game
