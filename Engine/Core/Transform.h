#pragma once
// Position, rotation and scale relative to the parent. The hierarchy itself
// (who owns whom) lives on GameObject; Transform reads it.
//
// The world pose (position, rotation, scale and Euler angles) is kept once
// worked out, until this transform or one above it changes: the physics sync
// and the game read the same poses many times a step.
#include <string_view>

#include "Engine/Core/Component.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Vector3.h"

namespace Engine {

class Transform final : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void set_localPosition(Vector3 p) { localPosition_ = p; Changed(); }
  Quaternion localRotation() const { return localRotation_; }
  void set_localRotation(Quaternion q) { localRotation_ = q.normalized(); Changed(); }
  Vector3 localScale() const { return localScale_; }
  void set_localScale(Vector3 s) { localScale_ = s; Changed(); }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void set_localEulerAngles(Vector3 e) { set_localRotation(Quaternion::Euler(e)); }

  Vector3 position() const { return World().position; }
  void set_position(Vector3 p);
  Quaternion rotation() const { return World().rotation; }
  void set_rotation(Quaternion q);
  Vector3 eulerAngles() const;
  void set_eulerAngles(Vector3 e) { set_rotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const { return World().scale; }
  void SetPositionAndRotation(Vector3 p, Quaternion q);

  Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
  Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }
  void Translate(Vector3 worldDelta) { set_position(position() + worldDelta); }
  void Rotate(Vector3 eulerDegrees) { set_localRotation(localRotation_ * Quaternion::Euler(eulerDegrees)); }

  // Hierarchy.
  Transform* parent() const;
  void SetParent(Transform* parent, bool worldPositionStays = true);
  void set_parent(Transform* parent) { SetParent(parent, true); }
  int childCount() const;
  Transform* GetChild(int index) const;
  // A child by name, or a path of names separated by '/'.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform* ancestor) const;
  Transform* root() const;

  // Grows on every local change; observers (physics) compare it to notice teleports.
  uint32_t version() const { return version_; }

 private:
  friend class GameObject;
  struct WorldPose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
    Vector3 eulerAngles;
    bool eulerKnown = false;
  };
  void Changed() {
    ++version_;
    Invalidate();
  }
  // Forgets the world pose here and below. A transform whose pose is not
  // known has none known below it either, so the walk stops there.
  void Invalidate();
  const WorldPose& World() const {
    if (!worldKnown_) WorkOutWorld();
    return world_;
  }
  void WorkOutWorld() const;

  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  uint32_t version_ = 0;
  mutable bool worldKnown_ = false;
  mutable WorldPose world_;
};

}  // namespace Engine
