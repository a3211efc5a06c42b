#pragma once
// The gift cards' refresh timer, which the menu badge reads too.
namespace Game {

class UIGift {
 public:
  UIGift() = delete;

  // Whether the cards may be dealt again: the refresh time has passed since the last deal.
  static bool IsRefreshAvailable();
  // Seconds until then.
  static float RefreshTimeRemain();
};

}  // namespace Game
