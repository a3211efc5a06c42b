#pragma once
// Position, angle and scale relative to the parent. The hierarchy itself
// (who owns whom) lives on GameObject; Transform reads it.
//
// Poses are 2D: an angle in degrees about z (counter-clockwise), with z kept
// only as depth. The world pose (a 2D matrix, the angle, the depth and the
// scale) is kept once worked out, until this transform or one above it
// changes: the physics sync and the drawing read the same poses many times a
// step. The calls taking a Quaternion read and make turns about z only.
#include <string_view>

#include "Engine/Core/Affine2D.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Quaternion.h"
#include "Engine/Core/Vector3.h"

namespace Engine {

class Transform final : public Component {
 public:
  Vector3 localPosition() const { return localPosition_; }
  void set_localPosition(Vector3 p) { localPosition_ = p; Changed(); }
  // The angle as set, not wrapped.
  float localAngle() const { return localAngle_; }
  void set_localAngle(float degrees);
  Vector3 localScale() const { return localScale_; }
  void set_localScale(Vector3 s) { localScale_ = s; Changed(); }
  Quaternion localRotation() const { return Quaternion::Euler(0.0f, 0.0f, localAngle_); }
  void set_localRotation(Quaternion q) { set_localAngle(q.eulerAngles().z); }
  // In [0, 360), as the phone engine reports them.
  Vector3 localEulerAngles() const { return {0.0f, 0.0f, WrapDegrees(localAngle_)}; }
  void set_localEulerAngles(Vector3 e) { set_localAngle(e.z); }

  Vector3 position() const {
    const WorldPose& w = World();
    return {w.matrix.tx, w.matrix.ty, w.depth};
  }
  void set_position(Vector3 p);
  // The sum of the angles up the chain, not wrapped.
  float angle() const { return World().angle; }
  void set_angle(float degrees);
  Quaternion rotation() const { return Quaternion::Euler(0.0f, 0.0f, angle()); }
  void set_rotation(Quaternion q) { set_angle(q.eulerAngles().z); }
  Vector3 eulerAngles() const { return {0.0f, 0.0f, WrapDegrees(angle())}; }
  void set_eulerAngles(Vector3 e) { set_angle(e.z); }
  Vector3 lossyScale() const { return World().scale; }
  void SetPositionAndAngle(Vector3 p, float degrees);
  void SetPositionAndRotation(Vector3 p, Quaternion q) { SetPositionAndAngle(p, q.eulerAngles().z); }

  // Object space to world space, depth left out.
  const Affine2D& localToWorldMatrix() const { return World().matrix; }
  Vector3 right() const { return TransformDirection({1, 0, 0}); }
  Vector3 up() const { return TransformDirection({0, 1, 0}); }
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  // Turned only, not scaled.
  Vector3 TransformDirection(Vector3 local) const;
  Vector3 InverseTransformDirection(Vector3 world) const;
  void Translate(Vector3 worldDelta) { set_position(position() + worldDelta); }
  void Rotate(Vector3 eulerDegrees) { set_localAngle(localAngle_ + eulerDegrees.z); }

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

  // Degrees into [0, 360).
  static float WrapDegrees(float degrees);

 private:
  friend class GameObject;
  struct WorldPose {
    Affine2D matrix;
    float cos = 1.0f, sin = 0.0f;  // of the angle, without the scale
    float angle = 0.0f;
    float depth = 0.0f;
    Vector3 scale{1, 1, 1};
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
  float localAngle_ = 0.0f;
  float localCos_ = 1.0f, localSin_ = 0.0f;  // of localAngle_, made once per change
  Vector3 localScale_{1, 1, 1};
  uint32_t version_ = 0;
  mutable bool worldKnown_ = false;
  mutable WorldPose world_;
};

}  // namespace Engine
