#pragma once
// A step that animates something over `_duration`, placed after the timeline
// so far (Append), with the element added last (Join) or at a set time
// (Insert). A step of no duration is instant: it appends a call that sets the
// end value, wherever its placement says.
#include "Engine/Tween/Ease.h"
#include "PFramework/Runtime/Sequences/AutoStep.h"

namespace PFramework::Runtime {

class AutoStepTween : public AutoStep {
 public:
  enum class JoinType { Append = 0, Join = 1, Insert = 2 };

  void Construct(AutoSequence* autoSequence, Engine::Sequence sequence) override;
  // The tween to place, or an empty handle when the step placed itself (instant) or has nothing to do.
  virtual Engine::TweenHandle ConstructTween(AutoSequence* autoSequence, Engine::Sequence sequence);

  // Editing: reads `_duration` as a speed in units a second and turns it into
  // the time the displacement takes, for steps that move their target.
  void DurationBySpeed();

  void Fields(Engine::FieldVisitor& v) override;

  float Duration() const { return _duration; }
  void SetDuration(float d) { _duration = d; }
  void SetJoinType(JoinType t) { _joinType = t; }
  void SetEase(Engine::Ease e) { _ease = e; }

 protected:
  float _duration = 0.0f;
  Engine::Ease _ease = Engine::Ease::Linear;
  int _loopTime = 0;
  Engine::LoopType _loopType = Engine::LoopType::Restart;
  JoinType _joinType = JoinType::Append;
  float _insertTime = 0.0f;
};

}  // namespace PFramework::Runtime
