#pragma once
// A pool of copies of a template, handed out as their root component of type
// T. Idle copies are inactive scene objects, owned by their scene.
#include <functional>
#include <stdexcept>
#include <typeinfo>

#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/TypeRegistry.h"
#include "PFramework/Runtime/Pools/ObjectPool.h"

namespace PFramework::Runtime {

template <class T>
class ComponentPool : public ObjectPool<T*> {
 public:
  // Activates the object on get and deactivates it on release.
  explicit ComponentPool(const Engine::Template* sourcePrefab, int defaultCapacity = 10)
      : ComponentPool(
            sourcePrefab, [](T* c) { c->gameObject()->SetActive(true); },
            [](T* c) { c->gameObject()->SetActive(false); }, defaultCapacity) {}

  ComponentPool(const Engine::Template* sourcePrefab, std::function<void(T*)> onGet,
                std::function<void(T*)> onRelease, int defaultCapacity = 10)
      : ObjectPool<T*>([sourcePrefab] { return Make(*sourcePrefab); }, std::move(onGet), std::move(onRelease), false,
                       true, defaultCapacity, 10000) {}

 private:
  // A template without the component is a data fault: say so instead of
  // handing out nothing.
  static T* Make(const Engine::Template& source) {
    Engine::GameObject* copy = Engine::Instantiate(source);
    if (T* component = copy->GetComponent<T>()) return component;
    Engine::Object::DestroyImmediate(copy);
    throw std::runtime_error("template '" + source.assetName() + "' has no " + Engine::TypeRegistry::NameOf(typeid(T)) +
                             " on its root");
  }
};

}  // namespace PFramework::Runtime
