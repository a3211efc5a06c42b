/*
 * Turns calls on a handle into calls on the core behind it, looked up anew from slot and
 * generation, so the handle keeps no core pointer. When the lookup gives null, queries return a
 * fixed default and the rest do nothing. Playhead operations go through controllable(), layout and
 * start settings through the stricter configurable(), while ease, callbacks, id, target, update
 * type and speed need only core().
 */
#include "Engine/Tween/TweenHandle.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Object.h"
#include "Engine/Tween/SequenceCore.h"
#include "Engine/Tween/Tweens.h"

namespace Engine {

TweenCore* TweenControl::core() const { return Tweens::Resolve(slot_, generation_); }

// Time spent in the delay counts as advanced, so settings close before the first value is applied.
// Children are refused because AdoptInto has already cleared their delay and auto-kill.
TweenCore* TweenControl::configurable() const {
  TweenCore* c = core();
  return c && !c->hasAdvanced() && !c->parent() ? c : nullptr;
}

TweenCore* TweenControl::controllable() const {
  TweenCore* c = core();
  return c && !c->parent() ? c : nullptr;
}

// ---- queries --------------------------------------------------------------

bool TweenControl::IsPlaying() const {
  TweenCore* c = core();
  return c && c->playing();
}

bool TweenControl::IsComplete() const {
  TweenCore* c = core();
  return c && c->complete();
}

bool TweenControl::IsBackwards() const {
  TweenCore* c = core();
  return c && c->backwards();
}

float TweenControl::Elapsed() const {
  TweenCore* c = core();
  return c ? static_cast<float>(c->elapsed()) : 0.0f;
}

float TweenControl::Duration(bool includeLoops) const {
  TweenCore* c = core();
  if (!c) return 0.0f;
  return static_cast<float>(includeLoops ? c->fullDuration() : c->loopDuration());
}

int TweenControl::CompletedLoops() const {
  TweenCore* c = core();
  return c ? c->completedLoops() : 0;
}

float TweenControl::TimeScale() const {
  TweenCore* c = core();
  return c ? c->timeScale : 0.0f;
}

// The shared empty string gives a dead handle something to refer to. A live result refers into the
// core, so copy it to keep it.
const std::string& TweenControl::Id() const {
  static const std::string none;
  TweenCore* c = core();
  return c ? c->id : none;
}

// ---- operations -----------------------------------------------------------

#define TWEEN_OPERATION(call)                  \
  TweenScope scope;                            \
  if (TweenCore* c = controllable()) c->call;

// In these operations the scope opens before the lookup and closes after the call, so it spans the
// callbacks the core fires.
void TweenControl::Play() const { TWEEN_OPERATION(Play()) }
void TweenControl::Pause() const { TWEEN_OPERATION(Pause()) }
void TweenControl::PlayForward() const { TWEEN_OPERATION(PlayForward()) }
void TweenControl::PlayBackwards() const { TWEEN_OPERATION(PlayBackwards()) }
void TweenControl::Restart() const { TWEEN_OPERATION(Restart()) }
void TweenControl::Rewind() const { TWEEN_OPERATION(Rewind()) }
void TweenControl::Complete(bool withCallbacks) const { TWEEN_OPERATION(Complete(withCallbacks)) }
void TweenControl::Goto(float seconds, bool andPlay) const { TWEEN_OPERATION(Goto(seconds, andPlay)) }

#undef TWEEN_OPERATION

void TweenControl::TogglePause() const {
  if (IsPlaying())
    Pause();
  else
    Play();
}

// Complete() returns early for an endless or finished tween and leaves one without auto-kill
// alive, so the mark below is still needed. After an auto-kill it does nothing.
void TweenControl::Kill(bool complete) const {
  TweenScope scope;
  TweenCore* c = controllable();
  if (!c) return;
  if (complete) c->Complete(false);
  c->MarkKilled();
}

// Negative and NaN scales become 0, at which Tick returns early: the tween stands still but still
// counts as playing.
void TweenControl::SetTimeScale(float scale) const {
  if (TweenCore* c = core()) c->timeScale = std::max(0.0f, scale);
}

// ---- settings -------------------------------------------------------------

void TweenControl::ApplyEase(Ease ease) const {
  if (TweenCore* c = core()) c->ease = ease;
}

// Eased() reads the curve only while ease is Ease::Curve, so both are set together; a later
// ApplyEase with another ease leaves the curve stored but unused.
void TweenControl::ApplyCurve(AnimationCurve curve) const {
  if (TweenCore* c = core()) {
    c->ease = Ease::Curve;
    c->curve = std::make_shared<const AnimationCurve>(std::move(curve));
  }
}

// -5 is stored as -1, 0 as 1 and 3 as 3, so loops is never 0 and a finite length never collapses
// through it.
void TweenControl::ApplyLoops(int loops, LoopType type) const {
  if (TweenCore* c = configurable()) {
    c->loops = loops < 0 ? -1 : std::max(loops, 1);
    c->loopType = type;
  }
}

void TweenControl::ApplyDelay(float seconds) const {
  if (TweenCore* c = configurable()) c->delay = std::max(0.0f, seconds);
}

void TweenControl::ApplyRelative(bool relative) const {
  if (TweenCore* c = configurable()) c->relative = relative;
}

// Sequences inherit the empty MakeFrom, so this has no effect on them.
void TweenControl::ApplyFrom(bool relative) const {
  if (TweenCore* c = configurable()) c->MakeFrom(relative);
}

void TweenControl::ApplyUpdate(UpdateType type, bool ignoreTimeScale) const {
  if (TweenCore* c = core()) {
    c->updateType = type;
    c->ignoreTimeScale = ignoreTimeScale;
  }
}

void TweenControl::ApplyAutoKill(bool autoKill) const {
  if (TweenCore* c = configurable()) c->autoKill = autoKill;
}

// Keeps the id, not the pointer; null clears the target.
void TweenControl::ApplyTarget(const Object* target) const {
  if (TweenCore* c = core()) c->target = target ? target->id() : ObjectId{};
}

void TweenControl::ApplyId(std::string id) const {
  if (TweenCore* c = core()) c->id = std::move(id);
}

void TweenControl::ApplyShortestAngle() const {
  if (TweenCore* c = configurable()) c->SetShortestAngle(true);
}

// There is one callback per event: a new one replaces the old, and an empty one turns the event
// off, since Fire skips it.
void TweenControl::ApplyCallback(Callback which, TweenCallback callback) const {
  TweenCore* c = core();
  if (!c) return;
  switch (which) {
    case Callback::Start: c->onStart = std::move(callback); break;
    case Callback::Play: c->onPlay = std::move(callback); break;
    case Callback::Update: c->onUpdate = std::move(callback); break;
    case Callback::StepComplete: c->onStepComplete = std::move(callback); break;
    case Callback::Complete: c->onComplete = std::move(callback); break;
    case Callback::Rewind: c->onRewind = std::move(callback); break;
    case Callback::Pause: c->onPause = std::move(callback); break;
    case Callback::Kill: c->onKill = std::move(callback); break;
  }
}

// ---- sequences ------------------------------------------------------------

Sequence::Sequence(const TweenControl& any) : TweenChain(any) {}

// A Sequence can be built from any handle, so the kind is checked before the cast; around a plain
// tween, the build calls do nothing.
SequenceCore* Sequence::sequence() const {
  TweenCore* c = core();
  return c && c->isSequence() ? static_cast<SequenceCore*>(c) : nullptr;
}

// The core's bool result is dropped, so a chain carries on after a refused item.
#define SEQUENCE_BUILD(call)                   \
  if (SequenceCore* s = sequence()) s->call;   \
  return *this;

Sequence Sequence::Append(const TweenControl& t) const { SEQUENCE_BUILD(Append(t.core())) }
Sequence Sequence::Join(const TweenControl& t) const { SEQUENCE_BUILD(Join(t.core())) }
Sequence Sequence::Insert(float at, const TweenControl& t) const { SEQUENCE_BUILD(Insert(at, t.core())) }
Sequence Sequence::Prepend(const TweenControl& t) const { SEQUENCE_BUILD(Prepend(t.core())) }
Sequence Sequence::AppendInterval(float seconds) const { SEQUENCE_BUILD(AppendInterval(seconds)) }
Sequence Sequence::PrependInterval(float seconds) const { SEQUENCE_BUILD(PrependInterval(seconds)) }
Sequence Sequence::AppendCallback(TweenCallback f) const { SEQUENCE_BUILD(AppendCallback(std::move(f))) }
Sequence Sequence::InsertCallback(float at, TweenCallback f) const {
  SEQUENCE_BUILD(InsertCallback(at, std::move(f)))
}
Sequence Sequence::JoinCallback(TweenCallback f) const { SEQUENCE_BUILD(JoinCallback(std::move(f))) }

#undef SEQUENCE_BUILD

}  // namespace Engine
