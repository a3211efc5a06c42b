/*
 * Holds what the layout groups share: collecting the children that take part, turning the
 * alignment into fractions of free space, and placing a child from a top left position.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

void RectOffset::Fields(FieldVisitor& v) {
  v("left", left);
  v("right", right);
  v("top", top);
  v("bottom", bottom);
}

RectTransform* LayoutGroup::self() const {
  auto* rt = GetComponent<RectTransform>();
  return rt ? rt : gameObject()->AddComponent<RectTransform>();
}

const std::vector<RectTransform*>& LayoutGroup::LaidOutChildren() const {
  std::vector<RectTransform*>& out = laidOut_;
  out.clear();
  for (const auto& child : gameObject()->children())
    if (child->activeSelf())
      if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
  return out;
}

// Reads the alignment as row * 3 + column: 5 gives 1 across and 0.5 down.
float LayoutGroup::AlignmentFraction(int axis) const {
  int a = static_cast<int>(childAlignment_);
  return static_cast<float>(axis == 0 ? a % 3 : a / 3) * 0.5f;
}

void LayoutGroup::Place(RectTransform* child, Vector2 topLeft, Vector2 size) {
  child->set_anchorMin({0, 1});
  child->set_anchorMax({0, 1});
  child->set_sizeDelta(size);
  Vector2 pivot = child->pivot();
  // The anchored position locates the pivot, with y upwards. A child of 100 by 40 at (10, 20) with
  // a central pivot gets (60, -40).
  child->set_anchoredPosition({topLeft.x + pivot.x * size.x, -topLeft.y - (1.0f - pivot.y) * size.y});
}

void LayoutGroup::Fields(FieldVisitor& v) {
  v("padding", padding_);
  v("childAlignment", childAlignment_);
}

}  // namespace Engine::UI
