/*
 * Turns Box2D contact begins and ends into enter, stay and exit callbacks. Begin and End only
 * record ids and geometry in pending_; Dispatch replays them in order, counts contacts per
 * collider pair, then gathers stays from the world's live contacts. Records hold ids instead of
 * pointers because objects may be destroyed before delivery. Each delivery goes to side A and then
 * side B, and within a side to the collider's object, then to its body's object if that is a
 * different one.
 */
#include "Engine/Physics2D/ContactEvents.h"

#include <box2d/box2d.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Collision2D.h"
#include "Engine/Physics2D/PhysicsWorld.h"
#include "Engine/Physics2D/Rigidbody2D.h"

namespace Engine {
namespace {

// Contact records hold ids taken from objects of a known type, and an id
// resolves only to the object it was taken from: no type check is needed.
template <class T>
T* Resolve(ObjectId id) {
  return static_cast<T*>(Object::Resolve(id));
}

}  // namespace

// Reserved so that a ride does not grow them; they keep their room when cleared.
ContactEvents::ContactEvents() {
  pending_.reserve(256);
  stays_.reserve(256);
  receiverIds_.reserve(16);
}

ContactEvents::Record ContactEvents::Sides(b2Contact* contact) {
  Record r;
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  r.trigger = fa->IsSensor() || fb->IsSensor();
  auto side = [](b2Fixture* f) {
    Side s;
    // Read from the fixture itself, so the pair can be counted even when no collider is found for
    // it.
    s.collider = UnpackId(f->GetUserData().pointer);
    if (Collider2D* c = ColliderOf(f)) {
      s.colliderObject = c->gameObject()->id();
      if (Rigidbody2D* rb = c->attachedRigidbody()) {
        s.body = rb->id();
        s.bodyObject = rb->gameObject()->id();
      }
    }
    return s;
  };
  r.a = side(fa);
  r.b = side(fb);
  return r;
}

ContactEvents::Record ContactEvents::Capture(b2Contact* contact, bool begin) {
  Record r = Sides(contact);
  r.begin = begin;
  b2Fixture* fa = contact->GetFixtureA();
  b2Fixture* fb = contact->GetFixtureB();
  b2Body* ba = fa->GetBody();
  b2Body* bb = fb->GetBody();
  // Taken for ends too: an exit has no points and reports this velocity instead.
  r.relativeAtCentres = FromB2(bb->GetLinearVelocity() - ba->GetLinearVelocity());
  // Trigger callbacks receive only a collider, so points are worked out for solid contacts alone.
  if (begin && !r.trigger && contact->GetManifold()->pointCount > 0) {
    b2WorldManifold wm;
    contact->GetWorldManifold(&wm);
    r.pointCount = contact->GetManifold()->pointCount;
    r.normal = FromB2(wm.normal);
    for (int i = 0; i < r.pointCount; ++i) {
      b2Vec2 p = wm.points[i];
      r.points[i] = FromB2(p);
      r.separations[i] = wm.separations[i];
      // Velocity at the point includes each body's spin, so two points of one contact can differ.
      r.relative[i] = FromB2(bb->GetLinearVelocityFromWorldPoint(p) - ba->GetLinearVelocityFromWorldPoint(p));
    }
  }
  return r;
}

void ContactEvents::Begin(b2Contact* contact) { pending_.push_back(Capture(contact, true)); }
void ContactEvents::End(b2Contact* contact) { pending_.push_back(Capture(contact, false)); }

int ContactEvents::TouchCount(ObjectId a, ObjectId b) const {
  const ContactPairs::Pair* p = pairs_.Find(a, b);
  return p ? p->count : 0;
}

void ContactEvents::Dispatch(b2World& world, uint64_t step) {
  dispatching_ = true;
  // By index: handlers may disable or destroy colliders, which appends exits.
  for (size_t i = 0; i < pending_.size(); ++i) {
    // A copy, because an exit appended by a handler may move the vector's storage.
    Record r = pending_[i];
    if (r.begin) {
      ContactPairs::Pair& p = pairs_.FindOrAdd(r.a.collider, r.b.collider);
      // A box landing across two chain segments begins twice: the count goes from 0 to 1 with an
      // enter, then from 1 to 2 in silence.
      if (p.count++ > 0) continue;
      p.trigger = r.trigger;
      p.enteredStep = step;
      p.listened = Listened(r);
      Deliver(r, Phase::Enter);
    } else {
      ContactPairs::Pair* p = pairs_.Find(r.a.collider, r.b.collider);
      // The reverse of the count above: 2 to 1 is silent, 1 to 0 goes on to the exit. An end for a
      // pair that is not in the table is dropped.
      if (!p || --p->count > 0) continue;
      r.trigger = p->trigger;  // a trigger toggled mid-contact still exits as it entered
      // Erased before delivery, so IsTouching() is already false inside an exit handler. The table
      // moves entries on erase, so p must not be used after this.
      pairs_.Erase(r.a.collider, r.b.collider);
      Deliver(r, Phase::Exit);
    }
  }
  pending_.clear();

  // Stays are gathered first and delivered after the walk, since a handler that destroys a body
  // would break the contact list being walked.
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching()) continue;
    ContactPairs::Pair* p = pairs_.Find(UnpackId(c->GetFixtureA()->GetUserData().pointer),
                                        UnpackId(c->GetFixtureB()->GetUserData().pointer));
    // A pair gets no stay in the step it entered, and stayStep lets through only the first of its
    // several contacts.
    if (!p || !p->listened || p->enteredStep == step || p->stayStep == step) continue;
    p->stayStep = step;
    // Working out the contact's points is most of a stay: only for a pair someone hears.
    Record sides = Sides(c);
    if (!Wanted(sides, Callback(p->trigger, Phase::Stay))) continue;
    // Passed as a begin so that the points are recorded; delivering a stay does not look at the
    // flag.
    stays_.push_back(Capture(c, true));
    stays_.back().trigger = p->trigger;
  }
  for (size_t i = 0; i < stays_.size(); ++i) Deliver(stays_[i], Phase::Stay);
  stays_.clear();
  dispatching_ = false;
}

