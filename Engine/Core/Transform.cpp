/*
 * Works out 2D poses for a tree of objects and edits that tree. Setters store local values and
 * call Changed, which raises the version and drops the cached world poses from here down. Readers
 * go through World, which rebuilds a missing pose from the parent's, climbing until it meets a
 * known pose or the root. World-space setters first turn their input into local values through the
 * parent's pose. The links themselves live on GameObject, whose lists own the objects, so
 * reparenting and reordering move unique_ptrs between or within those lists.
 */
#include "Engine/Core/Transform.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"

namespace Engine {

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent_;
  return p ? p->transform_ : nullptr;
}

namespace {

// Sine and cosine of an angle in degrees, exact at the quarter turns, where
// the rider's and the levels' poses often sit.
void SinCos(float degrees, float& sin, float& cos) {
  const float wrapped = Transform::WrapDegrees(degrees);
  // Float radians miss the quarter turns slightly: the cosine of 90 degrees would come out near
  // -4e-8, not 0. Wrapping first lets -90 and 450 match as 270 and 90.
  if (wrapped == 0.0f) sin = 0.0f, cos = 1.0f;
  else if (wrapped == 90.0f) sin = 1.0f, cos = 0.0f;
  else if (wrapped == 180.0f) sin = 0.0f, cos = -1.0f;
  else if (wrapped == 270.0f) sin = -1.0f, cos = 0.0f;
  else {
    const float r = degrees * Mathf::Deg2Rad;
    sin = std::sin(r);
    cos = std::cos(r);
  }
}

// A zero scale has no inverse; dividing by it would put infinity or NaN into a pose.
float DivideOrZero(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

}  // namespace

float Transform::WrapDegrees(float degrees) {
  if (degrees >= 0.0f && degrees < 360.0f) return degrees;
  float d = std::fmod(degrees, 360.0f);
  // fmod keeps the sign: -30 stays -30 and becomes 330 here.
  if (d < 0.0f) d += 360.0f;
  // A tiny negative angle such as -1e-8 rounds to exactly 360 after the addition, which is outside
  // the range, so it becomes 0.
  return d >= 360.0f ? 0.0f : d;
}

void Transform::set_localAngle(float degrees) {
  localAngle_ = degrees;
  SinCos(degrees, localSin_, localCos_);
  Changed();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  const WorldPose& w = World();
  const Vector2 p = w.matrix.Apply({local.x, local.y});
  return {p.x, p.y, w.depth + w.scale.z * local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const WorldPose& w = World();
  const float dx = world.x - w.matrix.tx, dy = world.y - w.matrix.ty;
  const float det = w.matrix.determinant();
  Vector2 p;
  if (det != 0.0f) {
    const Affine2D& m = w.matrix;
    // The 2x2 part inverted by its determinant. With scale 2 and no turn, a = d = 2 and det = 4,
    // so dx = 6 gives 2 * 6 / 4 = 3.
    p = {(m.d * dx - m.c * dy) / det, (m.a * dy - m.b * dx) / det};
  } else {
    // Degenerate: unturn and divide by each scale up the chain; 0 where it vanishes.
    p = {w.cos * dx + w.sin * dy, -w.sin * dx + w.cos * dy};
    p = {DivideOrZero(p.x, w.scale.x), DivideOrZero(p.y, w.scale.y)};
  }
  return {p.x, p.y, DivideOrZero(world.z - w.depth, w.scale.z)};
}

Vector3 Transform::TransformDirection(Vector3 local) const {
  const WorldPose& w = World();
  return {w.cos * local.x - w.sin * local.y, w.sin * local.x + w.cos * local.y, local.z};
}

Vector3 Transform::InverseTransformDirection(Vector3 world) const {
  const WorldPose& w = World();
  return {w.cos * world.x + w.sin * world.y, -w.sin * world.x + w.cos * world.y, world.z};
}

void Transform::Invalidate() {
  if (!worldKnown_) return;
  worldKnown_ = false;
  for (const auto& child : gameObject()->children_) child->transform_->Invalidate();
}

void Transform::WorkOutWorld() const {
  const Affine2D local =
      Affine2D::Pose({localPosition_.x, localPosition_.y}, localCos_, localSin_, {localScale_.x, localScale_.y});
  if (const Transform* up = parent()) {
    // Asking the parent first makes the whole chain above known before this pose is, the rule that
    // lets Invalidate stop at an unknown pose.
    const WorldPose& above = up->World();
    world_.matrix = above.matrix * local;
    // The turns add up; their sines and cosines by the angle-sum rule, no trigonometry.
    world_.angle = above.angle + localAngle_;
    world_.cos = above.cos * localCos_ - above.sin * localSin_;
    world_.sin = above.sin * localCos_ + above.cos * localSin_;
    world_.depth = above.depth + above.scale.z * localPosition_.z;
    // Multiplied axis by axis, ignoring turns: a child turned 90 degrees under scale (2, 1)
    // reports x scale 2, though the matrix stretches its x axis by 1.
    world_.scale = Vector3::Scale(above.scale, localScale_);
  } else {
    world_.matrix = local;
    world_.angle = localAngle_;
    world_.cos = localCos_;
    world_.sin = localSin_;
    world_.depth = localPosition_.z;
    world_.scale = localScale_;
  }
  worldKnown_ = true;
}

void Transform::set_position(Vector3 p) {
  Transform* up = parent();
  set_localPosition(up ? up->InverseTransformPoint(p) : p);
}

void Transform::set_angle(float degrees) {
  Transform* up = parent();
  set_localAngle(up ? degrees - up->angle() : degrees);
}

void Transform::SetPositionAndAngle(Vector3 p, float degrees) {
  Transform* up = parent();
  // Written straight to the field, so that set_localAngle below makes the only Changed call and
  // the version rises once, not twice.
  localPosition_ = up ? up->InverseTransformPoint(p) : p;
  set_localAngle(up ? degrees - up->angle() : degrees);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* go = gameObject();
  if (newParent == parent()) return;
  if (newParent && (newParent == this || newParent->IsChildOf(this))) return;  // would make a cycle
  // World pose, scene and active state are read before Detach, while the old parent chain still
  // stands.
  Vector3 worldPos = position();
  float worldAngle = angle();
  Vector3 worldScale = lossyScale();
  Scene* scene = go->scene();
  bool wasActive = go->activeInHierarchy_;
  // Between Detach and the new list, this pointer is the sole owner; it keeps go valid.
  std::unique_ptr<GameObject> self = go->Detach();
  if (newParent) {
    newParent->gameObject()->AdoptChild(std::move(self), -1);
  } else {
    go->scene_ = scene ? scene : SceneManager::GetActiveScene();
    go->scene_->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    SetPositionAndAngle(worldPos, worldAngle);
    Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
    // A world scale of 3 under a parent scale of 2 is stored as 1.5; an axis the parent flattens
    // to 0 is stored as 0.
    set_localScale({DivideOrZero(worldScale.x, ps.x), DivideOrZero(worldScale.y, ps.y), DivideOrZero(worldScale.z, ps.z)});
  }
  // With worldPositionStays false no setter has run, so this call makes sure no pose cached under
  // the old parent survives.
  Changed();
  bool parentActive = !go->parent_ || go->parent_->activeInHierarchy_;
  bool nowActive = go->activeSelf_ && parentActive;
  // Moving between active and inactive parents can switch the object on or off. Lifecycle is told
  // only of a real change, and last, when links and pose are final.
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

// For "a/b" the first pass finds child "a" and leaves "b" for the second. An empty path gives this
// transform, a missing name null. The first child with a matching name is taken without going
// back: if two are called "a" and only the second holds "b", the result is null.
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
  // Moved out before the erase, which would otherwise destroy the object. The index is the final
  // place: moving A to 2 in A B C D leaves B C D, then B C A D.
  std::unique_ptr<GameObject> self = std::move(list[static_cast<size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + index, std::move(self));
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(gameObject()->SiblingList().size()) - 1); }

// A transform counts as its own child here.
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
