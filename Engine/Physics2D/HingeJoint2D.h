#pragma once
// A pin between this object's Rigidbody2D (Box2D's body A) and a connected
// body (body B), or the world when none is set. Angles are degrees: the joint
// angle is the connected body's turn relative to this one since the joint was
// made, and a positive motor speed turns the connected body counter-clockwise
// relative to this body. A joint whose reaction reaches its break force or
// break torque at a step breaks: it is removed from the simulation at once and
// the component is destroyed at the end of the frame.
#include <limits>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"

class b2RevoluteJoint;

namespace Engine {

class Rigidbody2D;

struct JointMotor2D {
  float motorSpeed = 0.0f;         // degrees per second
  float maxMotorTorque = 10000.0f;  // newton-metres
};

struct JointAngleLimits2D {
  float min = 0.0f;  // degrees
  float max = 359.0f;
};

class HingeJoint2D : public Behaviour {
 public:
  static constexpr float kUnbreakable = std::numeric_limits<float>::infinity();

  ~HingeJoint2D() override;

  Rigidbody2D* attachedRigidbody() const;
  Rigidbody2D* connectedBody() const { return connected_.get(); }
  void set_connectedBody(Rigidbody2D* body);
  // This body's local point of the pin.
  Vector2 anchor() const { return anchor_; }
  void set_anchor(Vector2 local);
  // The connected body's local point (a world point without a connected body);
  // worked out from the anchor when the joint is made, unless turned off.
  Vector2 connectedAnchor() const { return connectedAnchor_; }
  void set_connectedAnchor(Vector2 local);
  bool autoConfigureConnectedAnchor() const { return autoConnectedAnchor_; }
  void set_autoConfigureConnectedAnchor(bool on);
  bool enableCollision() const { return enableCollision_; }
  void set_enableCollision(bool on);

  bool useMotor() const { return useMotor_; }
  void set_useMotor(bool on);
  JointMotor2D motor() const { return motor_; }
  void set_motor(JointMotor2D motor);
  bool useLimits() const { return useLimits_; }
  void set_useLimits(bool on);
  JointAngleLimits2D limits() const { return limits_; }
  void set_limits(JointAngleLimits2D limits);

  float breakForce() const { return breakForce_; }
  void set_breakForce(float force) { breakForce_ = force; }
  float breakTorque() const { return breakTorque_; }
  void set_breakTorque(float torque) { breakTorque_ = torque; }

  float jointAngle() const;  // degrees
  float jointSpeed() const;  // degrees per second
  // What the joint exerted over the last step of `timeStep` seconds.
  Vector2 GetReactionForce(float timeStep) const;
  float GetReactionTorque(float timeStep) const;
  // Whether the pin is in the simulation now (bodies present, enabled, not broken).
  bool active() const { return joint_ != nullptr; }

  void Fields(FieldVisitor& v) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  void TryCreate();
  void DestroyJoint();
  void Recreate();
  bool LimitsValid() const;
  void CheckBreak(float timeStep);
  // Box2D destroyed the joint along with one of its bodies.
  void Forget() { joint_ = nullptr; }

  Ref<Rigidbody2D> connected_;
  bool hasConnected_ = false;  // a connected body was set (and may since be gone)
  Vector2 anchor_;
  Vector2 connectedAnchor_;
  bool autoConnectedAnchor_ = true;
  bool enableCollision_ = false;
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointAngleLimits2D limits_;
  float breakForce_ = kUnbreakable;
  float breakTorque_ = kUnbreakable;
  bool broken_ = false;
  bool registered_ = false;
  b2RevoluteJoint* joint_ = nullptr;
};

}  // namespace Engine
