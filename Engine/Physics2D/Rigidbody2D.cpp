/*
 * Gives an enabled component a Box2D body and keeps body and transform at the same pose. Settings
 * live in fields, so they can be changed with no body; CreateBody copies them into the body
 * definition, and the setters pass later changes on to the live body. PhysicsWorld does the
 * stepping: before a step it takes in moved transforms and requested moves, and afterwards it
 * writes poses back through WritePose. RecordSynced notes the transform version last agreed on,
 * which tells the engine's own writes from game-code moves. Angles are degrees here and radians in
 * Box2D.
 */
#include "Engine/Physics2D/Rigidbody2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Debug.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/PhysicsMaterial2D.h"
#include "Engine/Physics2D/PhysicsWorld.h"

namespace Engine {
namespace detail {

// Enums are authored by name ("Kinematic") or by number.
template <class E, size_t N>
void ReadNamedEnum(const Json& j, E& v, const char* const (&names)[N]) {
  // A name must match exactly, and its index in the table becomes the enum value: "Static" is
  // entry 2 of the body types. An unknown name throws an error that lists the choices, and v keeps
  // its old value.
  if (j.is_string()) {
    for (size_t i = 0; i < N; ++i)
      if (j.get<std::string>() == names[i]) {
        v = static_cast<E>(i);
        return;
      }
    std::string all;
    for (const char* n : names) all += std::string(all.empty() ? "" : ", ") + n;
    throw LoadError("expected one of " + all + ", found " + j.dump());
  }
  // The upper bound is exclusive: with three names, 0 to 2 pass and 3 is refused before the cast
  // can yield a value outside the enum.
  Expect(j.is_number_integer() && j.get<int64_t>() >= 0 && j.get<int64_t>() < static_cast<int64_t>(N), j,
         "a known value");
  v = static_cast<E>(j.get<int>());
}

// The order in these tables is part of the data format: reading casts the index to the enum and
// writing indexes by the enum, so a new value needs its name at the matching place.
inline constexpr const char* kBodyTypeNames[] = {"Dynamic", "Kinematic", "Static"};
inline constexpr const char* kDetectionNames[] = {"Discrete", "Continuous"};
inline constexpr const char* kInterpolationNames[] = {"None", "Interpolate"};

}  // namespace detail

// The codecs accept a name or a number but write the name, so a file authored with 1 is saved as
// "Kinematic".
template <>
struct FieldCodec<RigidbodyType2D> {
  static void Read(const Json& j, RigidbodyType2D& v, FieldVisitor&) { detail::ReadNamedEnum(j, v, detail::kBodyTypeNames); }
  static void Write(Json& j, const RigidbodyType2D& v, FieldVisitor&) { j = detail::kBodyTypeNames[static_cast<int>(v)]; }
};
template <>
struct FieldCodec<CollisionDetectionMode2D> {
  static void Read(const Json& j, CollisionDetectionMode2D& v, FieldVisitor&) { detail::ReadNamedEnum(j, v, detail::kDetectionNames); }
  static void Write(Json& j, const CollisionDetectionMode2D& v, FieldVisitor&) { j = detail::kDetectionNames[static_cast<int>(v)]; }
};
template <>
struct FieldCodec<RigidbodyInterpolation2D> {
  static void Read(const Json& j, RigidbodyInterpolation2D& v, FieldVisitor&) { detail::ReadNamedEnum(j, v, detail::kInterpolationNames); }
  static void Write(Json& j, const RigidbodyInterpolation2D& v, FieldVisitor&) { j = detail::kInterpolationNames[static_cast<int>(v)]; }
};

namespace {

b2BodyType BodyTypeToB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// Brings an angle above 180 into the negative half, so a transform at 350 degrees starts its body
// at -10 rather than nearly a full turn round.
float TransformAngle(const Transform* t) {
  float z = t->eulerAngles().z;
  return z > 180.0f ? z - 360.0f : z;
}

}  // namespace

// Room for the colliders of most bodies, taken with the level: a body first
// made mid-ride gathers its colliders without allocating.
Rigidbody2D::Rigidbody2D() { colliders_.reserve(4); }

// Disabling or destroying the component has normally removed the body already; this catches one
// that is still there.
Rigidbody2D::~Rigidbody2D() {
  if (body_) DestroyBody();
}

void Rigidbody2D::OnEnable() { CreateBody(); }
void Rigidbody2D::OnDisable() { DestroyBody(); }
void Rigidbody2D::OnDestroy() { DestroyBody(); }

// Builds the body from the transform's pose and the stored settings, then claims the colliders
// that belong to it. Does nothing when a body exists, and refuses while the world is stepping.
void Rigidbody2D::CreateBody() {
  PhysicsWorld& w = PhysicsWorld::Get();
  if (body_ || !w.CheckUnlocked("creating a rigid body")) return;
  const Vector3 p = transform()->position();
  const float angle = TransformAngle(transform());
  b2BodyDef def;
  def.type = BodyTypeToB2(type_);
  def.position = {p.x, p.y};
  def.angle = angle * kDegToRad;
  // A velocity set while there was no body was parked in the pending fields and takes effect here.
  def.linearVelocity = Engine::ToB2(pendingVelocity_);
  def.angularVelocity = pendingAngularVelocity_ * kDegToRad;
  def.linearDamping = linearDrag_;
  def.angularDamping = angularDrag_;
  def.gravityScale = gravityScale_;
  def.fixedRotation = freezeRotation_;
  def.bullet = detection_ == CollisionDetectionMode2D::Continuous;
  def.enabled = simulated_;
  def.userData.pointer = PackId(id());
  body_ = w.CreateBody(def);
  // Both ends of the interpolation start at the same pose, so the first rendered frames don't
  // sweep in from wherever an earlier body was.
  prevPosition_ = currPosition_ = {p.x, p.y};
  prevAngle_ = currAngle_ = angle;
  w.Add(this);
  // Without this the first step would take the transform as moved by game code and teleport the
  // body.
  RecordSynced();

  // Colliders below that now have this as their nearest body move onto it.
  // Nested makings share one list, which keeps its room: a body made
  // mid-ride allocates nothing here.
  static std::vector<Collider2D*> below;
  const size_t first = below.size();
  gameObject()->GetComponentsInChildren(below);
  const size_t end = below.size();
  // Walks by index up to a fixed end: attaching may lead to another CreateBody, which appends to
  // the same list and can reallocate it. That call cuts the list back to its own start, so the
  // entries of this one survive.
  for (size_t i = first; i < end; ++i)
    if (Collider2D* c = below[i]; c->isActiveAndEnabled() && c->FindBody() == this) c->Attach();
  below.resize(first);
  // Attaching fixtures makes Box2D work out mass from densities, so the authored mass goes on
  // last.
  ApplyMass();
}

// Undoes CreateBody and passes the colliders on. Runs from OnDisable, OnDestroy and the
// destructor; once the body is gone, further calls return at the first test.
void Rigidbody2D::DestroyBody() {
  if (!body_) return;
  PhysicsWorld& w = PhysicsWorld::Get();
  if (!w.CheckUnlocked("destroying a rigid body")) return;
  // Moved out, not copied (each Detach takes itself off the list), and its
  // room handed back below: a body switched off mid-ride allocates nothing.
  std::vector<Collider2D*> attached;
  attached.swap(colliders_);
  // Colliders must let go before the body is destroyed: Box2D frees the remaining fixtures with
  // it, and the world's listener ignores that notice.
  for (Collider2D* c : attached) c->Detach();
  w.Remove(this);
  w.DestroyBody(body_);
  // Cleared before the colliders look for a new owner below, so this component no longer counts as
  // having a body.
  body_ = nullptr;
  // A body made again later (a pooled object reused) starts at rest.
  pendingVelocity_ = {};
  pendingAngularVelocity_ = 0.0f;
  movePosition_.reset();
  moveRotation_.reset();
  // A velocity saved for a requested move belonged to the old body and must not be put back on a
  // new one.
  restoreVelocity_ = false;
  // Colliders still in use fall back to the next body up, or stand alone.
  for (Collider2D* c : attached)
    if (c->isActiveAndEnabled() && c->LiveInHierarchy()) c->Attach();
  attached.clear();
  if (colliders_.empty()) colliders_.swap(attached);
}

// Lays the authored mass over what the shapes suggest: they provide the centre and the inertia
// unless those are overridden. Call it after anything that makes Box2D recompute mass. Only
// dynamic bodies have mass in Box2D, so others return at once.
void Rigidbody2D::ApplyMass() {
  if (!body_ || type_ != RigidbodyType2D::Dynamic) return;
  // Box2D recomputes mass from densities after fixture, type and rotation
  // changes; the authored mass, centre and inertia are laid over it here.
  float shapeMass = 0.0f, shapeInertia = 0.0f;  // inertia about the body origin
  b2Vec2 shapeCentre{0.0f, 0.0f};
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    // Triggers are left out, so a large sensor zone neither shifts the centre nor makes the body
    // harder to turn.
    if (f->IsSensor()) continue;
    b2MassData md;
    f->GetMassData(&md);
    shapeMass += md.mass;
    shapeCentre += md.mass * md.center;
    shapeInertia += md.I;
  }
  // Mass-weighted mean: masses 1 and 3 centred at x = 0 and x = 4 sum to 12, and 12 / 4 puts the
  // centre at x = 3. With no solid shape it stays at the origin.
  if (shapeMass > 0.0f) shapeCentre *= 1.0f / shapeMass;
  // Parallel axis theorem: moves the inertia from the body origin to the shapes' own centre.
  const float shapeCentralInertia = shapeMass > 0.0f ? shapeInertia - shapeMass * b2Dot(shapeCentre, shapeCentre) : 0.0f;

