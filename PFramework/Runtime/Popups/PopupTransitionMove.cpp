/*
 * Places the target at its start position and returns a tween to the end position, which
 * PopupBehaviour joins to the opening and plays backwards on closing. A missing rectangle is
 * logged and yields an empty handle, so the other transitions still run.
 */
#include "PFramework/Runtime/Popups/PopupTransitionMove.h"

#include "Engine/Core/Debug.h"
#include "Engine/Tween/Tweens.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"

namespace PFramework::Runtime {

Engine::TweenHandle PopupTransitionMove::ConstructTransition(PopupBehaviour* popup) {
  if (!_target) _target = GetComponent<Engine::UI::RectTransform>();
  if (!_target) {
    Engine::Debug::LogError("PopupTransitionMove on '" + gameObject()->name() + "' has no rectangle to move");
    return {};
  }
  Engine::Ref<Engine::UI::RectTransform> target = _target;
  // The tween has no start argument: it reads the current position through the getter, so this
  // must come first.
  target->set_anchoredPosition(_startPos);
  return Engine::Tweens::To([target] { return target ? target->anchoredPosition() : Engine::Vector2{}; },
                            [target](Engine::Vector2 p) {
                              if (target) target->set_anchoredPosition(p);
                            },
                            _endPos, popup->OpenDuration() * _durationRatio)
      .SetEase(_ease)
      .SetTarget(target.get());
}

void PopupTransitionMove::Fields(Engine::FieldVisitor& v) {
  v("_target", _target);
  v("_startPos", _startPos);
  v("_endPos", _endPos);
  v("_ease", _ease);
  v("_durationRatio", _durationRatio);
}

}  // namespace PFramework::Runtime
