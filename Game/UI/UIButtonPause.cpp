/*
 * Gathers the back key, the Pause action and lost focus into one flag, which LateUpdate turns into
 * an ordinary click.
 */
#include "Game/UI/UIButtonPause.h"

#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Game/Gameplay/TimeManager.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"

namespace Game {

using PFramework::Runtime::PopupBehaviour;

void UIButtonPause::Awake() {
  UIButtonOpenPopup::Awake();
  Engine::Input::onBack.Add(this, &UIButtonPause::Input_OnBack);
}

// Must name the same object and method as the Add in Awake, or the event would keep calling a
// destroyed button.
void UIButtonPause::OnDestroy() { Engine::Input::onBack.Remove(this, &UIButtonPause::Input_OnBack); }

// Heard as the frame's input arrives, before any popup closes on it: with a
// popup open the key is that popup's.
void UIButtonPause::Input_OnBack() { _pauseAsked = _pauseAsked || PopupBehaviour::PopupCount() == 0; }

void UIButtonPause::OnApplicationFocus(bool focused) {
  if (!focused) _pauseAsked = _pauseAsked || PopupBehaviour::PopupCount() == 0;
}

void UIButtonPause::LateUpdate() {
  if (Engine::Input::GetActionDown("Pause") && PopupBehaviour::PopupCount() == 0) _pauseAsked = true;
  if (!_pauseAsked) return;
  // Cleared before the checks, so a request refused now is dropped and cannot fire later.
  _pauseAsked = false;
  Engine::UI::Button* button = Button();
  if (button && button->isActiveAndEnabled() && button->interactable() && PopupBehaviour::PopupCount() == 0)
    Button_OnClick();
}

void UIButtonPause::HandleSpawnPopup(PFramework::Runtime::PopupBehaviour* popup) {
  // Returns before pausing, since without a popup no closing would ever call Resume.
  if (!popup) return;
  TimeManager::Pause();
  popup->OnClosed().Add(&TimeManager::Resume);
}

}  // namespace Game
