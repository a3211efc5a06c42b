#pragma once
// A gate or arm on a kinematic body that swings to `_desireAngle` at `_speed`
// degrees per second, its trigger switched off as it starts. The two rotating
// components differ only in what starts and stops the swing.
#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Tween/TweenHandle.h"
#include "Game/Moto/IMotoCollidable.h"

namespace Game {

class RotatingBody : public Engine::Behaviour, public IMotoCollidable {
 public:
  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnDestroy() override { _tween.Kill(); }

 protected:
  // Switches the trigger off and swings from the current angle.
  void Swing();

  Engine::Ref<Engine::Collider2D> _collider;
  Engine::TweenHandle _tween;

 private:
  float _desireAngle = 0.0f;
  float _speed = 0.0f;
  Engine::Ref<Engine::Rigidbody2D> _rigidbody;
};

}  // namespace Game
