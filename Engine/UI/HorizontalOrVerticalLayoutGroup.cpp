/*
 * Lines up the active children along one axis, the main one, and aligns or stretches them across
 * the other. A layout works in two passes: the first settles each child's size and the total
 * length, the second walks a cursor along the axis and places them. The same code serves rows and
 * columns by picking the vector component through an axis index.
 */
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

namespace {
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

void HorizontalOrVerticalLayoutGroup::LayoutChildren() {
  const std::vector<RectTransform*>& children = LaidOutChildren();
  // Also keeps the division by the child count below from meeting zero.
  if (children.empty()) return;
  const int main = vertical_ ? 1 : 0, cross = 1 - main;
  Vector2 inner = self()->rect().size() - Vector2{static_cast<float>(padding_.horizontal()),
                                                  static_cast<float>(padding_.vertical())};
  const bool control[2] = {childControlWidth_, childControlHeight_};
  const bool expand[2] = {childForceExpandWidth_, childForceExpandHeight_};
  const float gaps = spacing_ * static_cast<float>(children.size() - 1);
  // Equal part of the length left after the gaps: 320 with three children 10 apart gives (320 -
  // 20) / 3 = 100.
  const float share = (Along(inner, main) - gaps) / static_cast<float>(children.size());

  std::vector<Vector2>& sizes = sizes_;
  sizes.clear();
  float total = gaps;
  // Sizes are settled before anything is placed, because the starting offset depends on the total.
  for (RectTransform* c : children) {
    Vector2 s = c->rect().size();
    // Gaps wider than the group would make the share negative, so it stops at zero. A controlled
    // child that is not expanded keeps its own length.
    if (control[main] && expand[main]) Along(s, main) = std::max(0.0f, share);
    if (control[cross]) Along(s, cross) = Along(inner, cross);
    total += Along(s, main);
    sizes.push_back(s);
  }
  const Vector2 origin{static_cast<float>(padding_.left), static_cast<float>(padding_.top)};
  // Negative when the children are longer than the group: centred ones then overflow at both ends,
  // right or bottom aligned ones at the start.
  float cursor = (Along(inner, main) - total) * AlignmentFraction(main);
  for (size_t i = 0; i < children.size(); ++i) {
    Vector2 at = origin;
    Along(at, main) += cursor;
    Along(at, cross) += (Along(inner, cross) - Along(sizes[i], cross)) * AlignmentFraction(cross);
    Place(children[i], at, sizes[i]);
    cursor += Along(sizes[i], main) + spacing_;
  }
}

// Adds up lengths along the main axis and takes the largest child across it. It measures the
// rectangles as they stand, so sizes set by an earlier layout count too.
Vector2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
  const std::vector<RectTransform*>& children = LaidOutChildren();
  const int main = vertical_ ? 1 : 0, cross = 1 - main;
  Vector2 size;
  for (RectTransform* c : children) {
    Vector2 s = c->rect().size();
    Along(size, main) += Along(s, main);
    Along(size, cross) = std::max(Along(size, cross), Along(s, cross));
  }
  if (!children.empty()) Along(size, main) += spacing_ * static_cast<float>(children.size() - 1);
  return size + Vector2{static_cast<float>(padding_.horizontal()), static_cast<float>(padding_.vertical())};
}

void HorizontalOrVerticalLayoutGroup::Fields(FieldVisitor& v) {
  LayoutGroup::Fields(v);
  v("spacing", spacing_);
  v("childControlWidth", childControlWidth_);
  v("childControlHeight", childControlHeight_);
  v("childForceExpandWidth", childForceExpandWidth_);
  v("childForceExpandHeight", childForceExpandHeight_);
}

}  // namespace Engine::UI
