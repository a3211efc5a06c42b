#pragma once
// A viewport onto larger content, moved by dragging and by the wheel. The
// content's bounds are kept covering the viewport: clamped stops at the edges,
// elastic lets a drag pull past them (with resistance) and springs back, and
// unrestricted lets it go anywhere. Released drags coast and slow down.
// Normalised positions run 0..1 (0 left / bottom, 1 right / top).
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

class ScrollRect final : public Behaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  RectTransform* content() const { return content_.get(); }
  void set_content(RectTransform* c) { content_ = c; }
  // The viewport; this object's own rectangle when unset.
  RectTransform* viewport() const;
  void set_viewport(RectTransform* v) { viewport_ = v; }
  bool horizontal() const { return horizontal_; }
  void set_horizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void set_vertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movementType_; }
  void set_movementType(MovementType m) { movementType_ = m; }
  bool inertia() const { return inertia_; }
  void set_inertia(bool v) { inertia_ = v; }
  float scrollSensitivity() const { return scrollSensitivity_; }
  void set_scrollSensitivity(float s) { scrollSensitivity_ = s; }
  Vector2 velocity() const { return velocity_; }
  void set_velocity(Vector2 v) { velocity_ = v; }

  float horizontalNormalizedPosition();
  void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition();
  void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
  // Shows the start of a vertical list and stops any coasting.
  void ScrollToTop();
  void StopMovement() { velocity_ = {}; }

  // Raised with the normalised position whenever the content moves.
  Event<Vector2>& onValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;
  void LateUpdate() override;
  void Fields(FieldVisitor& v) override;

 private:
  struct Bounds {
    Vector2 lo, hi;
    Vector2 size() const { return hi - lo; }
  };
  bool UpdateBounds();
  // How far the content must move back to cover the viewport after moving by `delta`.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 p, bool onMovingAxesOnly = true);
  void SetNormalizedPosition(float value, int axis);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 40.0f;

  Bounds view_, content_bounds_;
  Vector2 pointerStartLocal_, contentStartPosition_, prevPosition_, velocity_, springVelocity_;
  bool dragging_ = false;
  Event<Vector2> onValueChanged_;
};

}  // namespace Engine::UI
