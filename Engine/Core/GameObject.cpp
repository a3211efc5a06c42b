/*
 * Builds the object tree and moves ownership through it: a parent's child list or a scene's root
 * list holds each attached object, while a detached one belongs to whoever holds its unique_ptr.
 * Attach links an object first and only then lets Lifecycle activate it. Destruction deactivates,
 * destroys children and components, and unlinks last. Only a root stores its scene, so a
 * descendant finds it by climbing parents.
 */
#include "Engine/Core/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"

namespace Engine {

GameObject::GameObject(std::string name) {
  set_name(std::move(name));
  auto t = std::unique_ptr<Transform>(new Transform());
  t->gameObject_ = this;
  t->class_ = &ComponentClass::Of(typeid(Transform));
  t->awoken_ = true;  // transforms have no callbacks
  transform_ = t.get();
  // The transform takes index 0, which DestroyNow relies on when it skips that slot.
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
  return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
  return Attach(CreateDetached(std::move(name)), parent);
}

GameObject* GameObject::Attach(std::unique_ptr<GameObject> root, Transform* parent, Scene* scene) {
  GameObject* go = root.get();
  if (parent) {
    parent->gameObject()->AdoptChild(std::move(root), -1);
  } else {
    if (!scene) scene = SceneManager::GetActiveScene();
    go->scene_ = scene;
    scene->roots_.push_back(std::move(root));
  }
  // A root has no parent to hold it back, so its own flag decides.
  bool parentActive = !go->parent_ || go->parent_->activeInHierarchy_;
  if (go->activeSelf_ && parentActive) Lifecycle::Activate(go);
  return go;
}

Scene* GameObject::scene() const {
  const GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g->scene_;
}

GameObject* GameObject::RootObject() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return g;
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
  if (parent_) return parent_->children_;
  // Having neither parent nor scene means no list holds this object.
  if (!scene_) throw std::logic_error("GameObject '" + name() + "' is detached");
  return scene_->roots_;
}

std::unique_ptr<GameObject> GameObject::Detach() {
  auto& list = SiblingList();
  // From the back: teardown destroys the last child first, so a wide tree
  // comes apart in linear time rather than quadratic.
  auto found = std::find_if(list.rbegin(), list.rend(), [this](const auto& p) { return p.get() == this; });
  // The base of a reverse iterator lies one past the element it refers to, hence the step back.
  auto it = std::prev(found.base());
  // Ownership must leave the list before the erase, which would otherwise delete this object.
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  parent_ = nullptr;
  scene_ = nullptr;
  transform_->Invalidate();
  return self;
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child, int index) {
  child->parent_ = this;
  child->scene_ = nullptr;
  child->transform_->Invalidate();
  // An index outside 0 to size, such as the -1 Attach passes, appends.
  if (index < 0 || index > static_cast<int>(children_.size())) index = static_cast<int>(children_.size());
  children_.insert(children_.begin() + index, std::move(child));
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A detached root has no scene, so this call only records the flag and Attach acts on it later.
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
  bool shouldBe = active && parentActive;
  if (shouldBe && !activeInHierarchy_)
    Lifecycle::Activate(this);
  else if (!shouldBe && activeInHierarchy_)
    Lifecycle::Deactivate(this);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  c->class_ = &ComponentClass::Of(typeid(*c));
  components_.push_back(std::move(component));
  ++componentsVersion_;
  if (activeInHierarchy_) Lifecycle::Attach(c);
  return c;
}

void GameObject::DestroyNow() {
  if (destroying_) return;
  destroying_ = true;
  if (activeInHierarchy_) Lifecycle::Deactivate(this);
  while (!children_.empty()) children_.back()->DestroyNow();
  // With three components this visits 2, then 1, and leaves the transform at 0 to be freed with
  // the object.
  for (size_t i = components_.size(); i-- > 1;) Lifecycle::Destroy(components_[i].get());
  if (parent_ || scene_) {
    // The temporary owner dies at the end of this statement, so no member may be touched
    // afterwards.
    Detach();  // the returned owner deletes this
  }
}

void GameObject::ForEachLoadedRoot(void (*visit)(GameObject*, void*), void* context) {
  for (int s = 0; s < SceneManager::sceneCount(); ++s)
    for (const auto& root : SceneManager::GetSceneAt(s)->rootObjects()) visit(root.get(), context);
  if (Scene* p = SceneManager::persistentScene())
    for (const auto& root : p->rootObjects()) visit(root.get(), context);
}

GameObject* GameObject::Find(std::string_view name) {
  struct Ctx {
    std::string_view name;
    GameObject* found;
    static GameObject* Search(GameObject* g, std::string_view n) {
      // An inactive object hides its whole subtree from the search.
      if (!g->activeInHierarchy_) return nullptr;
      if (g->name() == n) return g;
      for (const auto& c : g->children_)
        if (GameObject* f = Search(c.get(), n)) return f;
      return nullptr;
    }
  } ctx{name, nullptr};
  ForEachLoadedRoot(
      [](GameObject* root, void* c) {
        auto* x = static_cast<Ctx*>(c);
        // The root walk cannot stop early, so once a match is found the remaining roots are passed
        // over.
        if (!x->found) x->found = Ctx::Search(root, x->name);
      },
      &ctx);
  return ctx.found;
}

}  // namespace Engine
