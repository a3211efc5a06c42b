/*
 * Supplies a tween of the canvas group's alpha from 0 to 1. It relies on PopupBehaviour having
 * looked up the group before it asks for transitions; without a group it adds nothing.
 */
#include "PFramework/Runtime/Popups/PopupTransitionFade.h"

#include "Engine/Tween/Tweens.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"

namespace PFramework::Runtime {

Engine::TweenHandle PopupTransitionFade::ConstructTransition(PopupBehaviour* popup) {
  Engine::UI::CanvasGroup* group = popup->CanvasGroup();
  if (!group) return {};
  // Zeroed first, as the tween takes its start from the getter.
  group->set_alpha(0.0f);
  Engine::Ref<Engine::UI::CanvasGroup> ref = group;
  return Engine::Tweens::To([ref] { return ref ? ref->alpha() : 0.0f; },
                            [ref](float a) {
                              if (ref) ref->set_alpha(a);
                            },
                            1.0f, popup->OpenDuration() * _durationRatio)
      .SetTarget(group);
}

}  // namespace PFramework::Runtime
