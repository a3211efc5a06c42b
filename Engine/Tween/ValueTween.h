#pragma once
// A tween of one value through a getter and a setter. Each move sets
// start + change × ease(x) for the loop it lands in.
#include <cmath>
#include <type_traits>

#include "Engine/Core/Mathf.h"
#include "Engine/Tween/TweenCore.h"
#include "Engine/Tween/TweenFunction.h"

namespace Engine {

// Arithmetic a tweenable value needs: a + b, a − b, a × float (float,
// int, Vector2, Vector3, Color). Whole numbers round to the nearest.
template <class T>
struct TweenValue {
  static T Lerp(const T& base, const T& change, float t) {
    if constexpr (std::is_integral_v<T>)
      return base + static_cast<T>(std::lround(static_cast<double>(change) * t));
    else
      return base + change * t;
  }
};

template <class T>
class ValueTween final : public TweenCore {
 public:
  ValueTween(TweenFunction<T()> getter, TweenFunction<void(T)> setter, T end, float seconds)
      : TweenCore(false), get_(std::move(getter)), set_(std::move(setter)), end_(end) {
    duration = seconds > 0.0f ? seconds : 0.0f;
  }
  // A value the tween holds itself, from `from`: each new value goes to
  // `onValue` (which may be empty).
  ValueTween(T from, TweenFunction<void(T)> onValue, T end, float seconds)
      : ValueTween(nullptr, std::move(onValue), end, seconds) {
    held_ = from;
  }

  // Turns the tween around: starts at `from` (applied now) and ends at the value it has now.
  void MakeFrom(bool fromIsRelative) override {
    if (hasAdvanced()) return;
    T now = Read();
    start_ = fromIsRelative ? now + end_ : end_;
    end_ = now;
    fromSet_ = true;
    relative = false;
    Write(start_);
  }

  // Angles in degrees: turn the short way round (a float tween only).
  void SetShortestAngle(bool on) override { shortestAngle_ = on; }

  T startValue() const { return start_; }
  T endValue() const { return end_; }

 protected:
  void Capture() override {
    if (!fromSet_) {
      start_ = Read();
      if (relative) end_ = start_ + end_;
    }
    if constexpr (std::is_same_v<T, float>)
      if (shortestAngle_) end_ = start_ + Mathf::DeltaAngle(start_, end_);
  }

  void Apply(double, double to, bool forward, Mode) override {
    int loop = 0;
    double position = 0.0;
    Locate(to, forward, loop, position);
    float x = duration > 0.0f ? static_cast<float>(position / duration) : 1.0f;
    if (duration <= 0.0f && !forward) x = 0.0f;
    if (loopType == LoopType::Yoyo && (loop & 1)) x = 1.0f - x;  // the odd loops run time backwards
    T change = end_ - start_;
    T base = start_;
    if (loopType == LoopType::Incremental) base = start_ + change * loop;
    Write(TweenValue<T>::Lerp(base, change, Eased(x)));
  }

 private:
  T Read() const { return get_ ? get_() : held_; }
  void Write(T v) {
    if (!get_) held_ = v;
    if (set_) set_(v);
  }

  TweenFunction<T()> get_;
  TweenFunction<void(T)> set_;
  T held_{};
  T start_{};
  T end_{};
  bool fromSet_ = false;
  bool shortestAngle_ = false;
};

}  // namespace Engine
