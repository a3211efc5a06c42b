#pragma once
// The authoring rules that straighten a skin's sprite parts: each part's local
// z rotation follows from the size of the sprite it shows. Sizes are compared
// exactly, as single-precision floats, against the sizes the skin art uses.
#include <optional>

namespace Game::MotoRendererRules {

float Hand(float w, float h);
float Head(float w, float h);
float Arm(float w, float h);
float Body(float w, float h);
float Thigh(float w, float h);
float Leg(float w, float h);
float SuspensionFront(float w, float h);
float SuspensionRear(float w, float h);
// Empty when the frame's rotation stays as authored.
std::optional<float> MotoBody(float w, float h);

}  // namespace Game::MotoRendererRules
