#pragma once
// The rider's lean pose: a weight that throttle and lean-left push back, brake
// and lean-right push forward, and that eases back to upright with no input.
// It drives the animator's lean-back (layer 1) and lean-forward (layer 2) weights.
#include "Engine/Core/Ref.h"
#include "Engine/Render/Animator.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class MotoCharacterSimulator : public PFramework::Runtime::MonoCached {
 public:
  static constexpr int kLayerLeanBack = 1;
  static constexpr int kLayerLeanForward = 2;

  // `weight` is the step's lean sum; `rotate` whether a lean button is held
  // (then the value is not clamped here; the step update bounds it).
  void AddWeight(float weight, bool rotate);
  void BackToNormal();
  float WeightValue() const { return _weightValue; }

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void FixedUpdate() override;

 private:
  float _backToNormalSpeed = 5.0f;
  float _speed = 4.0f;
  Engine::Ref<Engine::Animator> _animator;
  float _weightValue = 0.0f;
};

}  // namespace Game
