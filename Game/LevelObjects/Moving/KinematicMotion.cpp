/*
 * Builds the tweens that drive a kinematic body: one callback reads its position or rotation,
 * another writes it back through MovePosition or MoveRotation. The callbacks hold a raw pointer,
 * so `body` must be non-null and outlive the tween.
 */
#include "Game/LevelObjects/Moving/KinematicMotion.h"

#include "Engine/Tween/Tweens.h"

namespace Game {

float KinematicMotion::Duration(float distance, float speed) { return speed > 0.0f ? distance / speed : 0.0f; }

Engine::TweenHandle KinematicMotion::MoveTo(Engine::Rigidbody2D* body, Engine::Vector2 end, float duration) {
  return Engine::Tweens::KinematicMove([body] { return body->position(); }, [body](Engine::Vector2 p) { body->MovePosition(p); },
                                       end, duration)
      .SetTarget(body);
}

Engine::TweenHandle KinematicMotion::RotateTo(Engine::Rigidbody2D* body, float degrees, float duration) {
  return Engine::Tweens::KinematicRotate([body] { return body->rotation(); }, [body](float a) { body->MoveRotation(a); },
                                         degrees, duration)
      .SetTarget(body);
}

Engine::Sequence KinematicMotion::MoveAndBack(Engine::Rigidbody2D* body, Engine::Vector2 end, float speed, float pause,
                                              bool withPause, int loops) {
  float duration = Duration(Engine::Vector2::Distance(body->position(), end), speed);
  Engine::Sequence sequence = Engine::Tweens::NewSequence();
  sequence.Append(MoveTo(body, end, duration).SetEase(Engine::Ease::Linear));
  // The pause ends the outward play, and Yoyo runs it again at the start of the way back, so the
  // rest at the far end is twice `pause`: 1 second gives 2.
  if (withPause) sequence.AppendInterval(pause);
  return sequence.SetLoops(loops, Engine::LoopType::Yoyo).SetUpdate(Engine::UpdateType::Fixed).SetTarget(body);
}

}  // namespace Game