  const b2Vec2 centre = centerOfMass_ ? Engine::ToB2(*centerOfMass_) : shapeCentre;
  // Inertia grows in proportion to mass, so the shapes' value is scaled to the authored mass: 2 at
  // shape mass 4 becomes 5 at mass 10. Kept in a field because inertia() reports it when there is
  // no override.
  shapeInertia_ = shapeMass > 0.0f ? shapeCentralInertia * mass_ / shapeMass : 0.0f;
  const float central = inertia_.value_or(shapeInertia_);
  b2MassData md;
  md.mass = mass_;
  md.center = centre;
  // SetMassData expects inertia about the body origin, so the offset goes back in: mass 2 at
  // distance 3 with central inertia 5 gives 5 + 2 * 9 = 23.
  md.I = central + mass_ * b2Dot(centre, centre);
  // Box2D asserts that the inertia left about the centre is positive,
  // computed as it does it; a body with nothing to turn gets none.
  if (!(central > 0.0f) || !(md.I - mass_ * b2Dot(centre, centre) > 0.0f)) md.I = 0.0f;
  body_->SetMassData(&md);
}

void Rigidbody2D::set_bodyType(RigidbodyType2D type) {
  if (type_ == type) return;
  // Checked before the field is written, so a refused change leaves the field and the body in
  // agreement.
  if (body_ && !PhysicsWorld::Get().CheckUnlocked("changing a body type")) return;
  type_ = type;
  if (!body_) return;
  body_->SetType(BodyTypeToB2(type_));
  // SetType resets the mass data, which would drop the authored mass.
  ApplyMass();
  body_->SetAwake(type_ != RigidbodyType2D::Static);
}

