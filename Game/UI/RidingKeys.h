#pragma once
// The actions a player can rebind, with the names the controls popup shows,
// and the defaults of the four riding actions (back and pause are the input
// facility's own).
#include <array>
#include <string_view>

namespace Game {

struct RidingKeys {
  struct Action {
    std::string_view name;   // the binding's name, read by the ride
    std::string_view label;  // what the player reads
  };
  static constexpr std::array<Action, 6> kRebindable{{
      {"Throttle", "Throttle"},
      {"Brake", "Brake"},
      {"LeanLeft", "Lean back"},
      {"LeanRight", "Lean forward"},
      {"Back", "Back"},
      {"Pause", "Pause"},
  }};

  // Defines the riding actions with their defaults; a stored choice wins.
  static void Define();
};

}  // namespace Game
