#pragma once
// An authored curve: keys with in and out tangents, evaluated as cubic
// Hermite segments and held flat outside the first and last key. Tweens use
// curves as eases (bezier movers, pop-ins).
//
// Authored as a list of keys, each [time, value] or [time, value, inTangent, outTangent]:
//   "velocity": [[0, 0, 0, 2], [1, 1, 0, 0]]
#include <vector>

#include "Engine/Core/FieldVisitor.h"

namespace Engine {

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;
  bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys are kept in time order.
  explicit AnimationCurve(std::vector<Keyframe> keys);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  // 0 for a curve without keys.
  float Evaluate(float time) const;
  const std::vector<Keyframe>& keys() const { return keys_; }
  void AddKey(Keyframe key);
  bool operator==(const AnimationCurve&) const = default;

 private:
  std::vector<Keyframe> keys_;
};

template <>
struct FieldCodec<AnimationCurve> {
  static void Read(const Json& j, AnimationCurve& v, FieldVisitor&);
  static void Write(Json& j, const AnimationCurve& v, FieldVisitor&);
};

}  // namespace Engine
