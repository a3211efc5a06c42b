#pragma once
// Making tweens, and the passes that update them. Tweens start playing when
// made and move on the next pass of their update type (frame, late, physics
// step), on game time unless told to ignore the time scale.
//
//   Tweens::To([&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 0.5f);
//   Tweens::DelayedCall(1.5f, [this] { ShowResult(); });
//   Sequence s = Tweens::NewSequence();
//   s.Append(Tweens::Scale(t, {1.15f, 1.15f, 1}, 0.2f)).SetLoops(2, LoopType::Yoyo);
#include <memory>
#include <string_view>
#include <type_traits>

#include "Engine/Tween/TweenFunction.h"
#include "Engine/Tween/TweenHandle.h"
#include "Engine/Tween/ValueTween.h"

namespace Engine {

class Object;
class SequenceCore;
class Transform;

class Tweens {
 public:
  // A tween of any value with + − and × float, from the getter's value when
  // it starts to `end` over `duration` seconds; default ease OutQuad.
  template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter&>>>
  static TweenHandle To(Getter&& getter, Setter&& setter, std::type_identity_t<T> end, float duration) {
    return Adopt(std::make_unique<ValueTween<T>>(TweenFunction<T()>(std::forward<Getter>(getter)),
                                                 TweenFunction<void(T)>(std::forward<Setter>(setter)), end, duration));
  }

  // A number from `from` to `to`, handed to `onValue` each update.
  static TweenHandle Value(float from, float to, float duration, TweenFunction<void(float)> onValue);

  // Shortcuts on transforms; each takes the transform as its target, so it
  // dies with it. Rotations turn about z the short way round.
  static TweenHandle Move(Transform* transform, Vector3 end, float duration);
  static TweenHandle LocalMove(Transform* transform, Vector3 end, float duration);
  static TweenHandle Rotate(Transform* transform, float zDegrees, float duration);
  static TweenHandle LocalRotate(Transform* transform, float zDegrees, float duration);
  static TweenHandle Scale(Transform* transform, Vector3 end, float duration);
  static TweenHandle Scale(Transform* transform, float end, float duration);

  // Colours and alpha of anything with a colour (sprites, images, canvas
  // groups through their own accessors). Fade changes alpha only.
  static TweenHandle Colour(TweenFunction<Color()> get, TweenFunction<void(Color)> set, Color end, float duration);
  // A template so that the getter and setter are kept as they are, small.
  template <class Get, class Set>
  static TweenHandle Fade(Get get, Set set, float alpha, float duration) {
    return To([get] { return get().a; }, [get, set](float a) { set(get().WithAlpha(a)); }, alpha, duration);
  }

  // Kinematic moves of rigid bodies: updated on the physics step, handing each
  // new pose to the body's own kinematic move.
  static TweenHandle KinematicMove(TweenFunction<Vector2()> position, TweenFunction<void(Vector2)> movePosition,
                                   Vector2 end, float duration);
  static TweenHandle KinematicRotate(TweenFunction<float()> angle, TweenFunction<void(float)> moveRotation,
                                     float endDegrees, float duration);

  // An empty sequence (linear ease); fill it before the next pass.
  static Sequence NewSequence();

  // Calls `callback` after `delay` seconds; on real time unless told
  // otherwise. Killing it first skips the callback.
  static TweenHandle DelayedCall(float delay, TweenCallback callback, bool ignoreTimeScale = true);

  // Each returns how many tweens it killed (or completed and killed).
  static int Kill(const Object* target, bool complete = false);
  static int KillById(std::string_view id, bool complete = false);
  static int KillAll(bool complete = false);
  // Live tweens on their own (not inside sequences).
  static int activeCount();

  // One pass over the tweens of `type`, as the player loop runs it after each
  // phase; tests drive it directly with exact times.
  static void Update(UpdateType type, float scaledDelta, float unscaledDelta);

  // Internal: the core behind a handle, or null once it was killed.
  static TweenCore* Resolve(uint32_t slot, uint32_t generation);
  static void NoteKilled(TweenCore* tween);
  // Internal: a tween went into a sequence, so it is no longer on its own.
  static void NoteAdopted();

 private:
  static TweenHandle Adopt(std::unique_ptr<TweenCore> tween);
  static void Flush();
  friend class TweenScope;
};

// Internal: while one is alive, killed tweens are kept (their OnKill waits)
// so that no tween is freed under a call that is still using it.
class TweenScope {
 public:
  TweenScope();
  ~TweenScope();
  TweenScope(const TweenScope&) = delete;
  TweenScope& operator=(const TweenScope&) = delete;
};

}  // namespace Engine
