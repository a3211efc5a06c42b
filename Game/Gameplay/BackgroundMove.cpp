#include "Game/Gameplay/BackgroundMove.h"

#include "Engine/Core/FieldVisitor.h"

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
  // The world move in the tiles' own parent's space, worked out once for the
  // tiles that share a parent rather than through the hierarchy per tile.
  const Engine::Transform* shared = nullptr;
  Engine::Vector3 step{x, 0.0f, 0.0f};
  for (const auto& child : _children) {
    if (!child) continue;
    const Engine::Transform* up = child->parent();
    if (up != shared || !shared) {
      shared = up;
      step = up ? InParentSpace(*up, {x, 0.0f, 0.0f}) : Engine::Vector3{x, 0.0f, 0.0f};
    }
    child->set_localPosition(child->localPosition() + step);
  }
}

Engine::Vector3 BackgroundMove::InParentSpace(const Engine::Transform& parent, Engine::Vector3 worldMove) {
  const Engine::Vector3 turned = parent.InverseTransformDirection(worldMove);
  const Engine::Vector3 scale = parent.lossyScale();
  auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {div(turned.x, scale.x), div(turned.y, scale.y), div(turned.z, scale.z)};
}

}  // namespace Game
