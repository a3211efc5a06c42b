/*
 * Computes the canvas scale from the screen size on demand and stores no result.
 */
#include "Engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/FieldVisitor.h"

namespace Engine::UI {

float CanvasScaler::FactorFor(Vector2 screen) const {
  constexpr float kSmallest = 1e-4f;  // a zero-sized window must not collapse the canvas to nothing
  if (uiScaleMode_ == ScaleMode::ConstantPixelSize) return std::max(scaleFactor_, kSmallest);
  // Keeps zero and negative sizes out of the divisions and logarithms below.
  if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
  float match = std::clamp(matchWidthOrHeight_, 0.0f, 1.0f);
  float logW = std::log2(screen.x / referenceResolution_.x);
  float logH = std::log2(screen.y / referenceResolution_.y);
  // With match 0.5, a 3840x1080 screen and a 1920x1080 reference, logs 1 and 0 blend to 0.5,
  // giving about 1.41.
  return std::max(std::exp2(logW + (logH - logW) * match), kSmallest);
}

void CanvasScaler::Fields(FieldVisitor& v) {
  v("uiScaleMode", uiScaleMode_);
  v("referenceResolution", referenceResolution_);
  v("matchWidthOrHeight", matchWidthOrHeight_);
  v("scaleFactor", scaleFactor_);
}

}  // namespace Engine::UI
