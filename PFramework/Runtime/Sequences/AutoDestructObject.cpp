#include "PFramework/Runtime/Sequences/AutoDestructObject.h"

#include "Engine/Tween/Tweens.h"

namespace PFramework::Runtime {

void AutoDestructObject::OnEnable() {
  _tween.Kill();
  _tween = Engine::Tweens::DelayedCall(_delay, [this] { Destruct(); }, true);
}

void AutoDestructObject::Destruct() {
  _onDestruct.Invoke();
  if (_deactiveOnly)
    gameObject()->SetActive(false);
  else
    Engine::Object::Destroy(gameObject());
}

}  // namespace PFramework::Runtime
