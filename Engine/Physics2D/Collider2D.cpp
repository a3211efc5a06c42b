/*
 * Ties a collider to Box2D fixtures on a host body: that of the nearest live Rigidbody2D, or a
 * static body of its own. Attach picks the host and CreateFixtures maps the outline into its
 * space; Rebuild redoes the fixtures on the same host, and Detach undoes it all. Sync compares the
 * saved layer, placement, scale and material with the present ones and applies what differs.
 * Attach, Detach and Rebuild first ask the world whether it is unlocked, since Box2D forbids such
 * changes during a step.
 */
#include "Engine/Physics2D/Collider2D.h"

#include <algorithm>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Physics2D/PhysicsMaterial2D.h"
#include "Engine/Physics2D/PhysicsWorld.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Physics2D/ShapeBuilder.h"

namespace Engine {
namespace {

// Wakes sleeping bodies under a moved static body's shapes: Box2D does not
// look for contacts between a static body and a sleeping one.
void WakeOverlapping(b2Body* host) {
  struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
      f->GetBody()->SetAwake(true);
      // True keeps the query going; false would stop it at the first fixture found.
      return true;
    }
  } waker;
  // A chain has one child per segment, and each is queried with its own box, so a long terrain
  // line does not wake everything within its overall bounds.
  for (b2Fixture* f = host->GetFixtureList(); f; f = f->GetNext())
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
      b2AABB box;
      f->GetShape()->ComputeAABB(&box, host->GetTransform(), i);
      host->GetWorld()->QueryAABB(&waker, box);
    }
}

// Room most colliders' shapes fit in, taken as the collider is made (with its
// level), so one first switched on mid-ride allocates nothing for its list.
constexpr size_t kUsualShapes = 4;

}  // namespace

Collider2D::Collider2D() { fixtures_.reserve(kUsualShapes); }

Collider2D::~Collider2D() {
  if (host_) Detach();
}

void Collider2D::OnEnable() { Attach(); }
void Collider2D::OnDisable() { Detach(); }
void Collider2D::OnDestroy() { Detach(); }

// Walks from this object up to the root. A Rigidbody2D that is disabled or has no Box2D body yet
// is passed over, so one higher up can still be chosen.
Rigidbody2D* Collider2D::FindBody() const {
  for (const GameObject* g = gameObject(); g; g = g->parent())
    if (auto* rb = g->GetComponent<Rigidbody2D>(); rb && rb->isActiveAndEnabled() && rb->body()) return rb;
  return nullptr;
}

bool Collider2D::LiveInHierarchy() const {
  for (const GameObject* g = gameObject(); g; g = g->parent())
    if (!g->activeInHierarchy()) return false;
  return true;
}

void Collider2D::Attach() {
  PhysicsWorld& w = PhysicsWorld::Get();
  if (!w.CheckUnlocked("attaching a collider")) return;
  // Drops the old host first, so fixtures_ never mixes fixtures of two bodies.
  if (host_) Detach();
  attached_ = FindBody();
  if (attached_) {
    host_ = attached_->body();
    ownsHost_ = false;
    attached_->colliders_.push_back(this);
  } else {
    const Vector3 p = transform()->position();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {p.x, p.y};
    def.angle = transform()->eulerAngles().z * kDegToRad;
    def.userData.pointer = PackId(id());
    host_ = w.CreateBody(def);
    ownsHost_ = true;
  }
  w.Add(this);
  CreateFixtures();
  // Box2D recomputes a body's mass when a fixture with density is added, so the body's own mass is
  // applied again once all fixtures exist.
  if (attached_) attached_->ApplyMass();
  // The first attach wakes nothing; a later one may put static ground under bodies that are
  // already asleep.
  if (ownsHost_ && attachedOnce_) WakeOverlapping(host_);
  attachedOnce_ = true;
}

