/*
 * Passes a boost on to the MotoEngine beside it; without one the boost is dropped.
 */
#include "Game/Moto/Moto.h"

#include "Game/Moto/MotoEngine.h"

namespace Game {

void Moto::Awake() { _engine = GetComponent<MotoEngine>(); }

void Moto::BoostPower(float power, float duration) {
  if (_engine) _engine->BoostPower(power, duration);
}

}  // namespace Game
