#pragma once
// How a ride ended.
#include <optional>
#include <string_view>

namespace Game {

enum class RideOutcome { Finish, Crash, Timeout };

std::string_view ToString(RideOutcome outcome);
std::optional<RideOutcome> ParseRideOutcome(std::string_view text);

}  // namespace Game
