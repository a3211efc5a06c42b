#include "Engine/Physics2D/PhysicsWorld.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/HingeJoint2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"

namespace Engine {

uint32_t ChainVersion(const Transform* t) { return ChainVersionBelow(t, nullptr); }

uint32_t ChainVersionBelow(const Transform* t, const Transform* stop) {
  uint32_t sum = 0;
  for (; t && t != stop; t = t->parent()) sum += t->version();
  return sum;
}

Collider2D* ColliderOf(b2Fixture* fixture) {
  return static_cast<Collider2D*>(Object::Resolve(UnpackId(fixture->GetUserData().pointer)));
}

class PhysicsWorld::Listener : public b2ContactListener, public b2ContactFilter, public b2DestructionListener {
 public:
  explicit Listener(ContactEvents& events) : events_(events) {}
  void BeginContact(b2Contact* c) override { events_.Begin(c); }
  void EndContact(b2Contact* c) override { events_.End(c); }
  // Layers ride in the category field (see Collider2D).
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return Physics2D::LayersCollide(a->GetFilterData().categoryBits, b->GetFilterData().categoryBits);
  }
  void SayGoodbye(b2Joint* joint) override {
    if (auto* j = dynamic_cast<HingeJoint2D*>(Object::Resolve(UnpackId(joint->GetUserData().pointer)))) j->Forget();
  }
  void SayGoodbye(b2Fixture*) override {}  // colliders always detach before their body goes

 private:
  ContactEvents& events_;
};

PhysicsWorld& PhysicsWorld::Get() {
  static PhysicsWorld w;
  return w;
}

b2World& PhysicsWorld::world() {
  if (world_ && used_ && liveBodies_ == 0) {
    // Nothing left in it: start over, so broad-phase and solver order depend
    // only on what the new scene builds.
    ground_ = nullptr;
    world_.reset();
    used_ = false;
  }
  if (!world_) {
    const Vector2 g = Physics2D::gravity();
    world_ = std::make_unique<b2World>(b2Vec2{g.x, g.y});
    listener_ = std::make_unique<Listener>(events_);
    world_->SetContactListener(listener_.get());
    world_->SetContactFilter(listener_.get());
    world_->SetDestructionListener(listener_.get());
  }
  return *world_;
}

bool PhysicsWorld::CheckUnlocked(const char* what) const {
  if (!locked()) return true;
  Debug::LogError(std::string("Physics2D: ") + what + " while the world is stepping is not allowed; ignored");
  return false;
}

b2Body* PhysicsWorld::CreateBody(const b2BodyDef& def) {
  b2Body* b = world().CreateBody(&def);
  ++liveBodies_;
  used_ = true;
  return b;
}

void PhysicsWorld::DestroyBody(b2Body* body) {
  world_->DestroyBody(body);
  --liveBodies_;
}

b2Body* PhysicsWorld::ground() {
  if (!ground_) {
    b2BodyDef def;
    ground_ = world().CreateBody(&def);
  }
  return ground_;
}

void PhysicsWorld::Add(Rigidbody2D* body) {
  bodies_.push_back(body);
  bodiesSorted_ = false;
}
void PhysicsWorld::Remove(Rigidbody2D* body) {
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), body), bodies_.end());
  bodiesSorted_ = false;  // no body may keep it as the body above
}
void PhysicsWorld::Add(Collider2D* collider) { colliders_.push_back(collider); }
void PhysicsWorld::Remove(Collider2D* collider) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), collider), colliders_.end());
}
void PhysicsWorld::Add(HingeJoint2D* joint) { joints_.push_back(joint); }
void PhysicsWorld::Remove(HingeJoint2D* joint) { joints_.erase(std::remove(joints_.begin(), joints_.end(), joint), joints_.end()); }

void PhysicsWorld::RefilterAll() {
  for (Collider2D* c : colliders_)
    for (b2Fixture* f : c->fixtures()) f->Refilter();
}

