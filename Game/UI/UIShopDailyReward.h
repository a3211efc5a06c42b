#pragma once
// The availability rule of the shop's free daily coins.
namespace Game {

class UIShopDailyReward {
 public:
  UIShopDailyReward() = delete;

  // Whether the cooldown since the coins were last taken has passed; at once on a fresh install.
  static bool IsAvailable();
};

}  // namespace Game
