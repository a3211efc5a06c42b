/*
 * Keeps a Box2D revolute joint in step with the component's settings. Enabling registers the
 * component with PhysicsWorld and tries to make the joint; TryCreate gives up quietly while
 * something it needs is absent, and can simply be called again. Setters store the value first,
 * then either adjust the live joint (motor, limits) or rebuild it (bodies, anchors, collision),
 * because Box2D fixes those when the joint is made. joint_ is null whenever no pin is in the
 * simulation, and CheckBreak ends a pin for good.
 */
#include "Engine/Physics2D/HingeJoint2D.h"

#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/PhysicsWorld.h"
#include "Engine/Physics2D/Rigidbody2D.h"

namespace Engine {

HingeJoint2D::~HingeJoint2D() {
  DestroyJoint();
  if (registered_) PhysicsWorld::Get().Remove(this);
}

Rigidbody2D* HingeJoint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void HingeJoint2D::OnEnable() {
  // Registered before the attempt, so the world knows the component even if TryCreate cannot make
  // the joint yet.
  if (!registered_) PhysicsWorld::Get().Add(this);
  registered_ = true;
  TryCreate();
}

void HingeJoint2D::OnDisable() {
  DestroyJoint();
  if (registered_) PhysicsWorld::Get().Remove(this);
  registered_ = false;
}

void HingeJoint2D::OnDestroy() { OnDisable(); }

bool HingeJoint2D::LimitsValid() const { return limits_.min <= limits_.max; }

void HingeJoint2D::TryCreate() {
  if (joint_ || broken_) return;
  PhysicsWorld& w = PhysicsWorld::Get();
  if (w.locked()) return;  // made at the next step instead
  Rigidbody2D* own = attachedRigidbody();
  if (!own || !own->body()) return;
  Rigidbody2D* other = connected_.get();
  if (hasConnected_ && (!other || !other->body())) return;  // waits for its body; never falls back to the world
  b2Body* a = own->body();
  b2Body* b = other ? other->body() : w.ground();
  // Box2D does not allow a joint from a body to itself.
  if (a == b) return;

  const b2Vec2 worldAnchor = a->GetWorldPoint(Engine::ToB2(anchor_));
  // Takes the pin's present world point into b's space: a at (2,0) with anchor (0.5,0) and b at
  // (3,0), both unturned, gives (-0.5,0).
  if (autoConnectedAnchor_) connectedAnchor_ = FromB2(b->GetLocalPoint(worldAnchor));
  b2RevoluteJointDef def;
  def.bodyA = a;
  def.bodyB = b;
  def.localAnchorA = Engine::ToB2(anchor_);
  def.localAnchorB = Engine::ToB2(connectedAnchor_);
  // Makes the present pose angle zero: with a at 10 degrees and b at 30 the reference is 20.
  // Limits count from here, so a rebuilt joint starts again from zero.
  def.referenceAngle = b->GetAngle() - a->GetAngle();
  def.collideConnected = enableCollision_;
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * kDegToRad;
  def.maxMotorTorque = motor_.maxMotorTorque;
  // Limits in the wrong order leave the limit off, but the pin is still made.
  def.enableLimit = useLimits_ && LimitsValid();
  def.lowerAngle = limits_.min * kDegToRad;
  def.upperAngle = limits_.max * kDegToRad;
  def.userData.pointer = PackId(id());
  joint_ = static_cast<b2RevoluteJoint*>(w.world().CreateJoint(&def));
}

void HingeJoint2D::DestroyJoint() {
  if (!joint_) return;
  PhysicsWorld& w = PhysicsWorld::Get();
  // On refusal joint_ stays set, which also keeps TryCreate from making a second joint.
  if (!w.CheckUnlocked("removing a hinge joint")) return;
  w.world().DestroyJoint(joint_);
  joint_ = nullptr;
}

// Does nothing without a live joint; the stored settings are then read when TryCreate makes one.
void HingeJoint2D::Recreate() {
  if (!joint_) return;
  DestroyJoint();
  TryCreate();
}

void HingeJoint2D::set_connectedBody(Rigidbody2D* body) {
  connected_ = body;
  // Kept apart from the reference, so a connected body that is later destroyed is not taken for a
  // pin to the world.
  hasConnected_ = body != nullptr;
  Recreate();
}

void HingeJoint2D::set_anchor(Vector2 local) {
  anchor_ = local;
  Recreate();
}

void HingeJoint2D::set_connectedAnchor(Vector2 local) {
  connectedAnchor_ = local;
  // Otherwise TryCreate would overwrite the given point during the rebuild.
  autoConnectedAnchor_ = false;
  Recreate();
}

// Read only when a joint is made, so a live joint stays as it is.
void HingeJoint2D::set_autoConfigureConnectedAnchor(bool on) { autoConnectedAnchor_ = on; }

void HingeJoint2D::set_enableCollision(bool on) {
  if (enableCollision_ == on) return;
  enableCollision_ = on;
  Recreate();
}

void HingeJoint2D::set_useMotor(bool on) {
  useMotor_ = on;
  // Changed in place: a rebuild would reset the joint angle's zero.
  if (joint_) joint_->EnableMotor(on);
}

void HingeJoint2D::set_motor(JointMotor2D motor) {
  motor_ = motor;
  if (!joint_) return;
  joint_->SetMotorSpeed(motor.motorSpeed * kDegToRad);
  joint_->SetMaxMotorTorque(motor.maxMotorTorque);
}

void HingeJoint2D::set_useLimits(bool on) {
  useLimits_ = on;
  if (on && !LimitsValid())
    Debug::LogError("HingeJoint2D on '" + gameObject()->name() + "': limits have min > max; limits stay off");
  if (joint_) joint_->EnableLimit(on && LimitsValid());
}

void HingeJoint2D::set_limits(JointAngleLimits2D limits) {
  // Written as a negation so that NaN is refused too.
  if (!(limits.min <= limits.max)) {
    // Box2D aborts on lower > upper: refuse instead.
    Debug::LogError("HingeJoint2D on '" + gameObject()->name() + "': limits need min <= max (got " +
                    std::to_string(limits.min) + " > " + std::to_string(limits.max) + "); kept the previous limits");
    return;
  }
  limits_ = limits;
  if (joint_) {
    joint_->SetLimits(limits.min * kDegToRad, limits.max * kDegToRad);
    joint_->EnableLimit(useLimits_);
  }
}

float HingeJoint2D::jointAngle() const { return joint_ ? joint_->GetJointAngle() * kRadToDeg : 0.0f; }
float HingeJoint2D::jointSpeed() const { return joint_ ? joint_->GetJointSpeed() * kRadToDeg : 0.0f; }

Vector2 HingeJoint2D::GetReactionForce(float timeStep) const {
  // Box2D wants the inverse of the step: 0.02 s is passed as 50. No joint or no step gives zero.
  return joint_ && timeStep > 0.0f ? FromB2(joint_->GetReactionForce(1.0f / timeStep)) : Vector2{};
}

float HingeJoint2D::GetReactionTorque(float timeStep) const {
  return joint_ && timeStep > 0.0f ? joint_->GetReactionTorque(1.0f / timeStep) : 0.0f;
}

// Either threshold is enough to break the pin. The default of infinity is never reached by a
// finite reaction.
void HingeJoint2D::CheckBreak(float timeStep) {
  if (!joint_) return;
  // Reaching the threshold breaks (>=): a threshold of 0 breaks at the next step.
  if (GetReactionForce(timeStep).magnitude() < breakForce_ && std::fabs(GetReactionTorque(timeStep)) < breakTorque_)
    return;
  DestroyJoint();
  // Destroy leaves the component around until the end of the frame; this stops TryCreate from
  // pinning the bodies again meanwhile.
  broken_ = true;
  Object::Destroy(this);
}

void HingeJoint2D::Fields(FieldVisitor& v) {
  v("connectedBody", connected_);
  v("anchor", anchor_);
  v("connectedAnchor", connectedAnchor_);
  v("autoConfigureConnectedAnchor", autoConnectedAnchor_);
  v("enableCollision", enableCollision_);
  v("useMotor", useMotor_);
  v("motorSpeed", motor_.motorSpeed);
  v("maxMotorTorque", motor_.maxMotorTorque);
  v("useLimits", useLimits_);
  v("lowerAngle", limits_.min);
  v("upperAngle", limits_.max);
  // Unbreakable is the absence of a threshold (JSON has no infinity).
  if (v.reading() || std::isfinite(breakForce_)) v("breakForce", breakForce_);
  if (v.reading() || std::isfinite(breakTorque_)) v("breakTorque", breakTorque_);
  if (v.reading()) {
    // Not a field of its own, so it is worked out from the reference just read.
    hasConnected_ = static_cast<bool>(connected_);
    // The checks come after the fields are stored, so a throw leaves the bad values in the
    // component.
    if (!LimitsValid()) throw LoadError("'lowerAngle' must not exceed 'upperAngle'");
    if (breakForce_ < 0.0f || breakTorque_ < 0.0f) throw LoadError("break force and torque must be zero or more");
  }
}

}  // namespace Engine