void Collider2D::Detach() {
  if (!host_) return;
  PhysicsWorld& w = PhysicsWorld::Get();
  if (!w.CheckUnlocked("detaching a collider")) return;
  // Fixtures go first, while attached_ is still set: destroying them ends their contacts, and
  // ContactEvents then reads the rigidbody from this collider. Destroying the body first would
  // also leave fixtures_ full of dangling pointers.
  DestroyFixtures();
  if (ownsHost_) {
    w.DestroyBody(host_);
  } else if (attached_) {
    auto& list = attached_->colliders_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    attached_->ApplyMass();
  }
  w.Remove(this);
  host_ = nullptr;
  attached_ = nullptr;
  ownsHost_ = false;
}

void Collider2D::CreateFixtures() {
  Transform* t = transform();
  const b2Transform& hostXf = host_->GetTransform();
  auto toHost = [&](Vector3 world) { return FromB2(b2MulT(hostXf, b2Vec2{world.x, world.y})); };
  const Vector3 o = t->TransformPoint({0, 0, 0});
  ShapeFrame frame;
  frame.origin = toHost(o);
  // The axes are differences of transformed points, so translation cancels out and only the host's
  // rotation is undone; scale stays in their length. With the host and collider both turned 90
  // degrees and a scale of 2, local x is (0, 2) in the world and (2, 0) on the host.
  frame.axisX = FromB2(b2MulT(hostXf.q, Engine::ToB2(Vector2{t->TransformPoint({1, 0, 0}).x - o.x, t->TransformPoint({1, 0, 0}).y - o.y})));
  frame.axisY = FromB2(b2MulT(hostXf.q, Engine::ToB2(Vector2{t->TransformPoint({0, 1, 0}).x - o.x, t->TransformPoint({0, 1, 0}).y - o.y})));

  layer_ = gameObject()->layer();
  b2FixtureDef def;
  def.density = 1.0f;  // the body scales mass to its authored value
  def.isSensor = isTrigger_;
  def.friction = friction();
  def.restitution = bounciness();
  // The layer travels in the category field; the contact filter reads it
  // against the 32-layer matrix (Box2D's own masks have only 16 bits).
  def.filter.categoryBits = static_cast<uint16>(layer_);
  def.filter.maskBits = 0xffff;
  def.userData.pointer = PackId(id());
  ShapeBuilder builder(host_, frame, def, TypeName(), gameObject()->name(), fixtures_);
  BuildShapes(builder);

  // Saved for Sync to compare against. On a body only the chain below it matters, because the
  // fixtures travel with the body.
  placementVersion_ = ownsHost_ ? ChainVersion(t) : ChainVersionBelow(t, attached_->transform());
  builtScale_ = t->lossyScale();
  appliedMaterial_ = material_ ? material_.get() : (attached_ ? attached_->sharedMaterial() : nullptr);
  materialVersion_ = appliedMaterial_ ? appliedMaterial_->version() : 0;
}

void Collider2D::DestroyFixtures() {
  for (b2Fixture* f : fixtures_) host_->DestroyFixture(f);
  fixtures_.clear();
}

void Collider2D::Rebuild() {
  // Without a host the setters only store their value, and the next Attach builds from it.
  if (!host_ || !PhysicsWorld::Get().CheckUnlocked("changing a collider's shape")) return;
  DestroyFixtures();
  // CreateFixtures maps into wherever the host stands, so a static body is brought to the current
  // transform first.
  if (ownsHost_) {
    const Vector3 p = transform()->position();
    host_->SetTransform({p.x, p.y}, transform()->eulerAngles().z * kDegToRad);
  }
  CreateFixtures();
  if (attached_) attached_->ApplyMass();
  if (ownsHost_) WakeOverlapping(host_);
}

