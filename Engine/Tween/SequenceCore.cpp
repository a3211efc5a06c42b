/*
 * Lays tweens and callbacks out on one time line and plays them from a moving playhead. The
 * building methods add items or gaps and update duration and lastStart_, the time Join uses.
 * Capture sorts the items by start, an order Sweep relies on. Apply splits a move at loop
 * boundaries, SweepLoop turns loop positions into content times through LocalTime, and Sweep moves
 * or calls the items in that stretch, stopping once the sequence is killed.
 */
#include "Engine/Tween/SequenceCore.h"

#include <algorithm>
#include <iterator>

#include "Engine/Core/Debug.h"

namespace Engine {
namespace {
constexpr double kOnBoundary = 1e-6;  // as the playhead snaps to boundaries
}  // namespace

bool SequenceCore::CanAdopt(TweenCore* child) const {
  if (!CanChange()) {
    Debug::LogWarning("Sequence: its layout is fixed once it has started; the item was not added");
    return false;
  }
  if (!child || child->killed()) return false;
  bool ancestor = false;
  // Walks up from this sequence, itself included, so that no sequence can end up inside its own
  // descendant.
  for (const TweenCore* s = this; s; s = s->parent()) ancestor = ancestor || s == child;
  if (ancestor || child->parent() || child->hasAdvanced()) {
    Debug::LogWarning("Sequence: a tween joins one sequence only, before it has started; it was not added");
    return false;
  }
  return true;
}

void SequenceCore::Place(double at, TweenCore* child) {
  if (child->infinite()) {
    Debug::LogWarning("Sequence: an endless tween inside a sequence plays one loop");
    child->loops = 1;
  }
  // The delay becomes part of the start: appended at 2 with delay 0.5 and length 1, the child
  // starts at 2.5, the duration becomes 3.5 and a following Join is placed from 2.5.
  const double start = std::max(0.0, at) + std::max(0.0f, child->delay);
  child->AdoptInto(this);
  const double length = child->fullDuration();
  items_.push_back({start, length, child, {}});
  lastStart_ = start;
  duration = static_cast<float>(std::max<double>(duration, start + length));
}

void SequenceCore::Shift(double by) {
  for (Item& i : items_) i.start += by;
  lastStart_ += by;
  duration = static_cast<float>(duration + by);
}

bool SequenceCore::Append(TweenCore* child) {
  if (!CanAdopt(child)) return false;
  Place(duration, child);
  return true;
}

bool SequenceCore::Join(TweenCore* child) {
  if (!CanAdopt(child)) return false;
  Place(lastStart_, child);
  return true;
}

bool SequenceCore::Insert(float at, TweenCore* child) {
  if (!CanAdopt(child)) return false;
  Place(at, child);
  return true;
}

bool SequenceCore::Prepend(TweenCore* child) {
  if (!CanAdopt(child)) return false;
  const double offset = std::max(0.0f, child->delay);
  child->AdoptInto(this);
  const double length = child->fullDuration();
  // Existing items first make room for the whole new block: delay 0.5 and length 1 turn a duration
  // of 3 into 4.5, with the child starting at 0.5.
  Shift(offset + length);
  items_.insert(items_.begin(), Item{offset, length, child, {}});
  lastStart_ = offset;
  return true;
}

bool SequenceCore::AppendInterval(float seconds) {
  if (!CanChange()) return false;
  // A Join after an interval starts with the gap, an Append after it: with duration 2 and 1 second
  // added, at 2 and at 3.
  lastStart_ = duration;
  duration += std::max(0.0f, seconds);
  return true;
}

bool SequenceCore::PrependInterval(float seconds) {
  if (!CanChange()) return false;
  Shift(std::max(0.0f, seconds));
  lastStart_ = 0.0;
  return true;
}

bool SequenceCore::AppendCallback(TweenCallback callback) {
  if (!CanChange()) return false;
  items_.push_back({duration, 0.0, nullptr, std::move(callback)});
  lastStart_ = duration;
  return true;
}

bool SequenceCore::InsertCallback(float at, TweenCallback callback) {
  if (!CanChange()) return false;
  at = std::max(0.0f, at);
  items_.push_back({at, 0.0, nullptr, std::move(callback)});
  duration = std::max(duration, at);
  lastStart_ = at;
  return true;
}

bool SequenceCore::JoinCallback(TweenCallback callback) {
  if (!CanChange()) return false;
  items_.push_back({lastStart_, 0.0, nullptr, std::move(callback)});
  duration = static_cast<float>(std::max<double>(duration, lastStart_));
  return true;
}

void SequenceCore::Capture() {
  // Stable insertion sort: ties keep the order added, and unlike
  // std::stable_sort it needs no buffer.
  for (auto i = items_.begin(); i != items_.end(); ++i) {
    auto at = std::upper_bound(items_.begin(), i, i->start, [](double s, const Item& item) { return s < item.start; });
    // The part before i is already sorted; rotating drops i in after any equal starts, so 0, 2, 1
    // becomes 0, 1, 2.
    std::rotate(at, i, std::next(i));
  }
}

double SequenceCore::LocalTime(int loop, double position) const {
  const double content = duration;
  double t = std::clamp(position - delay, 0.0, content);
  if (ease != Ease::Linear && content > 0.0)
    t = std::clamp(static_cast<double>(Eased(static_cast<float>(t / content))), 0.0, 1.0) * content;
  // Odd Yoyo loops run backwards: delay 1, duration 4 and a linear position of 2 give 1, mirrored
  // to 3.
  if (loopType == LoopType::Yoyo && (loop & 1)) t = content - t;
  return t;
}

// The starting point is left out unless inclusive, and the end point is included, so moves that
// touch fire a callback once: one at time 1 fires for 0 to 1 but not for 1 to 2. Backward sweeps
// mirror both this rule and the item order. Outside Mode::Play tweens still move but callbacks are
// skipped.
void SequenceCore::Sweep(double from, double to, bool forward, bool inclusive, Mode mode) {
  if (from == to && !inclusive) return;
  if (forward) {
    for (size_t n = 0; n < items_.size(); ++n) {
      Item& i = items_[n];
      const double end = i.start + i.length;
      if (!((inclusive ? from <= end : from < end) && i.start <= to)) continue;
      if (i.tween)
        i.tween->MoveTo(std::clamp(to - i.start, 0.0, i.length), true, mode);
      else if (mode == Mode::Play && i.callback)
        i.callback();
      if (killed()) return;
    }
  } else {
    for (size_t n = items_.size(); n-- > 0;) {
      Item& i = items_[n];
      const double end = i.start + i.length;
      if (!((inclusive ? i.start <= from : i.start < from) && to <= end)) continue;
      if (i.tween)
        i.tween->MoveTo(std::clamp(to - i.start, 0.0, i.length), false, mode);
      else if (mode == Mode::Play && i.callback)
        i.callback();
      if (killed()) return;
    }
  }
}

// Returns false while still inside the delay; Apply then keeps startInclusive_ set, so items at
// time 0 are not missed once the delay is over.
bool SequenceCore::SweepLoop(int loop, double from, double to, bool forward, bool inclusive, Mode mode) {
  // Inside the per-loop delay nothing plays yet.
  if (delay > 0.0f && from <= delay && to <= delay) return false;
  const bool reversed = loopType == LoopType::Yoyo && (loop & 1);
  Sweep(LocalTime(loop, from), LocalTime(loop, to), forward != reversed, inclusive, mode);
  return true;
}

// Order matters when children share a target: going to the start runs backwards so the earliest
// item writes last, and going to the end lets the latest win.
void SequenceCore::ResetChildren(bool toEnd) {
  if (toEnd) {
    for (Item& i : items_)
      if (i.tween) i.tween->MoveTo(i.length, true, Mode::Silent);
  } else {
    for (size_t n = items_.size(); n-- > 0;)
      if (items_[n].tween) items_[n].tween->MoveTo(0.0, false, Mode::Silent);
  }
}

void SequenceCore::Apply(double from, double to, bool forward, Mode mode) {
  const double length = loopDuration();
  if (length <= 0.0) {
    // Everything sits at time 0: each play reaches every item once.
    const int plays = forward && !infinite() ? std::max(loops, 1) : 1;
    for (int p = 0; p < plays && !killed(); ++p) {
      if (p > 0) ResetChildren(false);
      Sweep(0.0, 0.0, forward, true, mode);
    }
    startInclusive_ = false;
    return;
  }
  // With length 2 and restarting loops, a forward move from 1 to 5 is swept as 1 to 2, 0 to 2 and
  // 0 to 1.
  int first = 0, last = 0;
  double pFirst = 0.0, pLast = 0.0;
  Locate(from, forward, first, pFirst);
  Locate(to, forward, last, pLast);
  const bool yoyo = loopType == LoopType::Yoyo;
  if (forward) {
    for (int k = first; k <= last && !killed(); ++k) {
      const bool entering = k != first;
      if (entering) {
        // A move that starts on the boundary counted it when it landed there.
        if (k * length > from + kOnBoundary) FireStepInLine(mode);
        if (killed()) return;
        // A restarting loop begins again from the start state of every child.
        if (!yoyo) ResetChildren(false);
      }
      const double a = entering ? 0.0 : pFirst;
      const double b = k == last ? pLast : length;
      // A restarted loop must play items at time 0 again; a Yoyo turn must not repeat those at the
      // turning point, which the previous loop already reached.
      const bool inclusive = entering ? !yoyo : startInclusive_;
      if (SweepLoop(k, a, b, true, inclusive, mode) || entering) startInclusive_ = false;
    }
  } else {
    for (int k = first; k >= last && !killed(); --k) {
      const bool entering = k != first;
      if (entering) {
        if ((k + 1) * length < from - kOnBoundary) FireStepInLine(mode);
        if (killed()) return;
        // Going back, a loop is entered at its end, so a restarting loop first puts its children
        // in their end state.
        if (!yoyo) ResetChildren(true);
      }
      const double a = entering ? length : pFirst;
      const double b = k == last ? pLast : 0.0;
      SweepLoop(k, a, b, false, entering && !yoyo, mode);
    }
  }
}

}  // namespace Engine
