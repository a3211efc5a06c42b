#pragma once
// A pool of copies of a template; idle copies are inactive scene objects.
#include "Engine/Assets/Instantiate.h"
#include "PFramework/Runtime/Pools/ObjectPool.h"

namespace PFramework::Runtime {

class PrefabPool : public ObjectPool<Engine::GameObject*> {
 public:
  explicit PrefabPool(const Engine::Template* prefabLink, int defaultCapacity = 10)
      : ObjectPool([prefabLink] { return Engine::Instantiate(*prefabLink); },
                   [](Engine::GameObject* go) { go->SetActive(true); },
                   [](Engine::GameObject* go) { go->SetActive(false); }, false, true, defaultCapacity, 10000) {}
};

}  // namespace PFramework::Runtime
