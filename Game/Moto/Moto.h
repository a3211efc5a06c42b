#pragma once
// The bike as level objects see it: the rocket pickup boosts it through here.
#include "Engine/Core/Ref.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class MotoEngine;

class Moto : public PFramework::Runtime::MonoCached {
 public:
  void BoostPower(float power, float duration);

  void Awake() override;

 private:
  Engine::Ref<MotoEngine> _engine;
};

}  // namespace Game
