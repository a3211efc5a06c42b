/*
 * Climbs from its own object through the parents and closes the nearest popup; without one,
 * nothing happens.
 */
#include "Game/UI/UIButtonResume.h"

#include "PFramework/Runtime/Popups/PopupBehaviour.h"

namespace Game {

void UIButtonResume::Button_OnClick() {
  for (Engine::Transform* t = transform(); t; t = t->parent()) {
    if (auto* popup = t->gameObject()->GetComponent<PFramework::Runtime::PopupBehaviour>()) {
      popup->Close();
      return;
    }
  }
}

}  // namespace Game
