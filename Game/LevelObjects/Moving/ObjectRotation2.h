#pragma once
// A gate that swings to its angle when the rider's body enters its trigger or
// a zone switches it on; switching it off pauses the swing, and switching it
// on again swings afresh from where it stopped.
#include "Game/LevelObjects/Moving/IObjectActivable.h"
#include "Game/LevelObjects/Moving/RotatingBody.h"

namespace Game {

class ObjectRotation2 : public RotatingBody, public IObjectActivable {
 public:
  void Play() { Swing(); }

  void Active() override { Play(); }
  void Deactive() override { _tween.Pause(); }
  void OnTriggerEnter(Moto*) override { Play(); }
};

}  // namespace Game
