/*
 * Moves a UI rectangle by treating its anchored x, y and its local z as one vector, either over
 * time or in a single appended call.
 */
#include "PFramework/Runtime/Sequences/AutoStepRectTransform.h"

#include "Engine/Core/Debug.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/RectTransform.h"
#include "PFramework/Runtime/Sequences/AutoSequence.h"

namespace PFramework::Runtime {

namespace {
using Engine::Vector3;
using Engine::UI::RectTransform;

Vector3 Anchored3D(const RectTransform* r) {
  Engine::Vector2 p = r->anchoredPosition();
  return {p.x, p.y, r->transform()->localPosition().z};
}
// The local position is written first, for z, and the anchored position last, so the anchored
// values decide x and y.
void SetAnchored3D(RectTransform* r, Vector3 v) {
  Vector3 local = r->transform()->localPosition();
  local.z = v.z;
  r->transform()->set_localPosition(local);
  r->set_anchoredPosition({v.x, v.y});
}
}  // namespace

Engine::TweenHandle AutoStepRectTransform::ConstructTween(AutoSequence* autoSequence, Engine::Sequence sequence) {
  RectTransform* rect = autoSequence->RectTransform();
  if (!rect) {
    Engine::Debug::LogError("AutoStepRectTransform on '" + autoSequence->gameObject()->name() + "' has no rectangle");
    return {};
  }
  Engine::Ref<RectTransform> ref = rect;
  Vector3 from = Anchored3D(rect);
  // From (10, 0, 0) with `_end` (5, 0, 0), the end is (15, 0, 0), or (5, 0, 0) with `_persist`.
  Vector3 end = _persist ? _end : from + _end;
  Engine::TweenHandle tween;
  if (_duration > 0.0f)
    tween = Engine::Tweens::To([from] { return from; },
                               [ref](Vector3 v) {
                                 if (ref) SetAnchored3D(ref.get(), v);
                               },
                               end, _duration)
                .SetTarget(rect);
  else
    sequence.AppendCallback([ref, end] {
      if (ref) SetAnchored3D(ref.get(), end);
    });
  // Moved already during the build, because the next step reads its start from here; otherwise two
  // relative steps would both start from the same place.
  SetAnchored3D(rect, end);
  return tween;
}

void AutoStepRectTransform::Fields(Engine::FieldVisitor& v) {
  AutoStepTween::Fields(v);
  v("_end", _end);
  v("_persist", _persist);
}

}  // namespace PFramework::Runtime
