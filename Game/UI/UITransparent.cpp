/*
 * Drives a canvas group's alpha from a data switch: Awake finds or adds the group, applies the
 * present value, then subscribes for later ones.
 */
#include "Game/UI/UITransparent.h"

#include "Engine/Core/GameObject.h"
#include "Game/Data/DataGame.h"

namespace Game {

void UITransparent::Awake() {
  _canvasGroup = GameObjectCached()->GetComponent<Engine::UI::CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = GameObjectCached()->AddComponent<Engine::UI::CanvasGroup>();
  UITransparent_OnValueChanged(DataGame::UITransparent());
  DataGame::UITransparentValue().OnValueChanged.Add(this, &UITransparent::UITransparent_OnValueChanged);
}

void UITransparent::OnDestroy() {
  // Pairs with the Add in Awake, so the event keeps no handler on a destroyed object.
  DataGame::UITransparentValue().OnValueChanged.Remove(this, &UITransparent::UITransparent_OnValueChanged);
}

void UITransparent::UITransparent_OnValueChanged(bool transparent) {
  if (_canvasGroup) _canvasGroup->set_alpha(transparent ? 0.0f : 1.0f);
}

}  // namespace Game
