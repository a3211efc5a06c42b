#include "PFramework/Runtime/Sequences/AutoDestructObject.h"

#include "Engine/Tween/Tweens.h"

namespace PFramework::Runtime {

void AutoDestructObject::OnEnable() {
  // One delayed call per object, replayed each time a pool hands it out, so
  // a reused effect schedules its removal without allocating.
  if (!_tween || _tweenDelay != _delay) {
    _tween.Kill();
    _tween = Engine::Tweens::DelayedCall(_delay, [this] { Destruct(); }, true).SetAutoKill(false);
    _tweenDelay = _delay;
  }
  _tween.Restart();
}

void AutoDestructObject::Destruct() {
  _onDestruct.Invoke();
  if (_deactiveOnly)
    gameObject()->SetActive(false);
  else
    Engine::Object::Destroy(gameObject());
}

}  // namespace PFramework::Runtime
