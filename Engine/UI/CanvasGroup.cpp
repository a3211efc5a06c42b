/*
 * Folds the enabled groups from an object up through its ancestors into one State, computed afresh
 * on each call.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"

namespace Engine::UI {

CanvasGroup::State CanvasGroup::Effective(const GameObject* go) {
  State s;
  for (const GameObject* g = go; g; g = g->parent()) {
    bool stop = false;
    for (const auto& c : g->components()) {
      const CanvasGroup* group = c->As<CanvasGroup>();
      if (!group || !group->enabled()) continue;
      s.alpha *= group->alpha_;
      s.interactable = s.interactable && group->interactable_;
      s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts_;
      stop = stop || group->ignoreParentGroups_;
    }
    // Tested only after all of this object's groups are folded in, so the ignoring group's own
    // values still count.
    if (stop) break;
  }
  return s;
}

void CanvasGroup::Fields(FieldVisitor& v) {
  v("alpha", alpha_);
  v("interactable", interactable_);
  v("blocksRaycasts", blocksRaycasts_);
  v("ignoreParentGroups", ignoreParentGroups_);
  // The visitor gets the field itself, so a read alpha of 1.5 is clamped to 1 here.
  if (v.reading()) set_alpha(alpha_);
}

}  // namespace Engine::UI
