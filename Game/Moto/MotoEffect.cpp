/*
 * Turns the emission of two optional effects on and off; MotoEngine decides when.
 */
#include "Game/Moto/MotoEffect.h"

#include "Engine/Core/FieldVisitor.h"

namespace Game {

void MotoEffect::Fields(Engine::FieldVisitor& v) {
  v("_trailBoost", _trailBoost);
  v("_wheelDust", _wheelDust);
}

// The trail starts silent until a boost switches it on.
void MotoEffect::Awake() { SetTrailBoost(false); }

void MotoEffect::SetTrailBoost(bool enabled) {
  if (_trailBoost) _trailBoost->set_emitting(enabled);
}

void MotoEffect::SetWheelDust(bool enabled) {
  if (_wheelDust) _wheelDust->set_emissionEnabled(enabled);
}

}  // namespace Game
