#pragma once
// Children in one row (horizontal) or one column (vertical), in sibling order,
// `spacing` apart. A group that controls a child's size along an axis sets it:
// along the row it shares the free length equally when forced to expand,
// across it gives the full inner size; otherwise children keep their size.
#include "Engine/UI/LayoutGroup.h"

namespace Engine::UI {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void set_spacing(float s) { spacing_ = s; }
  bool childControlWidth() const { return childControlWidth_; }
  void set_childControlWidth(bool v) { childControlWidth_ = v; }
  bool childControlHeight() const { return childControlHeight_; }
  void set_childControlHeight(bool v) { childControlHeight_ = v; }
  bool childForceExpandWidth() const { return childForceExpandWidth_; }
  void set_childForceExpandWidth(bool v) { childForceExpandWidth_ = v; }
  bool childForceExpandHeight() const { return childForceExpandHeight_; }
  void set_childForceExpandHeight(bool v) { childForceExpandHeight_ = v; }

  void LayoutChildren() override;
  Vector2 PreferredSize() override;
  void Fields(FieldVisitor& v) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

 private:
  bool vertical_;
  float spacing_ = 0.0f;
  bool childControlWidth_ = false;
  bool childControlHeight_ = false;
  bool childForceExpandWidth_ = true;
  bool childForceExpandHeight_ = true;
  std::vector<Vector2> sizes_;  // per child, kept between layouts
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace Engine::UI
