/*
 * Shrinks the target at once and returns a tween that grows it to a scale of 1 on each axis,
 * whatever scale the template gave it.
 */
#include "PFramework/Runtime/Popups/PopupTransitionScale.h"

#include "Engine/Tween/Tweens.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"

namespace PFramework::Runtime {

Engine::TweenHandle PopupTransitionScale::ConstructTransition(PopupBehaviour* popup) {
  if (!_target) _target = TransformCached();
  Engine::Transform* target = _target.get();
  Engine::Vector3 scale = target->localScale();
  // Only x and y shrink: with the default start, (1, 1, 1) becomes (0.3, 0.3, 1).
  target->set_localScale({_startScale, _startScale, scale.z});
  return Engine::Tweens::Scale(target, Engine::Vector3{1, 1, 1}, popup->OpenDuration() * _scaleDurationRatio)
      .SetEase(_ease);
}

void PopupTransitionScale::Fields(Engine::FieldVisitor& v) {
  v("_target", _target);
  v("_startScale", _startScale);
  v("_ease", _ease);
  v("_scaleDurationRatio", _scaleDurationRatio);
}

}  // namespace PFramework::Runtime
