#pragma once
// Opens the new-skin reward popup after a skin is granted. Seam: until the
// popups and the skin screens join the build, opening it does nothing.
namespace Game {

class NewSkinPopup {
 public:
  NewSkinPopup() = delete;

  static void Open();
};

}  // namespace Game
