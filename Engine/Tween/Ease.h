#pragma once
// Easing functions: x runs 0..1 over one loop and the result scales the change.
// Every ease gives exactly 0 at 0 and 1 at 1; Back, Elastic overshoot between.
#include <string_view>

#include "Engine/Core/FieldVisitor.h"

namespace Engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  Curve,  // an authored AnimationCurve (set with SetEase(curve))
};

float Evaluate(Ease ease, float x);

// The ease's name as authored ("OutBack"); empty for an unknown value.
std::string_view EaseName(Ease ease);
// False when `name` is not an ease.
bool ParseEase(std::string_view name, Ease& ease);

// Authored as the ease's name ("OutBack") or its number.
template <>
struct FieldCodec<Ease> {
  static void Read(const Json& j, Ease& v, FieldVisitor&);
  static void Write(Json& j, const Ease& v, FieldVisitor&) { j = std::string(EaseName(v)); }
};

}  // namespace Engine
