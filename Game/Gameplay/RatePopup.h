#pragma once
// Opens the rating prompt. Seam: until the popups and the rating dialog join
// the build, opening it does nothing.
namespace Game {

class RatePopup {
 public:
  RatePopup() = delete;

  static void Open();
};

}  // namespace Game
