/*
 * Keeps no pressed flag: the disabled collider is what holds off later touches, and a missing
 * animator or collider is simply passed over.
 */
#include "Game/LevelObjects/Moving/SwitchButton.h"

#include "Engine/Core/GameObject.h"

namespace Game {

// The name is hashed on the first call and the result kept.
int SwitchButton::ActiveState() {
  static const int s_activeState = Engine::Animator::StringToHash("RedButton");
  return s_activeState;
}

void SwitchButton::Awake() {
  _animator = GetComponent<Engine::Animator>();
  _boxCollider = GetComponent<Engine::BoxCollider2D>();
}

void SwitchButton::Press() {
  if (_boxCollider) _boxCollider->set_enabled(false);
  if (_animator) _animator->Play(ActiveState());
}

}  // namespace Game
