#include "Game/Gameplay/BackgroundMove.h"

#include "Engine/Core/FieldVisitor.h"
#include "PFramework/Runtime/Extensions/TransformExtensions.h"

namespace Game {

void BackgroundMove::Fields(Engine::FieldVisitor& v) {
  v("_children", _children);
  v("_bound", _bound);
  v("_distance", _distance);
  v("_speed", _speed);
}

void BackgroundMove::Awake() { _lastPosX = TransformCached()->position().x; }

void BackgroundMove::LateUpdate() {
  const float rootX = TransformCached()->position().x;
  TranslateBackground((rootX - _lastPosX) * _speed);
  // The middle tile decides the wrap; a background with fewer tiles only drifts.
  if (_children.size() > 1 && _children[1]) {
    const float middle = _children[1]->localPosition().x;
    if (middle < -_bound)
      TranslateBackground(_distance);
    else if (middle > _bound)
      TranslateBackground(-_distance);
  }
  _lastPosX = rootX;
}

void BackgroundMove::TranslateBackground(float x) {
  if (x == 0.0f) return;  // a camera at rest moves nothing
  for (const auto& child : _children) {
    if (child) PFramework::Runtime::TransformExtensions::TranslateX(child.get(), x);
  }
}

}  // namespace Game
