/*
 * Passes a pointer click to onClick_ only while active, enabled and interactable.
 */
#include "Engine/UI/Button.h"

namespace Engine::UI {

void Button::OnPointerClick(PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) onClick_.Invoke();
}

}  // namespace Engine::UI
