/*
 * Maps progress x to eased progress by closed formulas, and converts eases to and from their
 * authored form. The enumerator's number ties the parts together: it selects the formula in
 * Evaluate, indexes kNames, and is accepted by the codec in place of a name. Reordering the enum
 * therefore means reordering kNames, and changes what authored numbers select.
 */
#include "Engine/Tween/Ease.h"

#include <array>
#include <cmath>
#include <string>

#include "Engine/Core/Mathf.h"

namespace Engine {
namespace {

// At this value OutBack peaks near 1.1, around x = 0.58, before settling to 1.
constexpr float kOvershoot = 1.70158f;
constexpr float kPi = Mathf::PI;

// Four parabolas that meet at 1, with low points of 0.75, 0.9375 and 0.984375 between the touches.
// For x = 0.5 the second applies: the shifted x is about -0.0455, giving 0.0156 + 0.75 = 0.766.
float OutBounce(float x) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (x < 1.0f / d) return n * x * x;
  if (x < 2.0f / d) { x -= 1.5f / d; return n * x * x + 0.75f; }
  if (x < 2.5f / d) { x -= 2.25f / d; return n * x * x + 0.9375f; }
  x -= 2.625f / d;
  return n * x * x + 0.984375f;
}

// Sized by Curve, which must stay the last enumerator; a forgotten name would leave an empty entry
// at the end.
constexpr std::array<std::string_view, static_cast<size_t>(Ease::Curve) + 1> kNames = {
    "Linear",    "InSine",     "OutSine",     "InOutSine",    "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic",  "InQuart",      "OutQuart",  "InOutQuart", "InExpo",
    "OutExpo",   "InOutExpo",  "InCirc",      "OutCirc",      "InOutCirc", "InBack",     "OutBack",
    "InOutBack", "InElastic",  "OutElastic",  "InOutElastic", "InBounce",  "OutBounce",  "InOutBounce",
    "Curve"};

}  // namespace

float Evaluate(Ease ease, float x) {
  // The ends are forced here because some formulas miss them: InExpo at 0 would give 2^-10, about
  // 0.001.
  if (x <= 0.0f) return 0.0f;
  if (x >= 1.0f) return 1.0f;
  const float s = kOvershoot;
  switch (ease) {
    case Ease::Linear: case Ease::Curve: return x;
    case Ease::InSine: return 1.0f - std::cos(x * kPi / 2.0f);
    case Ease::OutSine: return std::sin(x * kPi / 2.0f);
    case Ease::InOutSine: return -(std::cos(kPi * x) - 1.0f) / 2.0f;
    case Ease::InQuad: return x * x;
    case Ease::OutQuad: return x * (2.0f - x);
    // The InOut form squeezes the In shape into the first half and its mirror image into the
    // second; x = 0.75 gives 1 - 0.5^2 / 2 = 0.875.
    case Ease::InOutQuad: return x < 0.5f ? 2.0f * x * x : 1.0f - std::pow(-2.0f * x + 2.0f, 2.0f) / 2.0f;
    case Ease::InCubic: return x * x * x;
    case Ease::OutCubic: return 1.0f - std::pow(1.0f - x, 3.0f);
    case Ease::InOutCubic: return x < 0.5f ? 4.0f * x * x * x : 1.0f - std::pow(-2.0f * x + 2.0f, 3.0f) / 2.0f;
    case Ease::InQuart: return x * x * x * x;
    case Ease::OutQuart: return 1.0f - std::pow(1.0f - x, 4.0f);
    case Ease::InOutQuart: return x < 0.5f ? 8.0f * x * x * x * x : 1.0f - std::pow(-2.0f * x + 2.0f, 4.0f) / 2.0f;
    case Ease::InExpo: return std::pow(2.0f, 10.0f * x - 10.0f);
    case Ease::OutExpo: return 1.0f - std::pow(2.0f, -10.0f * x);
    case Ease::InOutExpo:
      return x < 0.5f ? std::pow(2.0f, 20.0f * x - 10.0f) / 2.0f : (2.0f - std::pow(2.0f, -20.0f * x + 10.0f)) / 2.0f;
    case Ease::InCirc: return 1.0f - std::sqrt(1.0f - x * x);
    case Ease::OutCirc: return std::sqrt(1.0f - (x - 1.0f) * (x - 1.0f));
    case Ease::InOutCirc:
      return x < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * x * x)) / 2.0f
                      : (std::sqrt(1.0f - std::pow(-2.0f * x + 2.0f, 2.0f)) + 1.0f) / 2.0f;
    case Ease::InBack: return (s + 1.0f) * x * x * x - s * x * x;
    case Ease::OutBack: {
      float u = x - 1.0f;
      return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::InOutBack: {
      // Each half is drawn at half height, so the factor is raised to keep an overshoot of about
      // 0.1.
      const float s2 = s * 1.525f;
      return x < 0.5f ? (std::pow(2.0f * x, 2.0f) * ((s2 + 1.0f) * 2.0f * x - s2)) / 2.0f
                      : (std::pow(2.0f * x - 2.0f, 2.0f) * ((s2 + 1.0f) * (x * 2.0f - 2.0f) + s2) + 2.0f) / 2.0f;
    }
    case Ease::InElastic:
      return -std::pow(2.0f, 10.0f * x - 10.0f) * std::sin((x * 10.0f - 10.75f) * (2.0f * kPi / 3.0f));
    case Ease::OutElastic:
      // The 0.75 offset starts the sine at -1, so the formula yields -1 + 1 = 0 at x = 0.
      return std::pow(2.0f, -10.0f * x) * std::sin((x * 10.0f - 0.75f) * (2.0f * kPi / 3.0f)) + 1.0f;
    case Ease::InOutElastic: {
      const float c = 2.0f * kPi / 4.5f;
      return x < 0.5f ? -(std::pow(2.0f, 20.0f * x - 10.0f) * std::sin((20.0f * x - 11.125f) * c)) / 2.0f
                      : (std::pow(2.0f, -20.0f * x + 10.0f) * std::sin((20.0f * x - 11.125f) * c)) / 2.0f + 1.0f;
    }
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - x);
    case Ease::OutBounce: return OutBounce(x);
    case Ease::InOutBounce:
      return x < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * x)) / 2.0f : (1.0f + OutBounce(2.0f * x - 1.0f)) / 2.0f;
  }
  return x;
}

std::string_view EaseName(Ease ease) {
  auto i = static_cast<size_t>(ease);
  return i < kNames.size() ? kNames[i] : std::string_view{};
}

bool ParseEase(std::string_view name, Ease& ease) {
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) {
      ease = static_cast<Ease>(i);
      return true;
    }
  return false;
}

void FieldCodec<Ease>::Read(const Json& j, Ease& v, FieldVisitor&) {
  if (j.is_string()) {
    if (!ParseEase(j.get<std::string>(), v)) throw LoadError("unknown ease " + j.dump());
    return;
  }
  // The type test comes first, so get runs only on an integer, and the range 0 to 28 is checked in
  // 64 bits before narrowing to int.
  detail::Expect(j.is_number_integer() && j.get<int64_t>() >= 0 && j.get<int64_t>() < static_cast<int64_t>(kNames.size()),
                 j, "an ease name or number");
  v = static_cast<Ease>(j.get<int>());
}

}  // namespace Engine
