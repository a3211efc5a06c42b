#include "Engine/Core/Lifecycle.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/Ref.h"

namespace Engine {

void Lifecycle::Attach(Component* c) {
  if (!c->awoken_) {
    c->awoken_ = true;
    c->Awake();
  }
  if (c->destroyed_ || !c->gameObject_->activeInHierarchy_) return;
  if (auto* b = c->As<Behaviour>(); b && b->enabled_) Enable(b);
}

void Lifecycle::Enable(Behaviour* b) {
  if (b->runnerSlot_ >= 0) return;
  PlayerLoop::Register(b);
  b->OnEnable();
}

void Lifecycle::Disable(Behaviour* b) {
  if (b->runnerSlot_ < 0) return;
  PlayerLoop::Unregister(b);
  b->OnDisable();
}

void Lifecycle::Activate(GameObject* go) {
  go->activeInHierarchy_ = true;
  // Callbacks may add components or children: walk by index over live lists.
  for (size_t i = 0; i < go->components_.size(); ++i) {
    if (!go->activeInHierarchy_) return;  // an Awake switched the object off
    Component* c = go->components_[i].get();
    if (c->destroyed_) continue;
    Attach(c);
  }
  // A child's Awake may re-parent objects (singletons move under their root):
  // walk a snapshot, and skip any child that has left this object meanwhile.
  // The snapshots of nested activations share one stack, so switching an
  // object on mid-ride allocates nothing once the stack has grown.
  static std::vector<Ref<GameObject>> snapshots;
  const size_t first = snapshots.size();
  for (const auto& child : go->children_) snapshots.emplace_back(child.get());
  const size_t end = snapshots.size();
  for (size_t i = first; i < end; ++i) {
    if (!go->activeInHierarchy_) break;
    GameObject* child = snapshots[i].get();
    if (child && child->parent_ == go && child->activeSelf_ && !child->activeInHierarchy_ && !child->destroying_)
      Activate(child);
  }
  snapshots.resize(first);
}

void Lifecycle::Deactivate(GameObject* go) {
  go->activeInHierarchy_ = false;
  for (size_t i = 0; i < go->components_.size(); ++i)
    if (auto* b = go->components_[i]->As<Behaviour>()) Disable(b);
  for (size_t i = 0; i < go->children_.size(); ++i) {
    GameObject* child = go->children_[i].get();
    if (child->activeInHierarchy_) Deactivate(child);
  }
}

void Lifecycle::Destroy(Component* c) {
  if (c->destroyed_) return;
  if (auto* b = c->As<Behaviour>()) Disable(b);
  c->destroyed_ = true;
  if (c->awoken_) c->OnDestroy();
}

}  // namespace Engine
