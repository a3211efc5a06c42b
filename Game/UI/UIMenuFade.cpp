/*
 * Drives one alpha tween in both directions: Awake builds it paused, and Update plays it forward
 * or backwards when the open-popup state flips.
 */
#include "Game/UI/UIMenuFade.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"

namespace Game {

void UIMenuFade::Awake() {
  _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = GameObjectCached()->AddComponent<Engine::UI::CanvasGroup>();
  // The tween's callbacks keep this raw pointer, so the tween must not outlive the group;
  // OnDestroy kills it.
  Engine::UI::CanvasGroup* group = _canvasGroup.get();
  _tween = Engine::Tweens::To([group] { return group->alpha(); }, [group](float a) { group->set_alpha(a); }, 0.0f,
                              _fadeDuration)
               .SetEase(Engine::Ease::Linear)
               .SetUpdate(true)
               .SetAutoKill(false)
               .SetTarget(group)
               .OnComplete([group] { group->set_interactable(false); })
               .OnRewind([group] { group->set_interactable(true); });
  // Held until a popup opens; otherwise the menu would fade out at once.
  _tween.Pause();
}

void UIMenuFade::Update() {
  const bool popupOpen = PFramework::Runtime::PopupBehaviour::PopupCount() > 0;
  // Acts on changes only: a second popup over the first leaves the tween alone.
  if (popupOpen == _fadeOutFlag) return;
  _fadeOutFlag = popupOpen;
  if (popupOpen) _tween.PlayForward();
  else _tween.PlayBackwards();
}

}  // namespace Game
