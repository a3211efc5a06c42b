/*
 * MotoEngine calls AddWeight or BackToNormal each step; FixedUpdate then bounds the weight and
 * splits it over two animator layers.
 */
#include "Game/Moto/MotoCharacterSimulator.h"

#include <algorithm>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Time.h"

namespace Game {

void MotoCharacterSimulator::Fields(Engine::FieldVisitor& v) {
  v("_backToNormalSpeed", _backToNormalSpeed);
  v("_speed", _speed);
}

void MotoCharacterSimulator::Awake() { _animator = GetComponent<Engine::Animator>(); }

void MotoCharacterSimulator::AddWeight(float weight, bool rotate) {
  // At the default speed, a weight of -1 moves the value by -0.08 in a 0.02 s step. Without a lean
  // button, throttle alone stops at -0.5.
  float w = _weightValue + _speed * weight * Engine::Time::deltaTime();
  if (!rotate) w = std::clamp(w, -0.5f, 1.0f);
  _weightValue = w;
}

void MotoCharacterSimulator::BackToNormal() {
  // Covers a tenth of the remaining way per 0.02 s step by default; the clamp prevents overshoot.
  _weightValue += (0.0f - _weightValue) * Engine::Mathf::Clamp01(_backToNormalSpeed * Engine::Time::deltaTime());
}

void MotoCharacterSimulator::FixedUpdate() {
  float w = _weightValue < -1.0f ? -1.0f : std::min(_weightValue, 1.0f);
  _weightValue = w;
  if (!_animator) return;
  _animator->SetLayerWeight(kLayerLeanBack, w < 0.0f ? -w : 0.0f);
  _animator->SetLayerWeight(kLayerLeanForward, w > 0.0f ? w : 0.0f);
}

}  // namespace Game
