#pragma once
// The movers' shared motion: tweens that steer a kinematic body through its
// own kinematic move on the physics step, so what rides on it is carried.
#include "Engine/Core/Vector2.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Tween/TweenHandle.h"

namespace Game {

struct KinematicMotion {
  // Seconds to cover `distance` at `speed`; a non-positive speed arrives at once.
  static float Duration(float distance, float speed);
  // Moves `body` to `end`, from wherever it is when the tween starts.
  static Engine::TweenHandle MoveTo(Engine::Rigidbody2D* body, Engine::Vector2 end, float duration);
  // Turns `body` to `degrees`, from its angle when the tween starts.
  static Engine::TweenHandle RotateTo(Engine::Rigidbody2D* body, float degrees, float duration);
  // Out to `end` at `speed` (linear), an optional pause of `pause` seconds,
  // then the whole played back: `loops` plays in all, negative for endless.
  static Engine::Sequence MoveAndBack(Engine::Rigidbody2D* body, Engine::Vector2 end, float speed, float pause,
                                      bool withPause, int loops);
};

}  // namespace Game
