#pragma once
// A behaviour that exists once, survives scene loads and sits under the
// "Singletons" root. Found in the loaded scenes or made on first read; a
// duplicate destroys its own scene object when it wakes; after the quit
// notification it is never looked up or made again.
//
//   class AudioManager : public MonoSingleton<AudioManager> { ... };
//   AudioManager::Instance()->Play(...);
#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "PFramework/Runtime/Extensions/TypeName.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"
#include "PFramework/Runtime/Singletons/SingletonService.h"

namespace PFramework::Runtime {

template <class T>
class MonoSingleton : public MonoCached {
 public:
  // Empty while the application quits.
  static T* Instance() {
    if (Quitting()) return nullptr;
    if (s_Instance) return s_Instance.get();
    s_Instance = Engine::GameObject::FindObjectOfType<T>();
    if (!s_Instance) {
      // Adding the component runs its creation hook at once, which registers it.
      T* created = Engine::GameObject::Create(FullTypeName<T>())->template AddComponent<T>();
      s_Instance = created;
    }
    return s_Instance.get();
  }
  static bool HasInstance() { return static_cast<bool>(s_Instance); }
  static bool IsDestroyed() {
    Quitting();
    return s_IsDestroyed;
  }

  // Overrides call the base first.
  void Awake() override {
    T* instance = Instance();
    if (instance && instance != static_cast<T*>(this)) {
      Engine::Object::Destroy(gameObject());
      return;
    }
    // Under the persistent root first, so a nested object never drags its
    // old scene tree along into the persistent scene.
    TransformCached()->SetParent(SingletonService::Parent());
    Engine::SceneManager::DontDestroyOnLoad(gameObject());
  }
  void OnDestroy() override {
    if (s_Instance.get() == static_cast<T*>(this)) s_Instance.reset();
    s_IsDestroyed = true;
  }
  void OnApplicationQuit() override {
    s_Instance.reset();
    s_IsDestroyed = true;
    s_ApplicationIsQuitting = true;
  }

 protected:
  MonoSingleton() = default;

 private:
  // Once quitting, always quitting, within one run of the application. The
  // application's own flag also covers types that never had an instance, so
  // nothing is made while the scenes are torn down. A host that starts again
  // (application state reset) is a fresh run: what quit before is forgotten.
  static bool Quitting() {
    if (s_ApplicationIsQuitting && !Engine::Application::isQuitting()) {
      s_ApplicationIsQuitting = false;
      s_IsDestroyed = false;
    }
    return s_ApplicationIsQuitting || Engine::Application::isQuitting();
  }

  static inline Engine::Ref<T> s_Instance;
  static inline bool s_ApplicationIsQuitting = false;
  static inline bool s_IsDestroyed = false;
};

}  // namespace PFramework::Runtime
