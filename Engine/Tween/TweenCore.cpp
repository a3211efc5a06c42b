#include "Engine/Tween/TweenCore.h"

#include <algorithm>
#include <cmath>

#include "Engine/Tween/Tweens.h"

namespace Engine {
namespace {
// Elapsed times this close to a loop boundary or the end count as on it, so
// that frame times which add up to a boundary cross it exactly once.
constexpr double kSnap = 1e-6;
constexpr double kIndexSlack = 1e-9;
}  // namespace

int TweenCore::completedLoops() const {
  double length = loopDuration();
  if (length <= 0.0) return complete_ ? std::max(loops, 1) : 0;
  int k = static_cast<int>(std::floor(elapsed_ / length + kIndexSlack));
  return infinite() ? k : std::min(k, loops);
}

float TweenCore::Eased(float x) const {
  if (ease == Ease::Curve && curve) return curve->Evaluate(x);
  return Evaluate(ease, x);
}

double TweenCore::Snap(double e) const {
  double length = loopDuration();
  if (length <= 0.0) return 0.0;
  if (!infinite() && std::fabs(e - fullDuration()) < kSnap) return fullDuration();
  double k = std::round(e / length);
  return std::fabs(e - k * length) < kSnap ? k * length : e;
}

void TweenCore::Locate(double e, bool forward, int& loop, double& position) const {
  double length = loopDuration();
  if (length <= 0.0) {
    // Zero length: forward means finished, backwards means at the start.
    loop = forward ? std::max(loops, 1) - 1 : 0;
    position = 0.0;
    return;
  }
  if (!infinite() && e >= fullDuration()) {
    loop = loops - 1;
    position = length;
    return;
  }
  // On a boundary between loops the playhead stays in the loop it came
  // through: a move forward onto it ends the earlier loop, a move backwards
  // onto it is at the start of the later one. The next move then crosses
  // into the other loop, as one longer move would.
  loop = static_cast<int>(std::floor(e / length + kIndexSlack));
  position = std::clamp(e - loop * length, 0.0, length);
  if (forward && loop > 0 && position <= kSnap) {
    --loop;
    position = length;
  }
}

int TweenCore::StepsCrossed(double from, double to, bool forward) const {
  double length = loopDuration();
  if (forward) {
    // Loop ends k·L with from < k·L ≤ to.
    auto index = [&](double e) {
      double k = std::floor(e / length + kIndexSlack);
      return infinite() ? k : std::min(k, double(loops));
    };
    return static_cast<int>(index(to) - index(from));
  }
  // Boundaries k·L (the start included) with to ≤ k·L < from.
  auto index = [&](double e) { return std::ceil(e / length - kIndexSlack); };
  return static_cast<int>(index(from) - index(to));
}

void TweenCore::Startup(Mode) {
  started_ = true;
  Capture();
}

void TweenCore::MoveTo(double to, bool forward, Mode mode) {
  if (killed_) return;
  const double full = fullDuration();
  to = Snap(std::clamp(to, 0.0, full));
  const double from = elapsed_;
  if (!started_) {
    if (!forward) return;  // nothing was ever applied, so nothing to take back
    Startup(mode);
  }
  if (forward && complete_ && to >= full) return;
  if (!forward && rewound_ && to <= 0.0 && from <= 0.0) return;

  if (mode == Mode::Play && !startFired_) {
    startFired_ = true;
    Fire(onStart, mode);
    if (!playFired_ && !parent_) {
      playFired_ = true;
      Fire(onPlay, mode);
    }
    if (killed_) return;
  }

  const bool zeroLength = loopDuration() <= 0.0;
  int steps = 0;
  if (mode == Mode::Play) {
    if (!zeroLength)
      steps = StepsCrossed(from, to, forward);
    else if (forward)
      steps = infinite() ? 1 : std::max(loops, 1);
    else
      steps = rewound_ ? 0 : 1;
  }

  stepsFired_ = 0;
  Apply(from, to, forward, mode);
  if (killed_) return;
  steps -= std::min(steps, stepsFired_);
  elapsed_ = to;
  const bool wasRewound = rewound_;
  if (forward) rewound_ = false;
  if (!forward && to < full) complete_ = false;
  // Put back at the start (not played back to it): the replay covers the start again.
  if (!forward && to <= 0.0 && mode != Mode::Play) startInclusive_ = true;

  Fire(onUpdate, mode);
  if (killed_) return;
  if (!forward && to <= 0.0 && !wasRewound) {
    rewound_ = true;
    Fire(onRewind, mode);
    if (killed_) return;
  }
  for (int i = 0; i < steps; ++i) {
    Fire(onStepComplete, mode);
    if (killed_) return;
  }
  if (forward && !infinite() && to >= full && !complete_) {
    complete_ = true;
    Fire(onComplete, mode);
  }
}

void TweenCore::Tick(float dt) {
  if (killed_ || !playing_ || parent_) return;
  dt *= timeScale;
  if (!(std::fabs(dt) >= 1e-6f)) return;  // also a time that is not a number
  if (backwards_) {
    MoveTo(elapsed_ - dt, false, Mode::Play);
    EndOfTick(false);
    return;
  }
  if (!isSequence_ && !delayDone_) {
    delayElapsed_ += dt;
    if (delayElapsed_ + 1e-6f < delay) return;
    dt = std::max(0.0f, delayElapsed_ - delay);
    delayDone_ = true;
  }
  MoveTo(elapsed_ + dt, true, Mode::Play);
  EndOfTick(true);
}

void TweenCore::EndOfTick(bool forward) {
  if (killed_) return;
  if (forward && complete_) {
    playing_ = false;
    if (autoKill)
      MarkKilled();
    else
      Fire(onPause, Mode::Play);
  } else if (!forward && elapsed_ <= 0.0) {
    playing_ = false;
    Fire(onPause, Mode::Play);
  }
}

void TweenCore::Play() {
  if (killed_ || playing_) return;
  if (!backwards_ && complete_) return;
  if (backwards_ && elapsed_ <= 0.0) return;
  playing_ = true;
  playFired_ = true;
  Fire(onPlay, Mode::Play);
}

void TweenCore::Pause() {
  if (killed_ || !playing_) return;
  playing_ = false;
  Fire(onPause, Mode::Play);
}

void TweenCore::PlayForward() {
  if (killed_ || complete_) return;
  backwards_ = false;
  Play();
}

void TweenCore::PlayBackwards() {
  if (killed_) return;
  backwards_ = true;
  if (elapsed_ > 0.0) Play();
}

void TweenCore::Rewind() {
  if (killed_) return;
  playing_ = false;
  if (started_) MoveTo(0.0, false, Mode::Jump);
  if (killed_) return;
  delayElapsed_ = 0.0f;
  delayDone_ = false;
  complete_ = false;
  startInclusive_ = true;
}

void TweenCore::Restart() {
  if (killed_) return;
  const bool wasPlaying = playing_;
  Rewind();
  if (killed_) return;
  backwards_ = false;
  playing_ = true;
  if (!wasPlaying) {
    playFired_ = true;
    Fire(onPlay, Mode::Play);
  }
}

void TweenCore::Complete(bool withCallbacks) {
  if (killed_ || infinite() || complete_) return;
  const bool wasPlaying = playing_;
  delayDone_ = true;
  MoveTo(fullDuration(), true, withCallbacks ? Mode::Play : Mode::Jump);
  if (killed_) return;
  playing_ = false;
  if (autoKill)
    MarkKilled();
  else if (wasPlaying)
    Fire(onPause, Mode::Play);
}

void TweenCore::Goto(double to, bool andPlay) {
  if (killed_) return;
  delayDone_ = true;
  to = std::isnan(to) ? 0.0 : std::clamp(to, 0.0, fullDuration());
  const bool forward = to > elapsed_ || (to == elapsed_ && to > 0.0);
  MoveTo(to, forward, Mode::Jump);
  if (killed_) return;
  if (!andPlay) {
    playing_ = false;
  } else if (!playing_) {
    Play();
  }
}

void TweenCore::MarkKilled() {
  if (killed_) return;
  killed_ = true;
  playing_ = false;
  Tweens::NoteKilled(this);
}

void TweenCore::AdoptInto(SequenceCore* parent) {
  parent_ = parent;
  Tweens::NoteAdopted();
  autoKill = false;
  playing_ = false;
  delay = 0.0f;
  delayDone_ = true;
}

}  // namespace Engine
