/*
 * Turns anchors, pivot and size delta into a rectangle and a Transform position. Sizes are worked
 * out on demand: rect() goes through AnchorFrame, which asks the parent for its rect(), and so on
 * up to the root. Setters change the layout values and end in ApplyLayout, which records the
 * position it wrote. SyncFromTransform compares the Transform with that record to find moves made
 * from outside.
 */
#include "Engine/UI/RectTransform.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"

namespace Engine::UI {

void RectTransform::set_anchorMin(Vector2 v) {
  SyncFromTransform();
  anchorMin_ = v;
  ApplyLayout();
}
void RectTransform::set_anchorMax(Vector2 v) {
  SyncFromTransform();
  anchorMax_ = v;
  ApplyLayout();
}
void RectTransform::set_pivot(Vector2 v) {
  SyncFromTransform();
  pivot_ = v;
  ApplyLayout();
}
Vector2 RectTransform::anchoredPosition() const {
  SyncFromTransform();
  return anchoredPosition_;
}
void RectTransform::set_anchoredPosition(Vector2 v) {
  // A pending move on the Transform is folded in before the assignment; left to ApplyLayout, it
  // would be added on top of the new value.
  SyncFromTransform();
  anchoredPosition_ = v;
  ApplyLayout();
}
void RectTransform::set_sizeDelta(Vector2 v) {
  SyncFromTransform();
  sizeDelta_ = v;
  ApplyLayout();
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - Vector2::Scale(sizeDelta_, pivot_);
}
Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}
void RectTransform::set_offsetMin(Vector2 v) {
  // The upper right corner stays put: with pivot 0.5, size delta 100 and position 0, moving
  // offsetMin from -50 to -30 gives size delta 80 and position 10, so offsetMax is still 50.
  Vector2 shift = v - offsetMin();
  sizeDelta_ -= shift;
  anchoredPosition_ += Vector2::Scale(shift, Vector2::one() - pivot_);
  ApplyLayout();
}
void RectTransform::set_offsetMax(Vector2 v) {
  Vector2 shift = v - offsetMax();
  sizeDelta_ += shift;
  anchoredPosition_ += Vector2::Scale(shift, pivot_);
  ApplyLayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Vector2 reference, span;
  AnchorFrame(reference, span);
  // With anchors spanning 400, a requested size of 300 stores a size delta of -100.
  if (axis == Axis::Horizontal)
    sizeDelta_.x = size - span.x;
  else
    sizeDelta_.y = size - span.y;
  ApplyLayout();
}

RectTransform* RectTransform::parentRect() const {
  Transform* p = transform()->parent();
  if (!p) return nullptr;
  RectTransform* cached = parentRect_.get();
  // An empty cache is looked up again even under the same parent, so a component added there later
  // is found.
  if (p != parentSeen_ || !cached) {
    parentSeen_ = p;
    cached = p->GetComponent<RectTransform>();
    parentRect_ = cached;
  }
  return cached;
}

void RectTransform::AnchorFrame(Vector2& reference, Vector2& span) const {
  const RectTransform* parent = parentRect();
  if (!parent) {
    // A root rectangle (a canvas) has no parent area: its anchors collapse to its origin.
    reference = {};
    span = {};
    return;
  }
  Rect pr = parent->rect();
  Vector2 lo = pr.min() + Vector2::Scale(anchorMin_, pr.size());
  Vector2 hi = pr.min() + Vector2::Scale(anchorMax_, pr.size());
  // For a parent running from -200 to 200 and anchors 0.25 and 0.75, lo is -100 and hi is 100; the
  // span is 200, and pivot 0.5 puts the reference at 0.
  span = hi - lo;
  reference = lo + Vector2::Scale(span, pivot_);
}

Rect RectTransform::rect() const {
  Vector2 reference, span;
  AnchorFrame(reference, span);
  Vector2 size = span + sizeDelta_;
  Vector2 lo = -Vector2::Scale(pivot_, size);
  return {lo.x, lo.y, size.x, size.y};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  Rect r = rect();
  const Transform* t = transform();
  out[0] = t->TransformPoint({r.x, r.y, 0});
  out[1] = t->TransformPoint({r.x, r.y + r.height, 0});
  out[2] = t->TransformPoint({r.x + r.width, r.y + r.height, 0});
  out[3] = t->TransformPoint({r.x + r.width, r.y, 0});
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
  Vector3 local = transform()->InverseTransformPoint({screen.x, screen.y, 0});
  return {local.x, local.y};
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Vector3 s = transform()->lossyScale();
  if (s.x == 0.0f || s.y == 0.0f) return false;  // a collapsed rectangle covers nothing
  return rect().Contains(ScreenToLocal(screen));
}

void RectTransform::SetAsLastSibling() { transform()->SetAsLastSibling(); }
int RectTransform::GetSiblingIndex() const { return transform()->GetSiblingIndex(); }

void RectTransform::SyncFromTransform() const {
  // Until layout has written once there is no record to compare with, so the Transform's position
  // is not read as a move.
  if (!written_) return;
  Vector3 now = transform()->localPosition();
  if (now == lastWritten_) return;
  anchoredPosition_ += Vector2{now.x - lastWritten_.x, now.y - lastWritten_.y};
  lastWritten_ = now;
}

void RectTransform::ApplyLayout() {
  SyncFromTransform();
  Vector2 reference, span;
  AnchorFrame(reference, span);
  Vector3 p = transform()->localPosition();
  Vector3 next{reference.x + anchoredPosition_.x, reference.y + anchoredPosition_.y, p.z};
  if (!(next == p)) transform()->set_localPosition(next);
  lastWritten_ = next;
  written_ = true;
}

void RectTransform::Fields(FieldVisitor& v) {
  v("anchorMin", anchorMin_);
  v("anchorMax", anchorMax_);
  v("pivot", pivot_);
  v("anchoredPosition", anchoredPosition_);
  v("sizeDelta", sizeDelta_);
  // Forgetting the last write keeps the next sync from adding an old Transform difference to the
  // position just loaded.
  if (v.reading()) written_ = false;
}

}  // namespace Engine::UI
