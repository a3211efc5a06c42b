#include "PFramework/Runtime/Sequences/AutoStepTransform.h"

#include "Engine/Core/Mathf.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"
#include "PFramework/Runtime/Sequences/AutoSequence.h"

namespace PFramework::Runtime {

namespace {
using Engine::Transform;
using Engine::Vector3;

// From the value at this point of the build to `end`; an instant step
// appends a call that sets `end` instead. Either way the target takes `end`
// now, so the next step starts from it.
Engine::TweenHandle Step(Engine::Sequence sequence, Transform* target, float duration, Vector3 from, Vector3 end,
                         void (*set)(Transform*, Vector3)) {
  Engine::Ref<Transform> ref = target;
  Engine::TweenHandle tween;
  if (duration > 0.0f)
    tween = Engine::Tweens::To([from] { return from; },
                               [ref, set](Vector3 v) {
                                 if (ref) set(ref.get(), v);
                               },
                               end, duration)
                .SetTarget(target);
  else
    sequence.AppendCallback([ref, set, end] {
      if (ref) set(ref.get(), end);
    });
  set(target, end);
  return tween;
}
}  // namespace

Engine::TweenHandle AutoStepTransform::ConstructTween(AutoSequence* autoSequence, Engine::Sequence sequence) {
  Transform* t = autoSequence->TransformCached();
  switch (_type) {
    case Type::Position: {
      Vector3 from = t->localPosition();
      Vector3 end = _persist ? _end : from + _end;
      return Step(sequence, t, _duration, from, end, [](Transform* x, Vector3 v) { x->set_localPosition(v); });
    }
    case Type::Rotation: {
      Vector3 from = t->localEulerAngles();
      Vector3 end = _persist ? _end : from + _end;
      // The short way round about z, as a 2D turn should.
      end.z = from.z + Engine::Mathf::DeltaAngle(from.z, end.z);
      return Step(sequence, t, _duration, from, end, [](Transform* x, Vector3 v) { x->set_localEulerAngles(v); });
    }
    case Type::Scale: {
      Vector3 from = t->localScale();
      Vector3 end = _persist ? _end : from + _end;
      return Step(sequence, t, _duration, from, end, [](Transform* x, Vector3 v) { x->set_localScale(v); });
    }
  }
  return {};
}

void AutoStepTransform::Fields(Engine::FieldVisitor& v) {
  AutoStepTween::Fields(v);
  v("_type", _type);
  v("_end", _end);
  v("_persist", _persist);
}

}  // namespace PFramework::Runtime