void ContactEvents::Deliver(const Record& r, Phase phase) {
  DeliverSide(r, true, phase);
  DeliverSide(r, false, phase);
}

void ContactEvents::Fill(Collision2D& c, const Record& r, bool sideA) {
  const Side& self = sideA ? r.a : r.b;
  const Side& other = sideA ? r.b : r.a;
  const float sign = sideA ? 1.0f : -1.0f;  // recorded as seen from A
  c.collider_ = Resolve<Collider2D>(other.collider);
  c.otherCollider_ = Resolve<Collider2D>(self.collider);
  c.rigidbody_ = Resolve<Rigidbody2D>(other.body);
  c.otherRigidbody_ = Resolve<Rigidbody2D>(self.body);
  c.otherObject_ = Resolve<GameObject>(other.colliderObject);
  // Stored as B minus A. If A rests and B falls at (0, -3), A is told (0, -3) and B is told (0,
  // 3).
  c.relativeVelocity_ = (r.pointCount > 0 ? r.relative[0] : r.relativeAtCentres) * sign;
  c.contactCount_ = r.pointCount;
  for (int i = 0; i < r.pointCount; ++i) {
    ContactPoint2D& p = c.contacts_[static_cast<size_t>(i)];
    p.point = r.points[i];
    // With A below B the stored normal is (0, 1): A receives (0, -1) and B receives (0, 1), each
    // pointing towards the receiver.
    p.normal = r.normal * -sign;  // A's normal points from B to A
    p.separation = r.separations[i];
    p.relativeVelocity = r.relative[i] * sign;
  }
}

void ContactEvents::CollectBehaviours(ObjectId objectId) {
  // Emptied even when the object is gone, so the caller's loop then has no receivers left over
  // from the previous target.
  receiverIds_.clear();
  if (auto* go = Resolve<GameObject>(objectId)) receivers_.Collect(*go, receiverIds_);
}

Behaviour::Contact ContactEvents::Callback(bool trigger, Phase phase) {
  using Contact = Behaviour::Contact;
  switch (phase) {
    case Phase::Enter: return trigger ? Contact::TriggerEnter : Contact::CollisionEnter;
    case Phase::Stay: return trigger ? Contact::TriggerStay : Contact::CollisionStay;
    case Phase::Exit: break;
  }
  return trigger ? Contact::TriggerExit : Contact::CollisionExit;
}

// Stops at the first of the four objects that may take the callback; destroyed ones resolve to
// null and are skipped.
bool ContactEvents::Wanted(const Record& r, Behaviour::Contact which) {
  for (ObjectId id : {r.a.colliderObject, r.a.bodyObject, r.b.colliderObject, r.b.bodyObject})
    if (auto* go = Resolve<GameObject>(id); go && receivers_.Takes(*go, which)) return true;
  return false;
}

bool ContactEvents::Listened(const Record& r) {
  for (ObjectId id : {r.a.colliderObject, r.a.bodyObject, r.b.colliderObject, r.b.bodyObject})
    if (auto* go = Resolve<GameObject>(id); go && receivers_.Any(*go)) return true;
  return false;
}

void ContactEvents::DeliverSide(const Record& r, bool sideA, Phase phase) {
  const Side& self = sideA ? r.a : r.b;
  const Side& other = sideA ? r.b : r.a;
  // A body on a parent object makes two targets; a body on the collider's own object leaves the
  // second empty, so nobody is called twice.
  ObjectId targets[2] = {self.colliderObject, self.body && self.bodyObject != self.colliderObject ? self.bodyObject : ObjectId{}};
  for (ObjectId target : targets) {
    if (!target) continue;
    CollectBehaviours(target);
    // Ids, resolved right before each call: a handler may destroy the next one.
    const Behaviour::Contact which = Callback(r.trigger, phase);
    for (ObjectId id : receiverIds_) {
      auto* b = Resolve<Behaviour>(id);
      if (!b || b->IgnoresContact(which)) continue;
      if (r.trigger) {
        b->SendContact(which, nullptr, Resolve<Collider2D>(other.collider));
      } else {
        // Filled anew for each receiver, so pointers to things an earlier handler destroyed come
        // out null.
        Collision2D c;
        Fill(c, r, sideA);
        b->SendContact(which, &c, nullptr);
      }
      // By id again: the handler may have destroyed it.
      if (auto* still = Resolve<Behaviour>(id); still && still->IgnoresContact(which)) receivers_.NoteLearnt();
    }
  }
}

}  // namespace Engine
