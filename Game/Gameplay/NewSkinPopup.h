#pragma once
// Opens the new-skin reward popup after a skin is granted.
namespace PFramework::Runtime {
class PopupBehaviour;
}

namespace Game {

class NewSkinPopup {
 public:
  NewSkinPopup() = delete;

  // The popup made from PrefabFactory's new-skin slot; null when the slot is
  // empty or the scene has no popup root.
  static PFramework::Runtime::PopupBehaviour* Open();
};

}  // namespace Game
