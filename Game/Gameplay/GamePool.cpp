/*
 * Keeps one pool per template, made on first use. Get and Warm both take an item from that pool
 * and tell it where it belongs, and deactivating the item sends it back.
 */
#include "Game/Gameplay/GamePool.h"

#include <vector>

#include "Engine/Core/GameObject.h"
#include "PFramework/Runtime/Extensions/TypeName.h"

namespace Game {

void GamePool::InitRuntime() {
  if (HasInstance()) return;
  Engine::GameObject::Create(PFramework::Runtime::FullTypeName<GamePool>())->AddComponent<GamePool>();
}

ObjectAutoPool::Pool& GamePool::PoolOf(const Engine::Template* prefab) {
  // The lookup inserts an empty entry for a new template, which the next line fills.
  auto& pool = _pool[prefab];
  if (!pool) pool = std::make_unique<ObjectAutoPool::Pool>(prefab, kDefaultCapacity);
  return *pool;
}

Engine::GameObject* GamePool::Get(const Engine::Template* prefab) {
  GamePool* self = Instance();
  if (!self || !prefab) return nullptr;
  ObjectAutoPool::Pool& pool = self->PoolOf(prefab);
  ObjectAutoPool* item = pool.Get();
  item->Construct(&pool, self);
  return item->GameObjectCached();
}

void GamePool::Warm(const Engine::Template* prefab, int count) {
  GamePool* self = Instance();
  if (!self || !prefab) return;
  ObjectAutoPool::Pool& pool = self->PoolOf(prefab);
  // Items are held active until the target is met; returned one by one, the same item could come
  // out again and the total would not grow.
  std::vector<ObjectAutoPool*> made;
  while (pool.CountAll() < count) {
    ObjectAutoPool* item = pool.Get();
    item->Construct(&pool, self);
    made.push_back(item);
  }
  for (ObjectAutoPool* item : made) item->GameObjectCached()->SetActive(false);  // back into the pool
}

int GamePool::CountAll(const Engine::Template* prefab) const {
  // Uses find, so asking about an unknown template doesn't create a pool.
  auto it = _pool.find(prefab);
  return it == _pool.end() ? 0 : it->second->CountAll();
}

}  // namespace Game
