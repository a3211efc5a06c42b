#pragma once
// Game-wide texts, collider tags and the flip time bonus.
#include <string_view>

namespace Game {

struct Constants {
  static constexpr std::string_view NotificationNoAds = "Video ads are unavailable at the moment";
  static constexpr std::string_view NotificationLevelLocked = "Finish previous level to unlock";
  static constexpr std::string_view NotificationNotEnoughCoin = "Not enough coin";
  static constexpr std::string_view NotificationLuckySpinUnavailable = "Come back later for free spin";

  // A collider with this tag kills the rider on any contact.
  static constexpr std::string_view TagTrap = "Trap";
  // A collider with this tag kills the rider when the rider's body trigger touches it.
  static constexpr std::string_view TagGround = "Ground";

  // Seconds taken off the run time per flip.
  static constexpr float FlipMinusTime = 0.5f;
};

}  // namespace Game
