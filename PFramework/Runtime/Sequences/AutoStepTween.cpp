#include "PFramework/Runtime/Sequences/AutoStepTween.h"

#include <cmath>

namespace PFramework::Runtime {

// Gets the tween from the derived step, then eases, loops and places it. An empty handle ends the
// work here, so an instant step stays where it appended its own call and its join type has no
// effect.
void AutoStepTween::Construct(AutoSequence* autoSequence, Engine::Sequence sequence) {
  Engine::TweenHandle tween = ConstructTween(autoSequence, sequence);
  if (!tween) return;
  tween.SetEase(_ease).SetLoops(_loopTime, _loopType);
  switch (_joinType) {
    case JoinType::Append: sequence.Append(tween); break;
    case JoinType::Join: sequence.Join(tween); break;
    case JoinType::Insert: sequence.Insert(_insertTime, tween); break;
  }
}

Engine::TweenHandle AutoStepTween::ConstructTween(AutoSequence*, Engine::Sequence) { return {}; }

// A displacement of (3, 4, 0) at speed 2 gives 5 / 2 = 2.5 seconds. Call it once per speed
// entered: a second call would take 2.5 as the speed. A negligible displacement or a speed of zero
// or less leaves `_duration` unchanged.
void AutoStepTween::DurationBySpeed() {
  Engine::Vector3 delta = GetDeltaPosition();
  const float squared = delta.x * delta.x + delta.y * delta.y + delta.z * delta.z;
  if (squared < 1e-10f || _duration <= 0.0f) return;
  _duration = std::sqrt(squared) / _duration;
}

void AutoStepTween::Fields(Engine::FieldVisitor& v) {
  v("_duration", _duration);
  v("_ease", _ease);
  v("_loopTime", _loopTime);
  v("_loopType", _loopType);
  v("_joinType", _joinType);
  v("_insertTime", _insertTime);
}

}  // namespace PFramework::Runtime
