#include "Game/Gameplay/ObjectAutoPool.h"

#include "Engine/Core/SceneManager.h"
#include "Game/Gameplay/GamePool.h"

namespace Game {

void ObjectAutoPool::Construct(Pool* pool, GamePool* owner) {
  _pool = pool;
  _owner = owner;
  _inUse = true;
}

void ObjectAutoPool::Awake() { Engine::SceneManager::DontDestroyOnLoad(GameObjectCached()); }

void ObjectAutoPool::OnDisable() {
  // Once per use: the pool's own deactivation on release must not release
  // twice, and an item whose pool has gone (process teardown) is left alone.
  if (!_inUse || !_owner || !_pool) return;
  _inUse = false;
  _pool->Release(this);
}

}  // namespace Game
