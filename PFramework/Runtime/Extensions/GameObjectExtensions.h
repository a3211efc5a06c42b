#pragma once
// Copies of object templates in the standard placements, and whole-subtree
// operations on scene objects.
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/GameObject.h"

namespace PFramework::Runtime {

struct GameObjectExtensions {
  // At the template's own position and rotation.
  static Engine::GameObject* Create(const Engine::Template& gameObject);
  // Under `parent`, the template's placement taken as local.
  static Engine::GameObject* Create(const Engine::Template& gameObject, Engine::Transform* parent);
  // Under `parent`, keeping the template's world placement when
  // `worldPositionStays`, else its local layout.
  static Engine::GameObject* Create(const Engine::Template& gameObject, Engine::Transform* parent,
                                    bool worldPositionStays);
  static Engine::GameObject* Create(const Engine::Template& gameObject, Engine::Vector3 position,
                                    Engine::Quaternion rotation = Engine::Quaternion::identity());
  // At the target's position plus the template's, with the target's Euler
  // angles plus the template's; without a target, where the template stands.
  static Engine::GameObject* CreateRelative(const Engine::Template& gameObject, Engine::Transform* target = nullptr);
  // At `position` plus the template's position, with the template's angles.
  static Engine::GameObject* CreateRelative(const Engine::Template& gameObject, Engine::Vector3 position);
  // Under `parent`, with the template's position and scale as local values.
  static Engine::GameObject* CreateRelativeLocal(const Engine::Template& gameObject, Engine::Transform* parent);

  // A UI copy under `parent` that fills it: scale 1, position 0, anchors
  // spanning the parent and no offsets.
  static Engine::GameObject* CreateFitUI(const Engine::Template& gameObject, Engine::Transform* parent);

  template <class T>
  static void RemoveComponent(Engine::GameObject* gameObject) {
    if (T* component = gameObject->GetComponent<T>()) Engine::Object::Destroy(component);
  }
  // Last child first; deferred to the end of the frame / at once.
  static void DestroyChildren(Engine::GameObject* gameObject);
  static void DestroyChildrenImmediate(Engine::GameObject* gameObject);
  static void SetActiveChildren(Engine::GameObject* gameObject, bool isActive);
  // The object and its active descendants; inactive ones keep their layer.
  static void SetLayerRecursively(Engine::GameObject* gameObject, int layerNumber);
};

}  // namespace PFramework::Runtime
