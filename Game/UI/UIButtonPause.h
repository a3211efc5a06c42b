#pragma once
// Opens the pause popup; the game stays paused until the popup has closed.
// During a ride (the button shown and nothing over it) the back key, the
// gamepad's Start and the window losing focus press it too.
#include "PFramework/Runtime/Widgets/UIButtonOpenPopup.h"

namespace Game {

class UIButtonPause : public PFramework::Runtime::UIButtonOpenPopup {
 public:
  // Opens the pause as a press of the button does (deep links, keys).
  void Open() { Button_OnClick(); }
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;
  void OnApplicationFocus(bool focused) override;

 protected:
  void HandleSpawnPopup(PFramework::Runtime::PopupBehaviour* popup) override;

 private:
  void Input_OnBack();
  // Asked this frame; pressed in LateUpdate, after the popups have had the
  // back key, so the popup it opens does not close on the same press.
  bool _pauseAsked = false;
};

}  // namespace Game
