/*
 * Shows short messages on a pooled toast object that is kept and reused. Push finds or creates the
 * toast, brings it to the front, switches it on and calls Show, which sets the text and restarts
 * the animation. The animation is built at the first Show and then kept, paused or finished, for
 * later ones. Its last step switches the object off, which is why Push switches it on each time.
 */
#include "Game/Toast/UINotificationText.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/PrefabFactory.h"
#include "PFramework/Runtime/Extensions/GameObjectExtensions.h"
#include "PFramework/Runtime/Extensions/TransformExtensions.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"

namespace Game {

using Engine::UI::RectTransform;
using PFramework::Runtime::RectTransformExtensions;

UINotificationText* UINotificationText::Push(std::string_view text) {
  // The pool holds one slot, so after a push the index is 1 and the next push wraps it back to 0.
  // The failing paths return before the increment, so the same slot is tried again.
  if (_poolIndex >= static_cast<int>(s_pool.size())) _poolIndex = 0;
  Engine::Ref<UINotificationText>& slot = s_pool[static_cast<size_t>(_poolIndex)];
  if (!slot) {
    Engine::Template* toast = PrefabFactory::UINotificationText();
    if (!toast) {
      Engine::Debug::LogError("toast '" + std::string(text) + "' not shown: PrefabFactory has no notification text");
      return nullptr;
    }
    // Over the whole popup root: its heights are fractions of the root's.
    Engine::Transform* root = PFramework::Runtime::PopupHelper::PopupRoot();
    slot = PFramework::Runtime::GameObjectExtensions::CreateFitUI(*toast, root)->GetComponent<UINotificationText>();
    if (!slot) return nullptr;
  }
  UINotificationText* shown = slot.get();
  // Last among its siblings, so it draws over whatever was added to the popup root since the last
  // toast.
  shown->TransformCached()->SetAsLastSibling();
  shown->GameObjectCached()->SetActive(true);
  shown->Show(text);
  ++_poolIndex;
  return shown;
}

// The canvas group and the sequence are not listed: Awake finds the one and BuildSequence makes
// the other.
void UINotificationText::Fields(Engine::FieldVisitor& v) {
  v("_fadeInDuration", _fadeInDuration);
  v("_scaleInDuration", _scaleInDuration);
  v("_scaleInEase", _scaleInEase);
  v("_anchorY", _anchorY);
  v("_anchorYEnd", _anchorYEnd);
  v("_moveDuration", _moveDuration);
  v("_moveEase", _moveEase);
  v("_fadeOutDelay", _fadeOutDelay);
  v("_fadeOutDuration", _fadeOutDuration);
  v("_txtMain", _txtMain);
}

void UINotificationText::Awake() {
  _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
  // Text assigned through Fields is kept; the search is only a fallback.
  if (!_txtMain) _txtMain = GetComponentInChildren<Engine::UI::Text>(true);
}

// The tweens hold plain pointers to this object's parts, so they must not outlive it.
void UINotificationText::OnDestroy() { _sequence.Kill(); }

std::string_view UINotificationText::text() const { return _txtMain ? std::string_view(_txtMain->text()) : ""; }

void UINotificationText::Show(std::string_view text) {
  if (_txtMain) _txtMain->set_text(std::string(text));
  // Inactive means not built yet, or killed. A sequence that has merely finished is still active
  // and only needs the restart.
  if (!_sequence.IsActive()) BuildSequence();
  _sequence.Restart();
}

void UINotificationText::BuildSequence() {
  Engine::Transform* self = TransformCached();
  // Leaves the sequence unbuilt, so the next Show tries again.
  if (self->childCount() == 0 || !_canvasGroup) {
    Engine::Debug::LogError("the toast needs a canvas group and a child to animate");
    return;
  }
  // The heights are fractions of the toast's own rectangle, so lay it out first.
  Engine::UI::Canvas::LayoutAll();
  auto* root = GetComponent<RectTransform>();
  Engine::Transform* message = self->GetChild(0);
  auto* messageRect = message->gameObject()->GetComponent<RectTransform>();
  // With a height of 1000 and the default fractions, the message starts at 700 and rises to 750.
  // The heights are fixed when the sequence is built; later shows reuse them.
  const float height = root ? root->rect().height : 0.0f;
  if (messageRect) RectTransformExtensions::SetAnchoredPositionY(messageRect, height * _anchorY);
  // The start pose, invisible and with no size, is set before the tweens are made, so that they
  // run from it.
  message->set_localScale({0.0f, 0.0f, 1.0f});
  _canvasGroup->set_alpha(0.0f);

  Engine::UI::CanvasGroup* group = _canvasGroup.get();
  auto alpha = [group] { return group->alpha(); };
  auto setAlpha = [group](float a) { group->set_alpha(a); };
  Engine::TweenHandle rise = Engine::Tweens::To(
      [messageRect] { return messageRect ? messageRect->anchoredPosition().y : 0.0f; },
      [messageRect](float y) {
        if (messageRect) RectTransformExtensions::SetAnchoredPositionY(messageRect, y);
      },
      height * _anchorYEnd, _moveDuration);
  Engine::GameObject* toast = GameObjectCached();
  // Growing, fading in and rising start together, and the wait follows the longest of them. With
  // the default durations the rise ends at 0.4 s, the fade-out runs from 0.9 s to 1.8 s, and then
  // the object is switched off. Turning auto-kill off keeps the finished sequence for the next
  // restart.
  _sequence = Engine::Tweens::NewSequence()
                  .Append(Engine::Tweens::Scale(message, 1.0f, _scaleInDuration).SetEase(_scaleInEase))
                  .Join(Engine::Tweens::To(alpha, setAlpha, 1.0f, _fadeInDuration).SetEase(Engine::Ease::Linear))
                  .Join(rise.SetEase(_moveEase))
                  .AppendInterval(_fadeOutDelay)
                  .Append(Engine::Tweens::To(alpha, setAlpha, 0.0f, _fadeOutDuration).SetEase(Engine::Ease::Linear))
                  .AppendCallback([toast] { toast->SetActive(false); })
                  .SetUpdate(true)
                  .SetAutoKill(false)
                  .SetTarget(toast);
  // Building must not start the animation; Show does that with its restart.
  _sequence.Pause();
}

}  // namespace Game
