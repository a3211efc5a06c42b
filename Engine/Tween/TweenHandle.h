#pragma once
// Handles to tweens and sequences. A handle is a small value that knows when
// its tween was killed: every operation on a dead handle does nothing and
// every query answers as for a killed tween, so components can keep one in a
// field and cancel it when they are destroyed.
//
//   _tween = Tweens::To(getter, setter, 1.0f, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { ... });
//   ...
//   void OnDestroy() override { _tween.Kill(); }
//
// Settings (loops, delay, auto-kill, relative, from) are ignored once the
// tween has advanced; operations on a tween inside a sequence are ignored.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Tween/AnimationCurve.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TweenCore.h"
#include "Engine/Tween/TweenFunction.h"

namespace Engine {

class Object;

// Identity, operations and queries; the chainable settings are in TweenChain.
class TweenControl {
 public:
  TweenControl() = default;

  bool IsActive() const { return core() != nullptr; }
  explicit operator bool() const { return IsActive(); }
  bool IsPlaying() const;
  bool IsComplete() const;
  bool IsBackwards() const;
  // Seconds played, loops included (delay excluded).
  float Elapsed() const;
  // One loop, or every loop (infinity when endless).
  float Duration(bool includeLoops = true) const;
  int CompletedLoops() const;
  float TimeScale() const;
  const std::string& Id() const;

  void Play() const;
  void Pause() const;
  void TogglePause() const;
  void PlayForward() const;
  void PlayBackwards() const;
  void Restart() const;
  void Rewind() const;
  void Complete(bool withCallbacks = false) const;
  void Kill(bool complete = false) const;
  void Goto(float seconds, bool andPlay = false) const;
  // Changes speed at any time, also while playing backwards.
  void SetTimeScale(float scale) const;

  bool operator==(const TweenControl&) const = default;

 protected:
  friend class Tweens;
  friend class Sequence;
  TweenControl(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
  TweenCore* core() const;
  // A tween that may still take settings (alive, not yet advanced).
  TweenCore* configurable() const;
  // A tween that obeys controls (alive, not inside a sequence).
  TweenCore* controllable() const;

  void ApplyEase(Ease ease) const;
  void ApplyCurve(AnimationCurve curve) const;
  void ApplyLoops(int loops, LoopType type) const;
  void ApplyDelay(float seconds) const;
  void ApplyRelative(bool relative) const;
  void ApplyFrom(bool relative) const;
  void ApplyUpdate(UpdateType type, bool ignoreTimeScale) const;
  void ApplyAutoKill(bool autoKill) const;
  void ApplyTarget(const Object* target) const;
  void ApplyId(std::string id) const;
  void ApplyShortestAngle() const;
  enum class Callback { Start, Play, Update, StepComplete, Complete, Rewind, Pause, Kill };
  void ApplyCallback(Callback which, TweenCallback callback) const;

  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

template <class Self>
class TweenChain : public TweenControl {
 public:
  TweenChain() = default;
  explicit TweenChain(const TweenControl& c) : TweenControl(c) {}
  Self SetEase(Ease ease) const { ApplyEase(ease); return self(); }
  Self SetEase(AnimationCurve curve) const { ApplyCurve(std::move(curve)); return self(); }
  // Total plays, the first included; 0 counts as 1, negative is endless.
  Self SetLoops(int loops, LoopType type = LoopType::Restart) const { ApplyLoops(loops, type); return self(); }
  Self SetDelay(float seconds) const { ApplyDelay(seconds); return self(); }
  // The end value is an offset from the value at the start.
  Self SetRelative(bool relative = true) const { ApplyRelative(relative); return self(); }
  // Plays from `end` (applied at once) to the current value.
  Self From(bool relative = false) const { ApplyFrom(relative); return self(); }
  Self SetUpdate(UpdateType type, bool ignoreTimeScale = false) const { ApplyUpdate(type, ignoreTimeScale); return self(); }
  Self SetUpdate(bool ignoreTimeScale) const { ApplyUpdate(UpdateType::Normal, ignoreTimeScale); return self(); }
  Self SetAutoKill(bool autoKill = true) const { ApplyAutoKill(autoKill); return self(); }
  // Killed with the object, and by Tweens::Kill(object).
  Self SetTarget(const Object* target) const { ApplyTarget(target); return self(); }
  Self SetId(std::string id) const { ApplyId(std::move(id)); return self(); }
  Self SetSpeed(float timeScale) const { SetTimeScale(timeScale); return self(); }

  Self OnStart(TweenCallback f) const { ApplyCallback(Callback::Start, std::move(f)); return self(); }
  Self OnPlay(TweenCallback f) const { ApplyCallback(Callback::Play, std::move(f)); return self(); }
  Self OnUpdate(TweenCallback f) const { ApplyCallback(Callback::Update, std::move(f)); return self(); }
  Self OnStepComplete(TweenCallback f) const { ApplyCallback(Callback::StepComplete, std::move(f)); return self(); }
  Self OnComplete(TweenCallback f) const { ApplyCallback(Callback::Complete, std::move(f)); return self(); }
  Self OnRewind(TweenCallback f) const { ApplyCallback(Callback::Rewind, std::move(f)); return self(); }
  Self OnPause(TweenCallback f) const { ApplyCallback(Callback::Pause, std::move(f)); return self(); }
  Self OnKill(TweenCallback f) const { ApplyCallback(Callback::Kill, std::move(f)); return self(); }

 private:
  Self self() const { return Self(static_cast<const TweenControl&>(*this)); }
};

class TweenHandle final : public TweenChain<TweenHandle> {
 public:
  TweenHandle() = default;
  TweenHandle(const TweenControl& any) : TweenChain(any) {}  // NOLINT: every handle is a tween handle
};

class Sequence final : public TweenChain<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(const TweenControl& any);

  // Each returns the sequence; an item that cannot join (already started,
  // in another sequence, dead) is left out with a warning.
  Sequence Append(const TweenControl& tween) const;
  Sequence Join(const TweenControl& tween) const;
  Sequence Insert(float at, const TweenControl& tween) const;
  Sequence Prepend(const TweenControl& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence PrependInterval(float seconds) const;
  Sequence AppendCallback(TweenCallback callback) const;
  Sequence InsertCallback(float at, TweenCallback callback) const;
  Sequence JoinCallback(TweenCallback callback) const;

 private:
  class SequenceCore* sequence() const;
};

}  // namespace Engine
