#pragma once
// A floor button: the first touch of the rider's body or a wheel switches it
// off as a trigger and plays its "RedButton" state; what the press does is
// authored in that animation.
#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Render/Animator.h"
#include "Game/Moto/IMotoCollidable.h"
#include "Game/Moto/IMotoWheelCollidable.h"

namespace Game {

class SwitchButton : public Engine::Behaviour, public IMotoCollidable, public IMotoWheelCollidable {
 public:
  static int ActiveState();

  void OnTriggerEnter(Moto*) override { Press(); }
  void OnTriggerEnter(MotoWheel*) override { Press(); }

  void Awake() override;

 private:
  void Press();

  Engine::Ref<Engine::Animator> _animator;
  Engine::Ref<Engine::BoxCollider2D> _boxCollider;
};

}  // namespace Game
