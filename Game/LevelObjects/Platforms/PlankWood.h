#pragma once
// A wooden plank that collapses when the rider's body passes over it (wheels
// alone do not bring it down): its boards fall, and after `_destroyDelay`
// seconds of game time the plank and its fallen boards are removed.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Tween/TweenHandle.h"
#include "Game/Moto/IMotoCollidable.h"

namespace Game {

class PlankWood : public Engine::Behaviour, public IMotoCollidable {
 public:
  void OnTriggerEnter(Moto* moto) override;

  void Fields(Engine::FieldVisitor& v) override;
  void OnDestroy() override { _tween.Kill(); }

 private:
  std::vector<Engine::Ref<Engine::Rigidbody2D>> _rigidbodies;
  float _destroyDelay = 0.0f;
  Engine::TweenHandle _tween;
};

}  // namespace Game