void Rigidbody2D::set_simulated(bool value) {
  if (simulated_ == value) return;
  if (body_ && !PhysicsWorld::Get().CheckUnlocked("switching a body's simulation")) return;
  simulated_ = value;
  if (body_) body_->SetEnabled(value);
}

// With a live body its own pose is the answer, even if game code has moved the transform since the
// last step; the body takes that move in at the next one.
Vector2 Rigidbody2D::position() const {
  if (body_) return FromB2(body_->GetPosition());
  Vector3 p = transform()->position();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : TransformAngle(transform()); }

// Jumps at once, unlike MovePosition. Setting both interpolation ends to p keeps the jump from
// being drawn as a slide, and RecordSynced keeps the next step from taking this write for a move
// by game code.
void Rigidbody2D::set_position(Vector2 p) {
  if (body_) {
    if (!PhysicsWorld::Get().CheckUnlocked("moving a body")) return;
    body_->SetTransform(Engine::ToB2(p), body_->GetAngle());
    body_->SetAwake(true);
    prevPosition_ = currPosition_ = p;
    WritePose(p, rotation());
    RecordSynced();
  } else {
    Vector3 old = transform()->position();
    transform()->set_position({p.x, p.y, old.z});
  }
}

void Rigidbody2D::set_rotation(float degrees) {
  if (body_) {
    if (!PhysicsWorld::Get().CheckUnlocked("turning a body")) return;
    body_->SetTransform(body_->GetPosition(), degrees * kDegToRad);
    body_->SetAwake(true);
    prevAngle_ = currAngle_ = degrees;
    WritePose(position(), degrees);
    RecordSynced();
  } else {
    transform()->set_angle(degrees);
  }
}

Vector2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : pendingVelocity_; }

void Rigidbody2D::set_velocity(Vector2 v) {
  if (body_)
    body_->SetLinearVelocity(Engine::ToB2(v));
  else
    pendingVelocity_ = v;
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : pendingAngularVelocity_;
}

void Rigidbody2D::set_angularVelocity(float degreesPerSecond) {
  if (body_)
    body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
  else
    pendingAngularVelocity_ = degreesPerSecond;
}

