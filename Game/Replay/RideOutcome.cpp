/*
 * Maps ride outcomes to the words used in replay files and back; parsing compares against
 * ToString, so both directions share one spelling, and unknown text gives nullopt.
 */
#include "Game/Replay/RideOutcome.h"

namespace Game {

std::string_view ToString(RideOutcome outcome) {
  switch (outcome) {
    case RideOutcome::Finish: return "finish";
    case RideOutcome::Crash: return "crash";
    case RideOutcome::Timeout: return "timeout";
  }
  return "timeout";
}

std::optional<RideOutcome> ParseRideOutcome(std::string_view text) {
  for (RideOutcome o : {RideOutcome::Finish, RideOutcome::Crash, RideOutcome::Timeout})
    if (ToString(o) == text) return o;
  return std::nullopt;
}

}  // namespace Game
