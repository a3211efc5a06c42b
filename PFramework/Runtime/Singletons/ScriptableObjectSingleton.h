#pragma once
// A catalogue asset reached as a singleton: the first registry entry of type T
// (or a subclass), cached once found. Empty while the registry has none.
//
//   class GameFactory : public ScriptableObjectSingleton<GameFactory> { ... };
//   GameFactory::Instance()->...;
#include "Engine/Assets/ScriptableObject.h"
#include "Engine/Core/Ref.h"
#include "PFramework/Runtime/Singletons/ScriptableObjectManager.h"

namespace PFramework::Runtime {

template <class T>
class ScriptableObjectSingleton : public Engine::ScriptableObject {
 public:
  static T* Instance() {
    if (!_instance) {
      ScriptableObjectManager* manager = ScriptableObjectManager::Instance();
      if (!manager) return nullptr;  // quitting
      for (const ScriptableObjectManager::Entry& entry : manager->ScriptableObjects())
        if (T* match = dynamic_cast<T*>(entry.get())) {
          _instance = match;
          break;
        }
    }
    return _instance.get();
  }

 protected:
  ScriptableObjectSingleton() = default;

 private:
  // A handle, so a cleared asset database leaves it empty rather than dangling.
  static inline Engine::Ref<T> _instance;
};

}  // namespace PFramework::Runtime
