#pragma once
// Copies of templates and of live objects. References inside the copy point
// into the copy; references to objects outside it keep pointing there.
#include <memory>
#include <string>

#include "Engine/Assets/Template.h"
#include "Engine/Core/GameObject.h"

namespace Engine {

// At the template's own placement: as a root of the active scene, or under
// `parent` with the template's position taken as local.
GameObject* Instantiate(const Template& source, Transform* parent = nullptr);
// At a world position and rotation, optionally under `parent`.
GameObject* Instantiate(const Template& source, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr);
GameObject* Instantiate(const GameObject& source, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

// The root component of type T of a new copy (null when the root has none).
template <class T, class Source, class... Rest>
T* InstantiateAs(const Source& source, Rest&&... rest) {
  GameObject* go = Instantiate(source, std::forward<Rest>(rest)...);
  return go ? go->GetComponent<T>() : nullptr;
}

// Builds a detached tree from a template node. `where` names the file in errors.
std::unique_ptr<GameObject> BuildTree(const Json& node, const std::string& where);
// Writes a live tree in the template format.
Json WriteTree(const GameObject& root);

}  // namespace Engine
