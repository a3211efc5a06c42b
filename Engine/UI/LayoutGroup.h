#pragma once
// The shared part of the layout groups: padding, where the children's block
// sits when it is smaller than the rectangle, and which children take part
// (active ones with a rectangle). Laid-out children are anchored at the
// group's upper left corner; their pivots are kept.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/UI/LayoutController.h"
#include "Engine/UI/TextAnchor.h"

namespace Engine::UI {

class RectTransform;

struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
  void Fields(FieldVisitor& v);
};

class LayoutGroup : public Behaviour, public ILayoutGroupController {
 public:
  const RectOffset& padding() const { return padding_; }
  void set_padding(const RectOffset& p) { padding_ = p; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void set_childAlignment(TextAnchor a) { childAlignment_ = a; }

  void Fields(FieldVisitor& v) override;

 protected:
  // The active children with rectangles, in sibling order; the list is reused by the next call.
  const std::vector<RectTransform*>& LaidOutChildren() const;
  RectTransform* self() const;
  // 0, 0.5 or 1 of the free space along an axis (0 horizontal, 1 vertical), from the left / top.
  float AlignmentFraction(int axis) const;
  // Places a child of `size` with its upper left corner at `topLeft` (x right, y down from the padding box's origin).
  static void Place(RectTransform* child, Vector2 topLeft, Vector2 size);

  RectOffset padding_;
  mutable std::vector<RectTransform*> laidOut_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
};

}  // namespace Engine::UI
