/*
 * Moves a content rectangle behind a viewport in response to drags, the wheel, coasting and
 * requested positions. UpdateBounds measures both rectangles in the viewport's local space, and
 * CalculateOffset uses those stored bounds to find how far a move would uncover an edge, so the
 * bounds must be fresh before it is called. Changes of position go through
 * SetContentAnchoredPosition, which measures again and raises the event. The drag handlers place
 * the content directly, while LateUpdate handles the spring, the coasting and the speed measured
 * during a drag.
 */
#include "Engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Canvas.h"

namespace Engine::UI {

namespace {
float& Along(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// Pulling past an edge moves the content less and less: never more than the view's size.
float RubberDelta(float overStretch, float viewSize) {
  // Pulling 100 past the edge of a view of size 100 gives (1 - 1 / 1.55) * 100, about 35.5; the
  // sign of the pull is kept.
  if (viewSize <= 0) return 0;
  return (1.0f - 1.0f / (std::abs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` that settles in about `smoothTime`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.0f / smoothTime;
  float x = omega * dt;
  // This polynomial stands in for exp(-x) and stays between 0 and 1 for a positive step, so a long
  // frame does not make the spring blow up.
  float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  if ((target - current > 0.0f) == (out > target)) {  // do not overshoot
    out = target;
    velocity = 0;
  }
  return out;
}
}  // namespace

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return GetComponent<RectTransform>();
}

bool ScrollRect::UpdateBounds() {
  RectTransform* c = content_.get();
  RectTransform* v = viewport();
  if (!c || !v) return false;
  Rect vr = v->rect();
  view_ = {vr.min(), vr.max()};
  Vector3 corners[4];
  // World corners are brought into viewport space one by one, so scaled or rotated content still
  // gets an enclosing axis-aligned box.
  c->GetWorldCorners(corners);
  Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (const Vector3& w : corners) {
    Vector3 p = v->transform()->InverseTransformPoint(w);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Content smaller than the view is treated as the view's size, placed by its pivot.
  Vector2 pivot = c->pivot();
  // Content 60 high in a view of 100 has 40 to spare: with pivot y at 1 all of it goes below, so a
  // short list counts as resting at the top.
  for (int axis = 0; axis < 2; ++axis) {
    float extra = Along(view_.size(), axis) - (Along(hi, axis) - Along(lo, axis));
    if (extra > 0) {
      Along(lo, axis) -= extra * Along(pivot, axis);
      Along(hi, axis) += extra * (1.0f - Along(pivot, axis));
    }
  }
  content_bounds_ = {lo, hi};
  return true;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  const bool moves[2] = {horizontal_, vertical_};
  for (int axis = 0; axis < 2; ++axis) {
    if (!moves[axis]) continue;
    float lo = Along(content_bounds_.lo, axis) + Along(delta, axis);
    float hi = Along(content_bounds_.hi, axis) + Along(delta, axis);
    // With a view from 0 to 100, a lower edge that would land at 20 gives an offset of -20. One
    // edge per axis is enough to test, because UpdateBounds has padded the content to at least the
    // view's size.
    if (lo > Along(view_.lo, axis))
      Along(offset, axis) = Along(view_.lo, axis) - lo;
    else if (hi < Along(view_.hi, axis))
      Along(offset, axis) = Along(view_.hi, axis) - hi;
  }
  return offset;
}

// Content must be set before calling this. An unchanged position returns early, so listeners hear
// nothing when a locked axis or an edge cancels the whole move.
void ScrollRect::SetContentAnchoredPosition(Vector2 p, bool onMovingAxesOnly) {
  RectTransform* c = content_.get();
  Vector2 now = c->anchoredPosition();
  if (onMovingAxesOnly && !horizontal_) p.x = now.x;
  if (onMovingAxesOnly && !vertical_) p.y = now.y;
  if (p == now) return;
  c->set_anchoredPosition(p);
  UpdateBounds();
  onValueChanged_.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

float ScrollRect::horizontalNormalizedPosition() {
  if (!UpdateBounds()) return 0;
  float hidden = content_bounds_.size().x - view_.size().x;
  // Nothing is hidden, so there is no range to divide by; the answer is one of the two ends,
  // depending on which side the content lies.
  if (hidden <= 0) return view_.lo.x > content_bounds_.lo.x ? 1.0f : 0.0f;
  return (view_.lo.x - content_bounds_.lo.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() {
  if (!UpdateBounds()) return 0;
  float hidden = content_bounds_.size().y - view_.size().y;
  if (hidden <= 0) return view_.lo.y > content_bounds_.lo.y ? 1.0f : 0.0f;
  return (view_.lo.y - content_bounds_.lo.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  Canvas::LayoutAll();  // a list just filled must be measured at its new size
  if (!UpdateBounds()) return;
  float hidden = Along(content_bounds_.size(), axis) - Along(view_.size(), axis);
  // With 300 units hidden and the view's lower edge at 0, a value of 1 puts the content's lower
  // edge at -300, which shows its top or right end; 0 lines the lower edges up.
  float targetLo = Along(view_.lo, axis) - std::clamp(value, 0.0f, 1.0f) * hidden;
  Vector2 p = content_->anchoredPosition();
  // Content bounds are in viewport units; the anchored position is in the content parent's units.
  Vector3 scale = content_->transform()->parent() ? content_->transform()->parent()->lossyScale() : Vector3{1, 1, 1};
  Vector3 viewScale = viewport()->transform()->lossyScale();
  // If the viewport's scale is 2 and the content parent's is 1, a gap of 10 viewport units becomes
  // 20 units of anchored position. The floor avoids dividing by a zero scale.
  float ratio = Along(Vector2{viewScale.x, viewScale.y}, axis) / std::max(1e-6f, Along(Vector2{scale.x, scale.y}, axis));
  Along(p, axis) += (targetLo - Along(content_bounds_.lo, axis)) * ratio;
  SetContentAnchoredPosition(p, false);  // an explicit position applies even on a locked axis
}

void ScrollRect::ScrollToTop() {
  StopMovement();
  set_verticalNormalizedPosition(1.0f);
}

// A press alone stops coasting content, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!content_ || !isActiveAndEnabled()) return;
  UpdateBounds();
  // From where the press began, so the content stays under the finger across the drag threshold.
  pointerStartLocal_ = viewport()->ScreenToLocal(e.pressPosition);
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || !content_ || !isActiveAndEnabled()) return;
  UpdateBounds();
  Vector2 local = viewport()->ScreenToLocal(e.position);
  // The position is computed from the start of the drag rather than step by step, so the
  // resistance applied below does not build up from event to event.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
  Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  // The offset has already put the content back on its edge; elastic mode then gives part of the
  // pull back. A pull of 100 past the edge in a view of 100 ends about 35.5 past it.
  if (movementType_ == MovementType::Elastic)
    for (int axis = 0; axis < 2; ++axis)
      if (Along(offset, axis) != 0)
        Along(position, axis) -= RubberDelta(Along(offset, axis), Along(view_.size(), axis));
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!content_ || !isActiveAndEnabled()) return;
  UpdateBounds();
  Vector2 delta = e.scrollDelta;
  delta.y = -delta.y;  // wheel up shows what is above: the content moves down
  // When one axis is locked, the stronger wheel direction drives the free one, so a sideways wheel
  // still scrolls a vertical list.
  if (vertical_ && !horizontal_) {
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  } else if (horizontal_ && !vertical_) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
  // The wheel stops at the edges in elastic mode too; the rubber pull belongs to drags.
  if (movementType_ != MovementType::Unrestricted) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  if (!content_ || !UpdateBounds()) return;
  float dt = Time::unscaledDeltaTime();
  // A zero step has nothing to animate and would divide by zero in the speed measurement below.
  if (dt <= 0) return;
  Vector2 offset = CalculateOffset({});
  Vector2 position = content_->anchoredPosition();
  if (!dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
    for (int axis = 0; axis < 2; ++axis) {
      // Past an edge the spring takes over from coasting on that axis, and the coasting speed is
      // dropped so that it does not resume after the return.
      if (movementType_ == MovementType::Elastic && Along(offset, axis) != 0) {
        float& v = Along(springVelocity_, axis);
        Along(position, axis) = SmoothDamp(Along(position, axis), Along(position, axis) + Along(offset, axis), v, elasticity_, dt);
        Along(velocity_, axis) = 0;
      } else if (inertia_) {
        float& v = Along(velocity_, axis);
        // The rate is the share of speed left after one second: at 0.135, a speed of 1000 falls to
        // 135. Below 1 unit per second it is cut to zero so the coasting ends.
        v *= std::pow(decelerationRate_, dt);
        if (std::abs(v) < 1.0f) v = 0;
        Along(position, axis) += v * dt;
      } else {
        Along(velocity_, axis) = 0;
      }
    }
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_) {
    Vector2 measured = (content_->anchoredPosition() - prevPosition_) / dt;
    // The speed is blended over several frames, 16% of the new reading at a step of 0.016, so one
    // jerky frame does not decide how the content coasts on release.
    velocity_ = Vector2::LerpUnclamped(velocity_, measured, std::min(1.0f, dt * 10.0f));
  }
  prevPosition_ = content_->anchoredPosition();
}

// Drag state, speeds, measured bounds and the event are runtime state and are not visited.
void ScrollRect::Fields(FieldVisitor& v) {
  v("content", content_);
  v("viewport", viewport_);
  v("horizontal", horizontal_);
  v("vertical", vertical_);
  v("movementType", movementType_);
  v("elasticity", elasticity_);
  v("inertia", inertia_);
  v("decelerationRate", decelerationRate_);
  v("scrollSensitivity", scrollSensitivity_);
}

}  // namespace Engine::UI
