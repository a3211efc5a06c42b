#pragma once
// The tutorial's spin point: when the rider's body arrives, the tutorial
// stops the game and asks for a lean. Fires once (it switches itself off).
#include "Engine/Core/Component.h"
#include "Game/Moto/IMotoCollidable.h"

namespace Game {

class TriggerTutorialSpin : public Engine::Behaviour, public IMotoCollidable {
 public:
  void OnTriggerEnter(Moto* moto) override;
};

}  // namespace Game
