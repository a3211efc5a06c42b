#include "Engine/Core/Transform.h"

#include <algorithm>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"

namespace Engine {

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent_;
  return p ? p->transform_ : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  Transform* up = parent();
  return up ? up->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Transform* up = parent();
  Vector3 inParent = up ? up->InverseTransformPoint(world) : world;
  Vector3 v = Quaternion::Inverse(localRotation_) * (inParent - localPosition_);
  auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
  return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

void Transform::Invalidate() {
  if (!worldKnown_) return;
  worldKnown_ = false;
  for (const auto& child : gameObject()->children_) child->transform_->Invalidate();
}

void Transform::WorkOutWorld() const {
  // The same arithmetic as walking the chain each time, so every pose comes
  // out bit for bit as it always has (the physics depends on it).
  if (const Transform* up = parent()) {
    const WorldPose& above = up->World();
    world_.position = up->TransformPoint(localPosition_);
    world_.rotation = above.rotation * localRotation_;
    world_.scale = Vector3::Scale(above.scale, localScale_);
  } else {
    world_.position = localPosition_;
    world_.rotation = localRotation_;
    world_.scale = localScale_;
  }
  world_.eulerKnown = false;
  worldKnown_ = true;
}

Vector3 Transform::eulerAngles() const {
  const WorldPose& w = World();
  if (!w.eulerKnown) {
    world_.eulerAngles = w.rotation.eulerAngles();
    world_.eulerKnown = true;
  }
  return world_.eulerAngles;
}

void Transform::set_position(Vector3 p) {
  Transform* up = parent();
  set_localPosition(up ? up->InverseTransformPoint(p) : p);
}

void Transform::set_rotation(Quaternion q) {
  Transform* up = parent();
  set_localRotation(up ? Quaternion::Inverse(up->rotation()) * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
  set_position(p);
  set_rotation(q);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* go = gameObject();
  if (newParent == parent()) return;
  if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // would make a cycle
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  Scene* scene = go->scene();
  bool wasActive = go->activeInHierarchy_;
  std::unique_ptr<GameObject> self = go->Detach();
  if (newParent) {
    newParent->gameObject()->AdoptChild(std::move(self), -1);
  } else {
    go->scene_ = scene ? scene : SceneManager::GetActiveScene();
    go->scene_->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    set_position(worldPos);
    set_rotation(worldRot);
    Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    set_localScale({div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)});
  }
  Changed();
  bool parentActive = !go->parent_ || go->parent_->activeInHierarchy_;
  bool nowActive = go->activeSelf_ && parentActive;
  if (nowActive && !wasActive)
    Lifecycle::Activate(go);
  else if (!nowActive && wasActive)
    Lifecycle::Deactivate(go);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children_.size()); }

Transform* Transform::GetChild(int index) const {
  auto& c = gameObject()->children_;
  if (index < 0 || index >= static_cast<int>(c.size())) return nullptr;
  return c[static_cast<size_t>(index)]->transform_;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const auto& child : at->gameObject()->children_)
      if (child->name() == part) {
        next = child->transform_;
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

int Transform::GetSiblingIndex() const {
  auto& list = gameObject()->SiblingList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == gameObject()) return static_cast<int>(i);
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  auto& list = gameObject()->SiblingList();
  int from = GetSiblingIndex();
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from == index) return;
  std::unique_ptr<GameObject> self = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(gameObject()->SiblingList().size()) - 1); }

bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent())
    if (t == ancestor) return true;
  return false;
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent()) t = t->parent();
  return const_cast<Transform*>(t);
}

}  // namespace Engine