void Collider2D::Sync() {
  if (!host_) return;
  if (gameObject()->layer() != layer_) {
    layer_ = gameObject()->layer();
    for (b2Fixture* f : fixtures_) {
      b2Filter filter = f->GetFilterData();
      filter.categoryBits = static_cast<uint16>(layer_);
      f->SetFilterData(filter);  // also re-checks existing contacts
    }
  }
  Transform* t = transform();
  if (ownsHost_) {
    const uint32_t v = ChainVersion(t);
    if (v != placementVersion_) {
      // Scale is baked into the fixtures, so a change of it needs new ones; a plain move or turn
      // only repositions the static body.
      if (!(t->lossyScale() == builtScale_)) {
        Rebuild();
      } else {
        const Vector3 p = t->position();
        host_->SetTransform({p.x, p.y}, t->eulerAngles().z * kDegToRad);
        // Rebuild saves the version through CreateFixtures; this path must do it itself, or the
        // next Sync would move the body and wake its neighbours again.
        placementVersion_ = v;
        WakeOverlapping(host_);
      }
    }
  } else if (ChainVersionBelow(t, attached_->transform()) != placementVersion_ || !(t->lossyScale() == builtScale_)) {
    // Fixtures are fixed in body space, so a shift of the collider against its body also needs new
    // ones.
    Rebuild();
  }
  const PhysicsMaterial2D* m = material_ ? material_.get() : (attached_ ? attached_->sharedMaterial() : nullptr);
  // Editing a material leaves the pointer the same, so its version is compared too.
  if (m != appliedMaterial_ || (m && m->version() != materialVersion_)) ApplyMaterial();
}

void Collider2D::ApplyMaterial() {
  appliedMaterial_ = material_ ? material_.get() : (attached_ ? attached_->sharedMaterial() : nullptr);
  materialVersion_ = appliedMaterial_ ? appliedMaterial_->version() : 0;
  // With no host only the bookkeeping above is done; CreateFixtures reads the surface values when
  // the collider attaches.
  if (!host_) return;
  for (b2Fixture* f : fixtures_) {
    f->SetFriction(friction());
    f->SetRestitution(bounciness());
  }
  // Box2D mixes a contact's friction once, when it begins: refresh touching ones.
  for (b2ContactEdge* e = host_->GetContactList(); e; e = e->next) {
    b2Contact* c = e->contact;
    // The host may carry other colliders' fixtures as well, so its contacts are narrowed to those
    // of this collider.
    auto mine = [&](b2Fixture* f) { return std::find(fixtures_.begin(), fixtures_.end(), f) != fixtures_.end(); };
    if (mine(c->GetFixtureA()) || mine(c->GetFixtureB())) {
      c->ResetFriction();
      c->ResetRestitution();
    }
  }
}

float Collider2D::friction() const {
  if (material_) return material_->friction();
  if (attached_ && attached_->sharedMaterial()) return attached_->sharedMaterial()->friction();
  return PhysicsMaterial2D::kDefaultFriction;
}

float Collider2D::bounciness() const {
  if (material_) return material_->bounciness();
  if (attached_ && attached_->sharedMaterial()) return attached_->sharedMaterial()->bounciness();
  return PhysicsMaterial2D::kDefaultBounciness;
}

void Collider2D::set_isTrigger(bool value) {
  if (isTrigger_ == value) return;
  isTrigger_ = value;
  for (b2Fixture* f : fixtures_) f->SetSensor(value);
  if (attached_) attached_->ApplyMass();
}

void Collider2D::set_offset(Vector2 value) {
  offset_ = value;
  Rebuild();
}

void Collider2D::set_sharedMaterial(PhysicsMaterial2D* material) {
  if (material_.get() == material) return;
  material_ = material;
  ApplyMaterial();
}

bool Collider2D::IsTouching(const Collider2D* other) const {
  // The count changes as ContactEvents dispatches, so the answer follows the enter and exit
  // callbacks rather than Box2D's live contacts.
  return other && PhysicsWorld::Get().events().TouchCount(id(), other->id()) > 0;
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  // Box2D chain and edge shapes contain no point, so only fixtures with an area can answer true.
  for (b2Fixture* f : fixtures_)
    if (f->TestPoint(Engine::ToB2(worldPoint))) return true;
  return false;
}

void Collider2D::Fields(FieldVisitor& v) {
  v("isTrigger", isTrigger_);
  v("offset", offset_);
  v("material", material_);
}

}  // namespace Engine