void PhysicsWorld::SortBodiesByDepth() {
  if (bodiesSorted_) return;
  auto depth = [](const Rigidbody2D* b) {
    int d = 0;
    for (const Transform* t = b->transform()->parent(); t; t = t->parent()) ++d;
    return d;
  };
  // Stable, and in place: std::stable_sort would take a buffer from the heap
  // each time a body joins mid-ride; the list is nearly sorted already.
  for (size_t i = 1; i < bodies_.size(); ++i) {
    Rigidbody2D* body = bodies_[i];
    const int d = depth(body);
    size_t j = i;
    for (; j > 0 && depth(bodies_[j - 1]) > d; --j) bodies_[j] = bodies_[j - 1];
    bodies_[j] = body;
  }
  for (Rigidbody2D* rb : bodies_) {
    rb->bodyAbove_ = nullptr;
    for (const Transform* t = rb->transform()->parent(); t && !rb->bodyAbove_; t = t->parent()) {
      Rigidbody2D* above = t->gameObject()->GetComponent<Rigidbody2D>();
      if (above && above->body_) rb->bodyAbove_ = above;
    }
  }
  bodiesSorted_ = true;
}

bool PhysicsWorld::Aim(Rigidbody2D* rb, Vector2 position, float degrees, float h) {
  b2Body* b = rb->body_;
  const b2Vec2 p0 = b->GetPosition();
  const float a0 = b->GetAngle();
  const b2Vec2 p1 = ToB2(position);
  const float a1 = degrees * kDegToRad;
  // Aim the centre of mass, which is what Box2D moves with the velocity.
  const b2Vec2 c = b->GetLocalCenter();
  const b2Vec2 delta = (p1 + b2Mul(b2Rot(a1), c)) - (p0 + b2Mul(b2Rot(a0), c));
  if (rb->type_ == RigidbodyType2D::Static || delta.Length() > b2_maxTranslation ||
      std::fabs(a1 - a0) > b2_maxRotation) {
    // Further than Box2D moves in one step (or a static body): jump.
    b->SetTransform(p1, a1);
    b->SetAwake(true);
    return false;
  }
  if (!rb->restoreVelocity_) {
    rb->savedVelocity_ = FromB2(b->GetLinearVelocity());
    rb->savedAngularVelocity_ = b->GetAngularVelocity();
  }
  rb->restoreVelocity_ = true;
  b2Vec2 v = (1.0f / h) * delta;
  float w = (a1 - a0) / h;
  if (rb->type_ == RigidbodyType2D::Dynamic) {
    // Box2D adds gravity and then damps before moving: undo both in advance.
    v = (1.0f + h * b->GetLinearDamping()) * v - (h * b->GetGravityScale()) * world_->GetGravity();
    w *= 1.0f + h * b->GetAngularDamping();
  }
  b->SetLinearVelocity(v);
  b->SetAngularVelocity(w);
  b->SetAwake(true);
  return true;
}

void PhysicsWorld::PreStep(float h) {
  SortBodiesByDepth();
  for (Rigidbody2D* rb : bodies_) {
    rb->jumped_ = false;
    const bool moveAsked = rb->movePosition_ || rb->moveRotation_;
    if (ChainVersion(rb->transform()) != rb->syncedVersion_) {
      // Game code or an animation moved the transform (or a parent). A
      // kinematic body glides there during the step, as a moved platform
      // does, so Box2D keeps its contacts instead of searching anew; it jumps
      // along when the body above it jumped (a restart, not a motion).
      const bool glide = rb->type_ == RigidbodyType2D::Kinematic && !moveAsked &&
                         !(rb->bodyAbove_ && rb->bodyAbove_->jumped_);
      if (glide) {
        rb->TransformPose(rb->followPosition_, rb->followAngle_);
        rb->following_ = true;
        rb->jumped_ = !Aim(rb, rb->followPosition_, rb->followAngle_, h);
      } else {
        rb->TeleportFromTransform();
        rb->jumped_ = true;
      }
    }
    if (moveAsked) {
      b2Body* b = rb->body_;
      const Vector2 p1 = rb->movePosition_ ? *rb->movePosition_ : FromB2(b->GetPosition());
      const float a1 = rb->moveRotation_ ? *rb->moveRotation_ : b->GetAngle() * kRadToDeg;
      rb->movePosition_.reset();
      rb->moveRotation_.reset();
      Aim(rb, p1, a1, h);
    }
    rb->prevPosition_ = rb->currPosition_;
    rb->prevAngle_ = rb->currAngle_;
  }
  for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->Sync();
  for (size_t i = 0; i < joints_.size(); ++i) joints_[i]->TryCreate();
}

