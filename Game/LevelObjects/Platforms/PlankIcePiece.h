#pragma once
// One fragment of a broken ice plank: hidden and out of the simulation until
// the break, then thrown with a random spin and drift, faded out after a
// moment, and switched off.
#include "Engine/Core/Ref.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/TweenHandle.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class PlankIcePiece : public PFramework::Runtime::MonoCached {
 public:
  static constexpr float s_delay = 0.8f;                 // seconds of flight before the fade
  static constexpr float s_fadeDuration = 0.5f;          // seconds
  static constexpr float s_angularVelocityRange = 50.0f;  // degrees per second
  static constexpr float s_velocityRange = 2.0f;         // units per second

  void Active();
  void Tween_FadeOut();

  void Awake() override;
  void OnDestroy() override { _tween.Kill(); }

 private:
  Engine::Ref<Engine::Rigidbody2D> _rigidbody;
  Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
  Engine::TweenHandle _tween;
};

}  // namespace Game
