#include "Game/Gameplay/GamePool.h"

#include "Engine/Core/GameObject.h"
#include "PFramework/Runtime/Extensions/TypeName.h"

namespace Game {

void GamePool::InitRuntime() {
  if (HasInstance()) return;
  Engine::GameObject::Create(PFramework::Runtime::FullTypeName<GamePool>())->AddComponent<GamePool>();
}

Engine::GameObject* GamePool::Get(const Engine::Template* prefab) {
  GamePool* self = Instance();
  if (!self || !prefab) return nullptr;
  auto& pool = self->_pool[prefab];
  if (!pool) pool = std::make_unique<ObjectAutoPool::Pool>(prefab, kDefaultCapacity);
  ObjectAutoPool* item = pool->Get();
  item->Construct(pool.get(), self);
  return item->GameObjectCached();
}

int GamePool::CountAll(const Engine::Template* prefab) const {
  auto it = _pool.find(prefab);
  return it == _pool.end() ? 0 : it->second->CountAll();
}

}  // namespace Game