void Rigidbody2D::set_mass(float mass) {
  // Written as a negated comparison so that NaN is refused along with zero and negative values.
  if (!(mass > 0.0f) || !std::isfinite(mass)) {
    Debug::LogError("Rigidbody2D '" + gameObject()->name() + "': mass must be a positive number (kept " +
                    std::to_string(mass_) + ")");
    return;
  }
  mass_ = mass;
  ApplyMass();
}

// A live dynamic body answers with the centre in use, including one derived from shapes; otherwise
// only the override is known, or the origin if there is none.
Vector2 Rigidbody2D::centerOfMass() const {
  if (body_ && type_ == RigidbodyType2D::Dynamic) return FromB2(body_->GetLocalCenter());
  return centerOfMass_.value_or(Vector2{});
}

void Rigidbody2D::set_centerOfMass(Vector2 local) {
  centerOfMass_ = local;
  ApplyMass();
}

Vector2 Rigidbody2D::worldCenterOfMass() const { return GetRelativePoint(centerOfMass()); }

float Rigidbody2D::inertia() const { return inertia_.value_or(shapeInertia_); }

void Rigidbody2D::set_inertia(float value) {
  if (!(value >= 0.0f) || !std::isfinite(value)) {
    Debug::LogError("Rigidbody2D '" + gameObject()->name() + "': inertia must be zero or more");
    return;
  }
  inertia_ = value;
  ApplyMass();
}

void Rigidbody2D::set_gravityScale(float value) {
  gravityScale_ = value;
  if (body_) body_->SetGravityScale(value);
}

void Rigidbody2D::set_drag(float value) {
  linearDrag_ = std::max(0.0f, value);
  if (body_) body_->SetLinearDamping(linearDrag_);
}

void Rigidbody2D::set_angularDrag(float value) {
  angularDrag_ = std::max(0.0f, value);
  if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::set_freezeRotation(bool value) {
  if (freezeRotation_ == value) return;
  if (body_ && !PhysicsWorld::Get().CheckUnlocked("freezing a body's rotation")) return;
  freezeRotation_ = value;
  if (!body_) return;
  body_->SetFixedRotation(value);
  // SetFixedRotation also recomputes mass from densities, so the authored values are laid over it
  // again.
  ApplyMass();
}

void Rigidbody2D::set_collisionDetectionMode(CollisionDetectionMode2D mode) {
  detection_ = mode;
  if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

void Rigidbody2D::set_sharedMaterial(PhysicsMaterial2D* material) {
  if (material_.get() == material) return;
  material_ = material;
  for (Collider2D* c : colliders_) c->ApplyMaterial();
}

// With no body the push is dropped, not kept for later as a velocity would be. A force acts over
// the next step, while an impulse changes velocity immediately; either one wakes the body.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulseToCenter(Engine::ToB2(force), true);
  else
    body_->ApplyForceToCenter(Engine::ToB2(force), true);
}

void Rigidbody2D::AddRelativeForce(Vector2 localForce, ForceMode2D mode) {
  if (!body_) return;
  AddForce(FromB2(body_->GetWorldVector(Engine::ToB2(localForce))), mode);
}

// Off the centre of mass this turns the body as well as pushing it.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyLinearImpulse(Engine::ToB2(force), Engine::ToB2(worldPoint), true);
  else
    body_->ApplyForce(Engine::ToB2(force), Engine::ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse)
    body_->ApplyAngularImpulse(torque, true);
  else
    body_->ApplyTorque(torque, true);
}

// Only records the target; the next PreStep turns it into a velocity that carries the body there,
// or a jump if it is too far for one step. A second call before then replaces the first, and an
// axis not asked for, position or rotation, holds its present value.
void Rigidbody2D::MovePosition(Vector2 position) { movePosition_ = position; }
void Rigidbody2D::MoveRotation(float degrees) { moveRotation_ = degrees; }

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }
void Rigidbody2D::Sleep() {
  if (body_) body_->SetAwake(false);
}
void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

// World to local: for a body at (2, 0) turned 90 degrees, world point (2, 1) becomes (1, 0).
// GetRelativePoint goes the other way. Without a body, both build the same transform from the
// component's pose.
Vector2 Rigidbody2D::GetPoint(Vector2 worldPoint) const {
  if (body_) return FromB2(body_->GetLocalPoint(Engine::ToB2(worldPoint)));
  b2Transform xf(Engine::ToB2(position()), b2Rot(rotation() * kDegToRad));
  return FromB2(b2MulT(xf, Engine::ToB2(worldPoint)));
}

