#pragma once
// An ice plank that shatters `_delay` seconds (game time) after a wheel first
// touches it: the intact plank goes and its fragments fly apart. Breaks once.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Tween/TweenHandle.h"
#include "Game/LevelObjects/Platforms/PlankIcePiece.h"
#include "Game/Moto/IMotoWheelCollidable.h"

namespace Game {

class PlankIce : public Engine::Behaviour, public IMotoWheelCollidable {
 public:
  void OnTriggerEnter(MotoWheel* wheel) override;

  void Fields(Engine::FieldVisitor& v) override;
  void OnDestroy() override { _tween.Kill(); }

  bool Collided() const { return _collided; }

 private:
  void Break();

  Engine::Ref<Engine::GameObject> _piece0;
  std::vector<Engine::Ref<PlankIcePiece>> _pieces;
  float _delay = 0.0f;
  Engine::TweenHandle _tween;
  bool _collided = false;
};

}  // namespace Game
