/*
 * Takes a preferred size from the object's first layout group, or failing that its Text, and
 * applies it to the RectTransform on the axes set to fit.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"

namespace Engine::UI {

void ContentSizeFitter::LayoutSelf() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  Vector2 preferred;
  bool found = false;
  for (const auto& c : gameObject()->components())
    if (auto* g = c->As<ILayoutGroupController>(); g && !found) {
      preferred = g->PreferredSize();
      found = true;
    }
  if (!found) {
    auto* text = GetComponent<Text>();
    // With nothing to measure, the rectangle keeps its current size.
    if (!text) return;
    preferred = text->PreferredSize();
  }
  // The axes are independent: one left Unconstrained is not resized here.
  if (horizontalFit_ == FitMode::PreferredSize)
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferred.x);
  if (verticalFit_ == FitMode::PreferredSize)
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferred.y);
}

void ContentSizeFitter::Fields(FieldVisitor& v) {
  v("horizontalFit", horizontalFit_);
  v("verticalFit", verticalFit_);
}

}  // namespace Engine::UI
