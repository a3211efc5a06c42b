#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform, its
// components and its children, all owned by it. A root is owned by its scene.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"

namespace Engine {

class Scene;

class GameObject final : public Object {
 public:
  // A new root in the active scene, or a child of `parent`; active at once.
  static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
  // A root that belongs to no scene yet. It and its subtree stay inactive
  // (no Awake, no OnEnable) until it is attached, so a whole tree can be built
  // and wired before any of it runs.
  static std::unique_ptr<GameObject> CreateDetached(std::string name = "GameObject");
  // Attaches a detached root under `parent`, or as a root of `scene` (the active one when null).
  static GameObject* Attach(std::unique_ptr<GameObject> root, Transform* parent, Scene* scene = nullptr);

  ~GameObject() override;

  Transform* transform() const { return transform_; }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer) { layer_ = layer; }

  Scene* scene() const;
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Changes whenever a component is added or removed, so lookups over the list can be cached.
  uint32_t componentsVersion() const { return componentsVersion_; }

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    return static_cast<T*>(AddComponent(std::make_unique<T>(std::forward<A>(args)...)));
  }
  Component* AddComponent(std::unique_ptr<Component> component);

  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (T* t = c->template As<T>(); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (T* t = c->template As<T>(); t && !c->destroyed_) out.push_back(t);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (includeInactive || g->activeInHierarchy_)
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }

  // Searches every loaded scene, roots in order, depth first.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false);
  // The first active object of that name in the loaded scenes.
  static GameObject* Find(std::string_view name);

 protected:
  void DestroyNow() override;

 private:
  friend class Transform;
  friend class Component;
  friend class Lifecycle;
  friend class SceneManager;
  explicit GameObject(std::string name);

  std::unique_ptr<GameObject> Detach();
  void AdoptChild(std::unique_ptr<GameObject> child, int index);
  std::vector<std::unique_ptr<GameObject>>& SiblingList();
  GameObject* RootObject();
  static void ForEachLoadedRoot(void (*visit)(GameObject*, void*), void* context);

  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
  Transform* transform_ = nullptr;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // roots only
  std::vector<std::unique_ptr<Component>> components_;
  uint32_t componentsVersion_ = 0;
  std::vector<std::unique_ptr<GameObject>> children_;
};

template <class T>
T* Component::GetComponent() const { return gameObject_->GetComponent<T>(); }
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return gameObject_->GetComponentInParent<T>(includeInactive);
}

template <class T>
T* GameObject::FindObjectOfType(bool includeInactive) {
  struct Ctx { T* found; bool inactive; } ctx{nullptr, includeInactive};
  ForEachLoadedRoot(
      [](GameObject* root, void* c) {
        auto* x = static_cast<Ctx*>(c);
        if (!x->found) x->found = root->GetComponentInChildren<T>(x->inactive);
      },
      &ctx);
  return ctx.found;
}

template <class T>
void GameObject::FindObjectsOfType(std::vector<T*>& out, bool includeInactive) {
  struct Ctx { std::vector<T*>* out; bool inactive; } ctx{&out, includeInactive};
  ForEachLoadedRoot(
      [](GameObject* root, void* c) {
        auto* x = static_cast<Ctx*>(c);
        root->GetComponentsInChildren<T>(*x->out, x->inactive);
      },
      &ctx);
}

}  // namespace Engine
