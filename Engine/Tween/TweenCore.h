#pragma once
// The running state of one tween or sequence and the one routine that moves
// its playhead. Everything else (ticks, Goto, Rewind, Complete, a parent
// sequence) is a move of the playhead from one elapsed time to another, so
// each boundary is crossed, and each callback fires, by the same rule:
//
//   moving forward from a to b covers (a, b], backwards [b, a); a fresh or
//   rewound tween also covers its start. A tick that lands on a boundary and
//   the next one together cover exactly what one longer tick covers.
//
// Internal: game code holds TweenHandle / Sequence (TweenHandle.h).
#include <cstdint>
#include <cstddef>
#include <limits>
#include <memory>
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Tween/AnimationCurve.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TweenFunction.h"
#include "Engine/Tween/TweenPool.h"

namespace Engine {

enum class LoopType { Restart, Yoyo, Incremental };
enum class UpdateType { Normal, Late, Fixed };

class SequenceCore;

class TweenCore {
 public:
  // Which callbacks a playhead move may fire.
  enum class Mode {
    Play,    // everything: ticks, parent sequences, Complete(withCallbacks)
    Jump,    // only OnUpdate, OnRewind and OnComplete: Goto, Rewind, Complete
    Silent,  // values only: a restarting loop resetting its children
  };

  explicit TweenCore(bool isSequence) : isSequence_(isSequence) {}
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Every kind of tween lives in the tween pool: making one after another
  // was killed reuses its memory.
  static void* operator new(std::size_t bytes) { return TweenPool::Take(bytes); }
  static void operator delete(void* block, std::size_t bytes) noexcept { TweenPool::Give(block, bytes); }

  // ---- settings --------------------------------------------------------
  float duration = 0.0f;  // one loop (for a sequence: its content; see loopDuration())
  int loops = 1;          // total plays; negative = endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  std::shared_ptr<const AnimationCurve> curve;  // with Ease::Curve
  float delay = 0.0f;
  float timeScale = 1.0f;
  UpdateType updateType = UpdateType::Normal;
  bool ignoreTimeScale = false;
  bool autoKill = true;
  bool relative = false;
  ObjectId target;
  std::string id;

  TweenCallback onStart, onPlay, onUpdate, onStepComplete, onComplete, onRewind, onPause, onKill;

  // ---- queries ---------------------------------------------------------
  bool isSequence() const { return isSequence_; }
  bool infinite() const { return loops < 0; }
  // One loop including a sequence's per-loop delay.
  double loopDuration() const { return isSequence_ ? double(delay) + duration : double(duration); }
  double fullDuration() const {
    return infinite() ? std::numeric_limits<double>::infinity() : loopDuration() * loops;
  }
  double elapsed() const { return elapsed_; }
  int completedLoops() const;
  bool playing() const { return playing_ && !killed_; }
  bool backwards() const { return backwards_; }
  bool complete() const { return complete_; }
  bool killed() const { return killed_; }
  bool hasAdvanced() const { return started_ || delayElapsed_ > 0.0f; }
  bool started() const { return started_; }
  SequenceCore* parent() const { return parent_; }

  // ---- operations (the handle checks liveness and sequence membership) --
  void Tick(float dt);
  void Play();
  void Pause();
  void PlayForward();
  void PlayBackwards();
  void Rewind();
  void Restart();
  void Complete(bool withCallbacks);
  void Goto(double to, bool andPlay);
  // Marks killed; the manager fires OnKill and frees it when safe.
  void MarkKilled();

  // Moves the playhead to `to` (clamped to the tween's length): the one path
  // every operation and every parent sequence uses.
  void MoveTo(double to, bool forward, Mode mode);

  // Value tweens only: see ValueTween.
  virtual void MakeFrom(bool /*fromIsRelative*/) {}
  virtual void SetShortestAngle(bool /*on*/) {}

  // Sequence membership (SequenceCore only).
  void AdoptInto(SequenceCore* parent);

 protected:
  // Reads start values and fixes what they depend on; once per lifetime.
  virtual void Capture() {}
  // Applies the playhead move from `from` to `to` (values, children).
  virtual void Apply(double from, double to, bool forward, Mode mode) = 0;
  // The ease of this tween at x in 0..1.
  float Eased(float x) const;
  // Where an elapsed time falls: its loop and the position in it.
  void Locate(double e, bool forward, int& loop, double& position) const;
  void Fire(const TweenCallback& callback, Mode mode) const {
    if (callback && mode != Mode::Silent) callback();
  }

  // A loop boundary crossed inside a move (not at its end): its OnStepComplete
  // fires in line, between the callbacks before and after it.
  void FireStepInLine(Mode mode) {
    if (mode != Mode::Play) return;
    ++stepsFired_;
    Fire(onStepComplete, mode);
  }

  bool startInclusive_ = true;  // the next forward move also covers the start
  int stepsFired_ = 0;

 private:
  friend class Tweens;
  friend class SequenceCore;
  void Startup(Mode mode);
  int StepsCrossed(double from, double to, bool forward) const;
  double Snap(double e) const;
  void EndOfTick(bool forward);

  bool isSequence_;
  double elapsed_ = 0.0;
  float delayElapsed_ = 0.0f;
  bool delayDone_ = false;
  bool playing_ = true;
  bool backwards_ = false;
  bool started_ = false;     // start values captured
  bool startFired_ = false;  // OnStart has fired
  bool playFired_ = false;   // OnPlay has fired at least once
  bool complete_ = false;
  bool rewound_ = true;
  bool killed_ = false;
  SequenceCore* parent_ = nullptr;
  uint32_t slot_ = 0;
};

}  // namespace Engine
