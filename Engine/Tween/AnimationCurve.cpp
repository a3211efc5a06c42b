/*
 * Turns authored keys into a curve and answers its value at a given time. The constructor and
 * AddKey both leave keys_ sorted by time, and Evaluate needs that for its binary search. The codec
 * reads through the sorting constructor, so keys may be authored out of order.
 */
#include "Engine/Tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  // Stable, so keys sharing a time keep their authored order; between the ends, the last of them
  // begins the next segment, which makes a jump.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Giving both inner tangents the chord's slope makes the segment a straight line; (0, 0) to (2,
  // 6) gives 3. Equal times would divide by zero, so they get 0.
  float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
  return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(Keyframe key) {
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  keys_.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  float span = b.time - a.time;
  if (span <= 0.0f) return b.value;
  // A tangent of infinity is a step: hold the left value.
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float u = (time - a.time) / span;
  float u2 = u * u, u3 = u2 * u;
  float h00 = 2 * u3 - 3 * u2 + 1, h10 = u3 - 2 * u2 + u, h01 = -2 * u3 + 3 * u2, h11 = u3 - u2;
  // Tangents are value per unit of time, hence the span factor. Keys [0, 0, 0, 2] and [1, 1, 0, 0]
  // at 0.5 give 0.125 * 2 + 0.5 * 1 = 0.75.
  return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

void FieldCodec<AnimationCurve>::Read(const Json& j, AnimationCurve& v, FieldVisitor&) {
  detail::Expect(j.is_array(), j, "a list of keys [time, value(, inTangent, outTangent)]");
  std::vector<Keyframe> keys;
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& k = j[i];
    if (!k.is_array() || (k.size() != 2 && k.size() != 4))
      throw LoadError("key " + std::to_string(i) + ": expected [time, value] or [time, value, inTangent, outTangent], found " + k.dump());
    float n[4] = {0, 0, 0, 0};
    for (size_t c = 0; c < k.size(); ++c) {
      if (!k[c].is_number()) throw LoadError("key " + std::to_string(i) + ": expected numbers, found " + k.dump());
      n[c] = k[c].get<float>();
    }
    if (!std::isfinite(n[0]) || !std::isfinite(n[1]))
      throw LoadError("key " + std::to_string(i) + ": time and value must be finite, found " + k.dump());
    keys.push_back({n[0], n[1], n[2], n[3]});
  }
  // Assigned only once every key has passed, so a LoadError leaves v as it was.
  v = AnimationCurve(std::move(keys));
}

void FieldCodec<AnimationCurve>::Write(Json& j, const AnimationCurve& v, FieldVisitor&) {
  j = Json::array();
  for (const Keyframe& k : v.keys()) j.push_back(Json::array({k.time, k.value, k.inTangent, k.outTangent}));
}

}  // namespace Engine
