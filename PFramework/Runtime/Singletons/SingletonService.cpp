/*
 * Creates the shared root lazily and keeps it in a handle that is tested on each call.
 */
#include "PFramework/Runtime/Singletons/SingletonService.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"

namespace PFramework::Runtime {

namespace {
Engine::Ref<Engine::Transform> s_ServicesObjectTransform;
}

Engine::Transform* SingletonService::Parent() {
  if (!s_ServicesObjectTransform) {
    Engine::GameObject* root = Engine::GameObject::Create("Singletons");
    // The root itself must persist, since the singletons are parented beneath it.
    Engine::SceneManager::DontDestroyOnLoad(root);
    s_ServicesObjectTransform = root->transform();
  }
  return s_ServicesObjectTransform.get();
}

}  // namespace PFramework::Runtime