Vector2 Rigidbody2D::GetRelativePoint(Vector2 localPoint) const {
  if (body_) return FromB2(body_->GetWorldPoint(Engine::ToB2(localPoint)));
  b2Transform xf(Engine::ToB2(position()), b2Rot(rotation() * kDegToRad));
  return FromB2(b2Mul(xf, Engine::ToB2(localPoint)));
}

Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
  return body_ ? FromB2(body_->GetLinearVelocityFromWorldPoint(Engine::ToB2(worldPoint))) : pendingVelocity_;
}

// How far rendering has got between the last two simulated poses: 0.015 s after a fixed step of
// 0.02 s gives 0.75. The clamp stops a long frame from running past the latest pose.
float Rigidbody2D::InterpolationFactor() const {
  const float h = PhysicsWorld::Get().lastStep();
  if (!(h > 0.0f)) return 1.0f;
  return std::clamp(static_cast<float>(Time::timeAsDouble() - Time::fixedTimeAsDouble()) / h, 0.0f, 1.0f);
}

Vector2 Rigidbody2D::interpolatedPosition() const {
  if (!body_) return position();
  return Vector2::LerpUnclamped(prevPosition_, currPosition_, InterpolationFactor());
}

float Rigidbody2D::interpolatedRotation() const {
  if (!body_) return rotation();
  // A plain blend works because body angles are not wrapped: 350 to 370 passes through 360 instead
  // of turning back.
  return prevAngle_ + (currAngle_ - prevAngle_) * InterpolationFactor();
}

// Reads the pose the transform asks for. Needs a live body, as do its callers in the pre-step.
void Rigidbody2D::TransformPose(Vector2& position, float& degrees) const {
  const Vector3 p = transform()->position();
  position = {p.x, p.y};
  degrees = transform()->angle();
  // The angle nearest the body's own, so a wound-up body keeps its turn count.
  const float current = body_->GetAngle() * kRadToDeg;
  // Adds whole turns only: with the body at 725 and the transform at 10, the difference rounds to
  // two turns and the result is 730, a 5 degree move instead of nearly two turns back.
  degrees += 360.0f * std::round((current - degrees) / 360.0f);
}

// Used before a step when the transform was moved and the body should jump, not glide. Velocity is
// left as it was.
void Rigidbody2D::TeleportFromTransform() {
  Vector2 p;
  float degrees = 0.0f;
  TransformPose(p, degrees);
  body_->SetTransform(Engine::ToB2(p), degrees * kDegToRad);
  body_->SetAwake(true);
  prevPosition_ = currPosition_ = p;
  prevAngle_ = currAngle_ = degrees;
  RecordSynced();
}

// Keeps the transform's z, which physics knows nothing of. The write changes the version, so a
// caller must record it as synced or the next step sees a move.
void Rigidbody2D::WritePose(Vector2 p, float degrees) {
  Transform* t = transform();
  t->SetPositionAndAngle({p.x, p.y, t->position().z}, degrees);
}

void Rigidbody2D::RecordSynced() { syncedVersion_ = ChainVersion(transform()); }

// Reads and writes the settings only; CreateBody is what carries them into Box2D.
void Rigidbody2D::Fields(FieldVisitor& v) {
  v("bodyType", type_);
  v("simulated", simulated_);
  v("mass", mass_);
  v("gravityScale", gravityScale_);
  v("linearDrag", linearDrag_);
  v("angularDrag", angularDrag_);
  v("freezeRotation", freezeRotation_);
  v("collisionDetection", detection_);
  v("interpolation", interpolation_);
  v("material", material_);
  // Optional overrides: absent means "from the colliders".
  constexpr float kUnset = std::numeric_limits<float>::quiet_NaN();
  // NaN marks a value the file didn't give, since zero is a valid centre and a valid inertia.
  // Unset overrides are not written, so after a reload they still come from the colliders.
  Vector2 centre = centerOfMass_.value_or(Vector2{kUnset, kUnset});
  float inertia = inertia_.value_or(kUnset);
  if (v.reading() || centerOfMass_) v("centerOfMass", centre);
  if (v.reading() || inertia_) v("inertia", inertia);
  if (v.reading()) {
    if (!std::isnan(centre.x)) centerOfMass_ = centre;
    if (!std::isnan(inertia)) inertia_ = inertia;
    // Loading fills the fields directly and bypasses the setters, so their limits are applied
    // again here: bad mass or negative inertia fails the load, while negative drag becomes zero.
    if (!(mass_ > 0.0f)) throw LoadError("'mass' must be a positive number");
    if (inertia_ && *inertia_ < 0.0f) throw LoadError("'inertia' must be zero or more");
    linearDrag_ = std::max(0.0f, linearDrag_);
    angularDrag_ = std::max(0.0f, angularDrag_);
  }
}

}  // namespace Engine
