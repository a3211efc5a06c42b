/*
 * Runs a popup on one tween sequence: Awake stacks the popup and joins its transitions' tweens,
 * completion turns input on, and closing plays the sequence back until the rewind callback
 * destroys the object. The stack is static, and a popup's enabled state decides whether its Update
 * hears the back key. A subclass that overrides Awake, Update or OnDestroy must call the base
 * version to keep this working.
 */
#include "PFramework/Runtime/Popups/PopupBehaviour.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Input/Input.h"
#include "Engine/Tween/Tweens.h"
#include "PFramework/Runtime/Popups/PopupTransition.h"

namespace PFramework::Runtime {

void PopupBehaviour::Awake() {
  set_enabled(true);
  if (!s_popupStack.empty())
    if (PopupBehaviour* top = s_popupStack.back().get()) top->set_enabled(false);
  s_popupStack.push_back(this);

  _canvasGroup = GetComponent<Engine::UI::CanvasGroup>();
  if (!_canvasGroup) Engine::Debug::LogError("popup '" + gameObject()->name() + "' has no CanvasGroup; it takes no input");
  SetEnabled(false);

  // The finished sequence has to survive its opening, because HandleClose plays the same one
  // backwards.
  _sequence = Engine::Tweens::NewSequence()
                  .SetAutoKill(false)
                  .SetUpdate(true)
                  .OnComplete([this] { Sequence_OnComplete(); })
                  .OnRewind([this] { Sequence_OnRewind(); });
  std::vector<PopupTransition*> transitions;
  gameObject()->GetComponents(transitions);
  for (PopupTransition* transition : transitions)
    if (Engine::TweenHandle tween = transition->ConstructTransition(this)) _sequence.Join(tween);
  if (transitions.empty()) _sequence.AppendInterval(_openDuration);
}

void PopupBehaviour::Update() {
  if (_canvasGroup && _canvasGroup->interactable() && Engine::Input::backPressed() && _allowClose) HandleClose();
}

void PopupBehaviour::OnDestroy() {
  set_enabled(false);
  // Its own entry: a popup opened over one that is still closing stays on the stack.
  auto self = std::find(s_popupStack.rbegin(), s_popupStack.rend(), Engine::Ref<PopupBehaviour>(this));
  if (self != s_popupStack.rend()) {
    // Read before the erase, which invalidates the iterator.
    const bool wasTop = self == s_popupStack.rbegin();
    // A reverse iterator's base() lies one past its element, hence the step: for the last of three
    // entries it gives begin + 2.
    s_popupStack.erase(std::next(self).base());
    if (wasTop && !s_popupStack.empty())
      if (PopupBehaviour* top = s_popupStack.back().get()) top->set_enabled(true);
  }
  _sequence.Kill();
}

void PopupBehaviour::Close() {
  if (_allowClose) HandleClose();
}

void PopupBehaviour::SetEnabled(bool enabled) {
  if (_canvasGroup) _canvasGroup->set_interactable(enabled);
}

void PopupBehaviour::HandleClose() {
  if (_sequence.IsPlaying()) return;
  SetEnabled(false);
  _onClose.Invoke();
  // A close time of zero (or less) closes at once instead of dividing by it.
  const float ratio = _closeDuration > 0.0f ? _openDuration / _closeDuration : 0.0f;
  // With 0.4 to open and 0.2 to close the scale is 2, so the way back takes half the time; an open
  // time of zero gives 0 and rewinds at once.
  _sequence.SetTimeScale(ratio);
  if (ratio > 0.0f)
    _sequence.PlayBackwards();
  else
    _sequence.Rewind();
}

void PopupBehaviour::Sequence_OnComplete() {
  SetEnabled(true);
  _onShow.Invoke();
}

void PopupBehaviour::Sequence_OnRewind() {
  _onClosed.Invoke();
  Engine::Object::Destroy(gameObject());
}

void PopupBehaviour::Fields(Engine::FieldVisitor& v) {
  v("_openDuration", _openDuration);
  v("_closeDuration", _closeDuration);
  v("_allowClose", _allowClose);
}

}  // namespace PFramework::Runtime
