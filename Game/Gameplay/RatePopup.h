#pragma once
// Opens the rating prompt (PrefabFactory's rate popup) under the popup root.
namespace Game {

class RatePopup {
 public:
  RatePopup() = delete;

  static void Open();
};

}  // namespace Game
