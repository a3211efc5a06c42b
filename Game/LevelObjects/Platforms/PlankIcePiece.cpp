/*
 * Throws the fragment, waits, fades it and switches its object off. One tween handle serves the
 * wait and then the fade, so killing it stops whichever stage is running, and the callbacks never
 * outlive the piece.
 */
#include "Game/LevelObjects/Platforms/PlankIcePiece.h"

#include "Engine/Core/Random.h"
#include "Engine/Tween/Tweens.h"

namespace Game {

void PlankIcePiece::Awake() {
  _rigidbody = GetComponent<Engine::Rigidbody2D>();
  _spriteRenderer = GetComponent<Engine::SpriteRenderer>();
}

void PlankIcePiece::Active() {
  if (_rigidbody) {
    _rigidbody->set_simulated(true);
    // One random point gives both direction and speed, from rest up to 2 units per second; the
    // spin goes either way.
    _rigidbody->set_velocity(Engine::Random::insideUnitCircle() * s_velocityRange);
    _rigidbody->set_angularVelocity(Engine::Random::Range(-s_angularVelocityRange, s_angularVelocityRange));
  }
  if (_spriteRenderer) _spriteRenderer->set_enabled(true);
  _tween.Kill();
  _tween = Engine::Tweens::DelayedCall(s_delay, [this] { Tween_FadeOut(); }, false).SetUpdate(Engine::UpdateType::Fixed);
}

void PlankIcePiece::Tween_FadeOut() {
  _tween.Kill();
  Engine::SpriteRenderer* sprite = _spriteRenderer.get();
  // With no sprite there is nothing to fade, so the piece goes when the wait ends, at 0.8 s
  // instead of 1.3 s.
  if (!sprite) {
    GameObjectCached()->SetActive(false);
    return;
  }
  _tween = Engine::Tweens::Fade([sprite] { return sprite->color(); }, [sprite](Engine::Color c) { sprite->set_color(c); },
                                0.0f, s_fadeDuration)
               .SetTarget(sprite)
               .SetUpdate(Engine::UpdateType::Fixed)
               .OnComplete([this] { GameObjectCached()->SetActive(false); });
}

}  // namespace Game
