/*
 * Drives a 2D body from values in its parent's space. The start and end are worked out from the
 * transform while the sequence is built, and the chosen function, MoveTo or TurnTo, passes each
 * value on to the body during play.
 */
#include "PFramework/Runtime/Sequences/AutoStepRigidbody2D.h"

#include "Engine/Core/Debug.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Tween/Tweens.h"
#include "PFramework/Runtime/Sequences/AutoSequence.h"

namespace PFramework::Runtime {

namespace {
using Engine::Rigidbody2D;
using Engine::Transform;
using Engine::Vector3;

// The parent is looked up on each call, so a parent that moves during play carries the path with
// it. Without a parent, local and world space are the same.
void MoveTo(Rigidbody2D* body, Vector3 local) {
  Transform* parent = body->transform()->parent();
  Vector3 world = parent ? parent->TransformPoint(local) : local;
  body->MovePosition({world.x, world.y});
}
void TurnTo(Rigidbody2D* body, Vector3 localAngles) {
  Transform* parent = body->transform()->parent();
  // Rotation and scale of the parent, no translation.
  Vector3 angles = parent ? parent->TransformPoint(localAngles) - parent->TransformPoint({}) : localAngles;
  body->MoveRotation(angles.z);
}
}  // namespace

Engine::TweenHandle AutoStepRigidbody2D::ConstructTween(AutoSequence* autoSequence, Engine::Sequence sequence) {
  Rigidbody2D* body = autoSequence->Rigidbody2D();
  if (!body) {
    Engine::Debug::LogError("AutoStepRigidbody2D on '" + autoSequence->gameObject()->name() + "' has no rigid body");
    return {};
  }
  Transform* t = autoSequence->TransformCached();
  // Any other value would be taken for a rotation below, as the code from here on only asks
  // whether this is a position.
  if (_type != Type::Position && _type != Type::Rotation) return {};
  const bool position = _type == Type::Position;
  void (*apply)(Rigidbody2D*, Vector3) = position ? MoveTo : TurnTo;
  Vector3 from = position ? t->localPosition() : t->localEulerAngles();
  Vector3 end = from + _end;
  Engine::Ref<Rigidbody2D> ref = body;
  Engine::TweenHandle tween;
  if (_duration > 0.0f)
    tween = Engine::Tweens::To([from] { return from; },
                               [ref, apply](Vector3 v) {
                                 if (ref) apply(ref.get(), v);
                               },
                               end, _duration)
                .SetUpdate(Engine::UpdateType::Fixed)
                .SetTarget(body);
  else
    sequence.AppendCallback([ref, apply, end] {
      if (ref) apply(ref.get(), end);
    });
  // Written to the transform and not to the body, because the next step reads its start from the
  // transform while the build is still running.
  if (position)
    t->set_localPosition(end);
  else
    t->set_localEulerAngles(end);
  return tween;
}

void AutoStepRigidbody2D::Fields(Engine::FieldVisitor& v) {
  AutoStepTween::Fields(v);
  v("_type", _type);
  v("_end", _end);
}

}  // namespace PFramework::Runtime
