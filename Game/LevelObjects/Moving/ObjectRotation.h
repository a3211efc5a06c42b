#pragma once
// A gate that swings to its angle when the rider's body enters its trigger.
#include "Game/LevelObjects/Moving/RotatingBody.h"

namespace Game {

class ObjectRotation : public RotatingBody {
 public:
  void OnTriggerEnter(Moto*) override { Swing(); }
};

}  // namespace Game
