#pragma once
// Opens the pause popup; the game stays paused until the popup has closed.
#include "PFramework/Runtime/Widgets/UIButtonOpenPopup.h"

namespace Game {

class UIButtonPause : public PFramework::Runtime::UIButtonOpenPopup {
 public:
  // Opens the pause as a press of the button does (deep links, keys).
  void Open() { Button_OnClick(); }

 protected:
  void HandleSpawnPopup(PFramework::Runtime::PopupBehaviour* popup) override;
};

}  // namespace Game
