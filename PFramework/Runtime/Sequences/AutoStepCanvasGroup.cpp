/*
 * Builds a fade of the owner's canvas group and hands it back for the base class to ease, loop and
 * place.
 */
#include "PFramework/Runtime/Sequences/AutoStepCanvasGroup.h"

#include "Engine/Core/Debug.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "PFramework/Runtime/Sequences/AutoSequence.h"

namespace PFramework::Runtime {

Engine::TweenHandle AutoStepCanvasGroup::ConstructTween(AutoSequence* autoSequence, Engine::Sequence) {
  Engine::UI::CanvasGroup* group = autoSequence->CanvasGroup();
  if (!group) {
    Engine::Debug::LogError("AutoStepCanvasGroup on '" + autoSequence->gameObject()->name() + "' has no canvas group");
    return {};
  }
  Engine::Ref<Engine::UI::CanvasGroup> ref = group;
  // The start is read from the live group, not captured during the build. Both lambdas test the
  // reference first, so a group that has gone is left alone.
  return Engine::Tweens::To([ref] { return ref ? ref->alpha() : 0.0f; },
                            [ref](float a) {
                              if (ref) ref->set_alpha(a);
                            },
                            _alpha, _duration)
      .SetTarget(group);
}

}  // namespace PFramework::Runtime
