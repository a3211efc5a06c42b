// Tweens::Value and the shortcuts on engine types (declared in Tweens.h).
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tweens.h"

namespace Engine {

// No getter is passed, so the tween holds the number itself, starting at `from`. `onValue` may be
// empty.
TweenHandle Tweens::Value(float from, float to, float duration, TweenFunction<void(float)> onValue) {
  return Adopt(std::make_unique<ValueTween<float>>(from, std::move(onValue), to, duration));
}

namespace {
// Reads and writes through a weak handle: a transform destroyed in the
// middle of a pass is skipped, the pass then kills the tween.
template <class T, class Get, class Set>
TweenHandle OnTransform(Transform* transform, Get get, Set set, T end, float duration) {
  // The lambdas outlive this call, so they keep a weak reference instead of the raw pointer.
  Ref<Transform> ref(transform);
  // The target lets Tweens::Update kill the tween once the transform is gone, and lets
  // Tweens::Kill find it by object.
  return Tweens::To([ref, get] { return ref ? get(*ref) : T{}; },
                    [ref, set](T v) {
                      // Update checks the target only before a tick, so the transform can still
                      // vanish between that check and this write.
                      if (Transform* t = ref.get()) set(*t, v);
                    },
                    end, duration)
      .SetTarget(transform);
}
}  // namespace

TweenHandle Tweens::Move(Transform* transform, Vector3 end, float duration) {
  return OnTransform<Vector3>(
      transform, [](Transform& t) { return t.position(); }, [](Transform& t, Vector3 v) { t.set_position(v); }, end,
      duration);
}

TweenHandle Tweens::LocalMove(Transform* transform, Vector3 end, float duration) {
  return OnTransform<Vector3>(
      transform, [](Transform& t) { return t.localPosition(); },
      [](Transform& t, Vector3 v) { t.set_localPosition(v); }, end, duration);
}

TweenHandle Tweens::Rotate(Transform* transform, float zDegrees, float duration) {
  // Each write sets x and y to zero, so any tilt about those axes is lost.
  TweenHandle h = OnTransform<float>(
      transform, [](Transform& t) { return t.eulerAngles().z; },
      [](Transform& t, float z) { t.set_eulerAngles({0.0f, 0.0f, z}); }, zDegrees, duration);
  // When the tween captures its start, the end becomes start plus the signed shortest difference.
  // From 350 to 10 the difference is 20, so it runs 350 to 370 instead of 340 degrees backwards.
  // The setter can therefore receive angles outside 0 to 360.
  h.ApplyShortestAngle();
  return h;
}

TweenHandle Tweens::LocalRotate(Transform* transform, float zDegrees, float duration) {
  TweenHandle h = OnTransform<float>(
      transform, [](Transform& t) { return t.localEulerAngles().z; },
      [](Transform& t, float z) { t.set_localEulerAngles({0.0f, 0.0f, z}); }, zDegrees, duration);
  // Must be set before the start is captured, since the end is adjusted only then.
  h.ApplyShortestAngle();
  return h;
}

TweenHandle Tweens::Scale(Transform* transform, Vector3 end, float duration) {
  return OnTransform<Vector3>(
      transform, [](Transform& t) { return t.localScale(); }, [](Transform& t, Vector3 v) { t.set_localScale(v); },
      end, duration);
}

// Scales z along with x and y; use the Vector3 form to leave z alone.
TweenHandle Tweens::Scale(Transform* transform, float end, float duration) {
  return Scale(transform, Vector3{end, end, end}, duration);
}

// Sets no target, so the tween outlives whatever the accessors reach unless the caller sets one.
TweenHandle Tweens::Colour(TweenFunction<Color()> get, TweenFunction<void(Color)> set, Color end, float duration) {
  return To(std::move(get), std::move(set), end, duration);
}

TweenHandle Tweens::KinematicMove(TweenFunction<Vector2()> position, TweenFunction<void(Vector2)> movePosition,
                                  Vector2 end, float duration) {
  // Fixed makes the tween advance by the physics step's time, not the frame's, and like Colour it
  // has no target.
  return To(std::move(position), std::move(movePosition), end, duration).SetUpdate(UpdateType::Fixed);
}

TweenHandle Tweens::KinematicRotate(TweenFunction<float()> angle, TweenFunction<void(float)> moveRotation,
                                    float endDegrees, float duration) {
  TweenHandle h = To(std::move(angle), std::move(moveRotation), endDegrees, duration).SetUpdate(UpdateType::Fixed);
  h.ApplyShortestAngle();
  return h;
}

}  // namespace Engine
