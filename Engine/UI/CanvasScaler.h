#pragma once
// How a root canvas scales with the screen: a constant factor, or the ratio
// of the screen to a reference resolution, blending (in log space, so halving
// one side and doubling the other cancel) between matching the width (0) and
// matching the height (1).
#include "Engine/Core/Component.h"
#include "Engine/Core/Vector2.h"

namespace Engine::UI {

class CanvasScaler final : public Behaviour {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

  ScaleMode uiScaleMode() const { return uiScaleMode_; }
  void set_uiScaleMode(ScaleMode m) { uiScaleMode_ = m; }
  Vector2 referenceResolution() const { return referenceResolution_; }
  void set_referenceResolution(Vector2 v) { referenceResolution_ = v; }
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void set_matchWidthOrHeight(float v) { matchWidthOrHeight_ = v; }
  float scaleFactor() const { return scaleFactor_; }
  void set_scaleFactor(float v) { scaleFactor_ = v; }

  // The factor for a screen of `screen` pixels (never zero or negative).
  float FactorFor(Vector2 screen) const;

  void Fields(FieldVisitor& v) override;

 private:
  ScaleMode uiScaleMode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution_{1920, 1080};
  float matchWidthOrHeight_ = 0.0f;
  float scaleFactor_ = 1.0f;
};

}  // namespace Engine::UI
