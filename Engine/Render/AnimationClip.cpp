/*
 * Turns clip data, read from JSON or passed in by code, into curves that can be sampled at a time.
 * Load and Create both end in Validate, which resolves property names to kinds and sorts the keys.
 * Evaluate counts on that order.
 */
#include "Engine/Render/AnimationClip.h"

#include <algorithm>

#include "Engine/Assets/AssetDatabase.h"

namespace Engine {

void ClipCurve::Fields(FieldVisitor& v) {
  v("path", path);
  v("property", property);
  v("keys", keys);
  v("step", step);
}

// Before the first key and after the last, the end values hold. With keys (0, 0), (0.5, 30), (1,
// 0), time 0.25 gives 0 + 30 * 0.25 / 0.5 = 15, or 0 when the curve steps.
float ClipCurve::Evaluate(float t) const {
  if (keys.empty()) return 0.0f;
  if (t <= keys.front().x) return keys.front().y;
  if (t >= keys.back().x) return keys.back().y;
  // Finds the first key later than t. A time exactly on an inner key therefore starts from that
  // key, and from the last one when several share the time.
  auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const Vector2& k) { return x < k.x; });
  auto lo = hi - 1;
  if (step) return lo->y;
  float span = hi->x - lo->x;
  return span > 0.0f ? lo->y + (hi->y - lo->y) * (t - lo->x) / span : hi->y;
}

bool AnimationClip::ParseProperty(const std::string& n, AnimatedProperty& out) {
  static const std::pair<const char*, AnimatedProperty> table[] = {
      {"localPosition.x", AnimatedProperty::PositionX}, {"localPosition.y", AnimatedProperty::PositionY},
      {"localPosition.z", AnimatedProperty::PositionZ}, {"localEulerAngles.z", AnimatedProperty::RotationZ},
      {"localScale.x", AnimatedProperty::ScaleX},       {"localScale.y", AnimatedProperty::ScaleY},
      {"color.r", AnimatedProperty::ColorR},            {"color.g", AnimatedProperty::ColorG},
      {"color.b", AnimatedProperty::ColorB},            {"color.a", AnimatedProperty::ColorA},
      {"active", AnimatedProperty::Active}};
  for (const auto& [name, kind] : table)
    if (n == name) {
      out = kind;
      return true;
    }
  return false;
}

// Must run before the curves are used: kind_ stays PositionX until it is set here.
void AnimationClip::Validate() {
  // Written as a negated comparison so that NaN is rejected too.
  if (!(length_ >= 0.0f)) throw LoadError("'length' must not be negative");
  for (size_t i = 0; i < curves_.size(); ++i) {
    ClipCurve& c = curves_[i];
    if (!ParseProperty(c.property, c.kind_))
      throw LoadError("curve " + std::to_string(i) + ": unknown property '" + c.property + "'");
    if (c.keys.empty()) throw LoadError("curve " + std::to_string(i) + ": no keys");
    // Stable, so keys with equal times keep their given order and can form a sudden jump.
    std::stable_sort(c.keys.begin(), c.keys.end(), [](const Vector2& a, const Vector2& b) { return a.x < b.x; });
  }
}

std::unique_ptr<AnimationClip> AnimationClip::Create(std::string name, float length, bool loop,
                                                     std::vector<ClipCurve> curves) {
  std::unique_ptr<AnimationClip> c(new AnimationClip());
  c->set_name(std::move(name));
  c->length_ = length;
  c->loop_ = loop;
  c->curves_ = std::move(curves);
  c->Validate();
  return c;
}

std::unique_ptr<Asset> AnimationClip::Load(const std::filesystem::path& file, const std::string& name) {
  Json json = ReadJsonFile(file);
  std::unique_ptr<AnimationClip> c(new AnimationClip());
  c->set_name(name);
  try {
    FieldVisitor v = FieldVisitor::Reading(json);
    v("length", c->length_);
    v("loop", c->loop_);
    v("curves", c->curves_);
    v.RejectUnknown();
    c->Validate();
  } catch (const LoadError& e) {
    throw LoadError(file.string() + ": " + e.what());
  }
  return c;
}

}  // namespace Engine