void PhysicsWorld::PostStep(float h) {
  for (Rigidbody2D* rb : bodies_) {
    b2Body* b = rb->body_;
    if (rb->restoreVelocity_) {
      b->SetLinearVelocity(ToB2(rb->savedVelocity_));
      b->SetAngularVelocity(rb->savedAngularVelocity_);
      rb->restoreVelocity_ = false;
    }
    if (rb->following_) {
      // The transform leads: it keeps its pose, and the body, which reached
      // it up to rounding, aims from where it really is next step.
      rb->following_ = false;
      rb->currPosition_ = rb->followPosition_;
      rb->currAngle_ = rb->followAngle_;
      continue;
    }
    const Vector2 p = FromB2(b->GetPosition());
    const float a = b->GetAngle() * kRadToDeg;
    if (p == rb->currPosition_ && a == rb->currAngle_) continue;
    rb->currPosition_ = p;
    rb->currAngle_ = a;
    rb->WritePose(p, a);  // parents first, so children write over a settled parent
  }
  for (Rigidbody2D* rb : bodies_) rb->RecordSynced();
  // Joints break after the step: Box2D refuses changes while it steps.
  for (size_t i = 0; i < joints_.size();) {
    HingeJoint2D* j = joints_[i];
    j->CheckBreak(h);
    if (i < joints_.size() && joints_[i] == j) ++i;
  }
}

void PhysicsWorld::Step(float h, int velocityIterations, int positionIterations) {
  b2World& w = world();
  PreStep(h);
  w.Step(h, velocityIterations, positionIterations);
  ++steps_;
  lastStep_ = h;
  PostStep(h);
  events_.Dispatch(w, steps_);
}

void PhysicsWorld::WriteInterpolated() {
  SortBodiesByDepth();
  // Decide first, then write: writing a parent changes its children's versions.
  bool any = false;
  for (Rigidbody2D* rb : bodies_) {
    rb->cleanBeforeInterp_ = ChainVersion(rb->transform()) == rb->syncedVersion_;
    rb->interpWritten_ = rb->cleanBeforeInterp_ && rb->interpolation_ == RigidbodyInterpolation2D::Interpolate;
    any = any || rb->interpWritten_;
  }
  if (!any) return;
  for (Rigidbody2D* rb : bodies_)
    if (rb->interpWritten_) rb->WritePose(rb->interpolatedPosition(), rb->interpolatedRotation());
  for (Rigidbody2D* rb : bodies_)
    if (rb->interpWritten_) rb->interpVersion_ = ChainVersion(rb->transform());
}

void PhysicsWorld::RestoreSimulated() {
  // A transform that game code moved since keeps that move (the body follows
  // at the next step); the others go back to the simulated pose.
  bool any = false;
  for (Rigidbody2D* rb : bodies_) {
    rb->interpWritten_ = rb->interpWritten_ && ChainVersion(rb->transform()) == rb->interpVersion_;
    any = any || rb->interpWritten_;
  }
  if (!any) return;
  for (Rigidbody2D* rb : bodies_)
    if (rb->interpWritten_) rb->WritePose(rb->currPosition_, rb->currAngle_);
  for (Rigidbody2D* rb : bodies_) {
    // Bodies below a restored one changed version without moving: they stay in sync.
    if (rb->interpWritten_ || (rb->cleanBeforeInterp_ && rb->transform()->position().x == rb->currPosition_.x &&
                               rb->transform()->position().y == rb->currPosition_.y))
      rb->RecordSynced();
    rb->interpWritten_ = false;
  }
}

}  // namespace Engine
