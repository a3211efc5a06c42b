#pragma once
// The lucky spin's free-spin timer, which the menu badge reads too.
namespace Game {

class UILuckySpin {
 public:
  UILuckySpin() = delete;

  // Seconds until the free spin is available again; 0 or less: available now.
  static float TimeRemain();
};

}  // namespace Game
