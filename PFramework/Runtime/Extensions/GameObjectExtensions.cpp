#include "PFramework/Runtime/Extensions/GameObjectExtensions.h"

#include <vector>

#include "Engine/UI/RectTransform.h"

namespace PFramework::Runtime {

using Engine::GameObject;
using Engine::Template;
using Engine::Transform;

GameObject* GameObjectExtensions::Create(const Template& gameObject) { return Engine::Instantiate(gameObject); }

GameObject* GameObjectExtensions::Create(const Template& gameObject, Transform* parent) {
  return Engine::Instantiate(gameObject, parent);
}

GameObject* GameObjectExtensions::Create(const Template& gameObject, Transform* parent, bool worldPositionStays) {
  if (!worldPositionStays) return Engine::Instantiate(gameObject, parent);
  GameObject* copy = Engine::Instantiate(gameObject);  // at the template's world placement
  if (parent) copy->transform()->SetParent(parent, true);
  return copy;
}

GameObject* GameObjectExtensions::Create(const Template& gameObject, Engine::Vector3 position,
                                         Engine::Quaternion rotation) {
  return Engine::Instantiate(gameObject, position, rotation);
}

GameObject* GameObjectExtensions::CreateRelative(const Template& gameObject, Transform* target) {
  GameObject* copy = Engine::Instantiate(gameObject);
  if (target) {
    Transform* t = copy->transform();
    Engine::Vector3 angles = t->eulerAngles() + target->eulerAngles();
    t->SetPositionAndRotation(target->position() + t->position(), Engine::Quaternion::Euler(angles));
  }
  return copy;
}

GameObject* GameObjectExtensions::CreateRelative(const Template& gameObject, Engine::Vector3 position) {
  GameObject* copy = Engine::Instantiate(gameObject);
  copy->transform()->set_position(position + copy->transform()->position());
  return copy;
}

GameObject* GameObjectExtensions::CreateRelativeLocal(const Template& gameObject, Transform* parent) {
  // A copy made under a parent already takes the template's values as local ones.
  return Engine::Instantiate(gameObject, parent);
}

GameObject* GameObjectExtensions::CreateFitUI(const Template& gameObject, Transform* parent) {
  GameObject* copy = Engine::Instantiate(gameObject, parent);
  Transform* t = copy->transform();
  t->set_localScale({1, 1, 1});
  t->set_localPosition({0, 0, 0});
  if (auto* rect = copy->GetComponent<Engine::UI::RectTransform>()) {
    rect->set_anchorMin({0, 0});
    rect->set_anchorMax({1, 1});
    rect->set_offsetMin({0, 0});
    rect->set_offsetMax({0, 0});
  }
  return copy;
}

namespace {
std::vector<GameObject*> ChildrenLastFirst(const GameObject* gameObject) {
  std::vector<GameObject*> children;
  for (auto it = gameObject->children().rbegin(); it != gameObject->children().rend(); ++it)
    children.push_back(it->get());
  return children;
}
}  // namespace

void GameObjectExtensions::DestroyChildren(GameObject* gameObject) {
  for (GameObject* child : ChildrenLastFirst(gameObject)) Engine::Object::Destroy(child);
}

void GameObjectExtensions::DestroyChildrenImmediate(GameObject* gameObject) {
  for (GameObject* child : ChildrenLastFirst(gameObject)) Engine::Object::DestroyImmediate(child);
}

void GameObjectExtensions::SetActiveChildren(GameObject* gameObject, bool isActive) {
  for (GameObject* child : ChildrenLastFirst(gameObject)) child->SetActive(isActive);
}

void GameObjectExtensions::SetLayerRecursively(GameObject* gameObject, int layerNumber) {
  gameObject->set_layer(layerNumber);
  for (const auto& child : gameObject->children())
    if (child->activeSelf()) SetLayerRecursively(child.get(), layerNumber);
}

}  // namespace PFramework::Runtime
