#pragma once
// A timeline of tweens and callbacks. Items are placed by Append / Join /
// Insert / Prepend and sorted by start time at the first advance; the
// playhead visits them in that order (reversed while it moves backwards)
// and moves each one it passes over.
#include <vector>

#include "Engine/Tween/TweenCore.h"
#include "Engine/Tween/TweenFunction.h"
#include "Engine/Tween/TweenPool.h"

namespace Engine {

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() : TweenCore(true) { ease = Ease::Linear; }

  // False (and nothing changes) once the layout is fixed or `child` cannot join.
  bool Append(TweenCore* child);
  bool Join(TweenCore* child);
  bool Insert(float at, TweenCore* child);
  bool Prepend(TweenCore* child);
  bool AppendInterval(float seconds);
  bool PrependInterval(float seconds);
  bool AppendCallback(TweenCallback callback);
  bool InsertCallback(float at, TweenCallback callback);
  bool JoinCallback(TweenCallback callback);

  struct Item {
    double start = 0.0;
    double length = 0.0;
    TweenCore* tween = nullptr;  // null for a callback
    TweenCallback callback;
  };
  using Items = std::vector<Item, TweenAllocator<Item>>;
  const Items& items() const { return items_; }
  // Children, for the manager to kill with the sequence.
  template <class F>
  void ForEachChild(F&& f) const {
    for (const Item& i : items_)
      if (i.tween) f(i.tween);
  }

 protected:
  void Capture() override;
  void Apply(double from, double to, bool forward, Mode mode) override;

 private:
  bool CanChange() const { return !hasAdvanced(); }
  bool CanAdopt(TweenCore* child) const;
  void Place(double at, TweenCore* child);
  void Shift(double by);
  double LocalTime(int loop, double position) const;
  bool SweepLoop(int loop, double from, double to, bool forward, bool inclusive, Mode mode);
  void Sweep(double from, double to, bool forward, bool inclusive, Mode mode);
  void ResetChildren(bool toEnd);

  Items items_;
  double lastStart_ = 0.0;  // where the next Join goes
};

}  // namespace Engine
