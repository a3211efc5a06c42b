/*
 * Resolves the two handles lazily and independently, so asking for one does not look up the other.
 */
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace PFramework::Runtime {

Engine::Transform* MonoCached::TransformCached() {
  if (!_transform) _transform = transform();
  return _transform.get();
}

Engine::GameObject* MonoCached::GameObjectCached() {
  if (!_gameObject) _gameObject = gameObject();
  return _gameObject.get();
}

}  // namespace PFramework::Runtime
