#pragma once
// A 2D rigid body over a Box2D body. Angles are degrees and angular
// velocities degrees per second (Box2D's radians are converted here); torques
// are ordinary newton-metres. The body exists in Box2D while the component is
// enabled in an active object; authored values set before that are applied
// when it is created. Colliders on this object and on children without a
// nearer body attach to it.
#include <optional>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Vector2.h"

class b2Body;

namespace Engine {

class Collider2D;
class PhysicsMaterial2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };
enum class ForceMode2D { Force = 0, Impulse = 1 };
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };
// Interpolate: between LateUpdate and the end of the frame the transform
// shows the pose blended between the last two steps; the simulated pose is
// back in place for the next frame's scripts and steps.
enum class RigidbodyInterpolation2D { None = 0, Interpolate = 1 };

class Rigidbody2D : public Behaviour {
 public:
  static constexpr float kDefaultAngularDrag = 0.05f;

  Rigidbody2D();
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType() const { return type_; }
  void set_bodyType(RigidbodyType2D type);
  bool isKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
  void set_isKinematic(bool kinematic) { set_bodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic); }
  // Off: out of the simulation entirely (no contacts, joints idle).
  bool simulated() const { return simulated_; }
  void set_simulated(bool value);

  // World pose of the body's origin (its object's position and z angle).
  Vector2 position() const;
  void set_position(Vector2 p);
  float rotation() const;  // degrees, not wrapped
  void set_rotation(float degrees);
  Vector2 velocity() const;
  void set_velocity(Vector2 v);
  float angularVelocity() const;  // degrees per second
  void set_angularVelocity(float degreesPerSecond);

  // The authored mass is kept whatever fixtures, type or rotation freeze do.
  float mass() const { return mass_; }
  void set_mass(float mass);
  // Local centre of mass: the colliders' centroid unless set.
  Vector2 centerOfMass() const;
  void set_centerOfMass(Vector2 local);
  Vector2 worldCenterOfMass() const;
  // Rotational inertia about the centre of mass: from the colliders' shapes,
  // scaled to the mass, unless set.
  float inertia() const;
  void set_inertia(float value);

  float gravityScale() const { return gravityScale_; }
  void set_gravityScale(float value);
  float drag() const { return linearDrag_; }
  void set_drag(float value);
  float angularDrag() const { return angularDrag_; }
  void set_angularDrag(float value);
  bool freezeRotation() const { return freezeRotation_; }
  void set_freezeRotation(bool value);
  CollisionDetectionMode2D collisionDetectionMode() const { return detection_; }
  void set_collisionDetectionMode(CollisionDetectionMode2D mode);
  RigidbodyInterpolation2D interpolation() const { return interpolation_; }
  void set_interpolation(RigidbodyInterpolation2D mode) { interpolation_ = mode; }
  // The surface of attached colliders that have no material of their own.
  PhysicsMaterial2D* sharedMaterial() const { return material_.get(); }
  void set_sharedMaterial(PhysicsMaterial2D* material);

  // Forces act over the next step; impulses change velocity at once. They
  // wake the body and do nothing on kinematic and static bodies.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddRelativeForce(Vector2 localForce, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  // Moves the body so that it arrives at the next step, pushing what it
  // touches (kinematic platforms); the last call before a step wins.
  void MovePosition(Vector2 position);
  void MoveRotation(float degrees);

  bool IsSleeping() const;
  bool IsAwake() const { return !IsSleeping(); }
  void Sleep();
  void WakeUp();

  Vector2 GetPoint(Vector2 worldPoint) const;       // world -> body-local
  Vector2 GetRelativePoint(Vector2 localPoint) const;  // body-local -> world
  Vector2 GetPointVelocity(Vector2 worldPoint) const;

  // The pose blended between the last two steps by how far game time has run
  // past the last step: what a renderer should draw.
  Vector2 interpolatedPosition() const;
  float interpolatedRotation() const;

  void Fields(FieldVisitor& v) override;

  // Engine-internal.
  b2Body* body() const { return body_; }
  const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class Collider2D;
  void CreateBody();
  void DestroyBody();
  void ApplyMass();
  void ApplyType();
  float InterpolationFactor() const;
  // Pose exchange with the transform.
  void TeleportFromTransform();
  // The transform's pose, its angle the turn nearest the body's own.
  void TransformPose(Vector2& position, float& degrees) const;
  void WritePose(Vector2 p, float degrees);
  void RecordSynced();

  RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
  bool simulated_ = true;
  float mass_ = 1.0f;
  std::optional<Vector2> centerOfMass_;
  std::optional<float> inertia_;
  float shapeInertia_ = 0.0f;  // from the colliders, scaled to the mass
  float gravityScale_ = 1.0f;
  float linearDrag_ = 0.0f;
  float angularDrag_ = kDefaultAngularDrag;
  bool freezeRotation_ = false;
  CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
  RigidbodyInterpolation2D interpolation_ = RigidbodyInterpolation2D::None;
  AssetRef<PhysicsMaterial2D> material_;
  // Velocities set while there is no Box2D body yet.
  Vector2 pendingVelocity_;
  float pendingAngularVelocity_ = 0.0f;

  b2Body* body_ = nullptr;
  std::vector<Collider2D*> colliders_;
  uint32_t syncedVersion_ = 0;    // ChainVersion after our last write
  uint32_t interpVersion_ = 0;    // after writing the interpolated pose
  bool interpWritten_ = false;
  bool cleanBeforeInterp_ = false;
  Vector2 prevPosition_, currPosition_;
  float prevAngle_ = 0.0f, currAngle_ = 0.0f;  // degrees
  std::optional<Vector2> movePosition_;
  std::optional<float> moveRotation_;
  bool restoreVelocity_ = false;
  Rigidbody2D* bodyAbove_ = nullptr;  // the nearest body up the hierarchy, kept by the world
  bool jumped_ = false;               // set to its transform's pose this step
  bool following_ = false;            // gliding to its transform's pose this step
  Vector2 followPosition_;
  float followAngle_ = 0.0f;
  Vector2 savedVelocity_;
  float savedAngularVelocity_ = 0.0f;  // rad/s
};

}  // namespace Engine
