#pragma once
// The rectangle of a UI object, placed inside its parent's rectangle by two
// anchor points (fractions of the parent's size), a pivot (a fraction of its
// own size), an anchored position (pivot offset from the anchor reference)
// and a size delta (how much larger it is than the anchors' span).
//
// The Transform stays the owner of position, rotation and scale: layout writes
// the Transform's local position from the anchored position, and a move made
// directly on the Transform (a tween, set_position) is read back into the
// anchored position, so both views agree.
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Core/Vector3.h"

namespace Engine::UI {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;  // x, y: the lower left corner

  constexpr Vector2 min() const { return {x, y}; }
  constexpr Vector2 max() const { return {x + width, y + height}; }
  constexpr Vector2 size() const { return {width, height}; }
  constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  static constexpr Rect MinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }
  constexpr bool operator==(const Rect&) const = default;
};

class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };

  Vector2 anchorMin() const { return anchorMin_; }
  void set_anchorMin(Vector2 v);
  Vector2 anchorMax() const { return anchorMax_; }
  void set_anchorMax(Vector2 v);
  Vector2 pivot() const { return pivot_; }
  void set_pivot(Vector2 v);
  Vector2 anchoredPosition() const;
  void set_anchoredPosition(Vector2 v);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void set_sizeDelta(Vector2 v);
  // The lower left and upper right corners relative to their anchors.
  Vector2 offsetMin() const;
  void set_offsetMin(Vector2 v);
  Vector2 offsetMax() const;
  void set_offsetMax(Vector2 v);
  // Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
  void SetSizeWithCurrentAnchors(Axis axis, float size);

  // The rectangle in local space, relative to the pivot (so the pivot is 0, 0).
  Rect rect() const;
  // The corners in world space (screen pixels under a screen-space canvas):
  // lower left, upper left, upper right, lower right.
  void GetWorldCorners(Vector3 out[4]) const;
  // Whether a screen point falls inside the (possibly rotated or scaled) rectangle.
  bool ContainsScreenPoint(Vector2 screen) const;
  // A screen point in this rectangle's local space (pivot at 0, 0).
  Vector2 ScreenToLocal(Vector2 screen) const;

  RectTransform* parentRect() const;
  void SetAsLastSibling();
  int GetSiblingIndex() const;

  // Writes the Transform's local position from the current layout. The canvas
  // calls this top-down before drawing and hit testing.
  void ApplyLayout();

  // Places the Transform once as soon as the object wakes, so that a move made
  // on it before the first drawn frame (an animator, a tween) is kept.
  void Awake() override { ApplyLayout(); }
  void Fields(FieldVisitor& v) override;

 private:
  // The anchor reference point in the parent's local space, and the span of the anchors.
  void AnchorFrame(Vector2& reference, Vector2& span) const;
  // Adopts a move made on the Transform since layout last wrote it.
  void SyncFromTransform() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  mutable Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100, 100};
  mutable bool written_ = false;
  mutable Vector3 lastWritten_{};
  // The parent's rectangle component, looked up again only when the parent changes.
  mutable const Transform* parentSeen_ = nullptr;
  mutable Ref<RectTransform> parentRect_;
};

}  // namespace Engine::UI
