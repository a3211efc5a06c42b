#pragma once
// Engine-internal: contact notifications, recorded while Box2D steps (the
// world is locked then) and delivered after it. Box2D makes one contact per
// chain segment or polygon piece; a count per collider pair turns those into
// one enter (0 -> 1) and one exit (1 -> 0) per pair.
#include <cstdint>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Physics2D/ContactPairs.h"
#include "Engine/Physics2D/ContactReceivers.h"

class b2Contact;
class b2World;

namespace Engine {

class Behaviour;
class Collision2D;

class ContactEvents {
 public:
  ContactEvents();

  // Called from Box2D's contact listener (inside the step, or at once when a
  // fixture or body is destroyed or disabled).
  void Begin(b2Contact* contact);
  void End(b2Contact* contact);

  // Delivers what was recorded, then the stays of pairs that went on touching
  // (for pairs whose objects had a listener when they met).
  // Handlers may change the world; the exits that causes are delivered in the
  // same pass.
  void Dispatch(b2World& world, uint64_t step);
  bool dispatching() const { return dispatching_; }

  // Contacts currently touching between two colliders (0 when apart).
  int TouchCount(ObjectId a, ObjectId b) const;

 private:
  enum class Phase : uint8_t { Enter, Stay, Exit };
  struct Side {
    ObjectId collider, colliderObject, body, bodyObject;
  };
  struct Record {
    bool begin = true;
    bool trigger = false;
    Side a, b;
    int pointCount = 0;
    Vector2 points[2];
    float separations[2] = {0, 0};
    Vector2 relative[2];  // B's velocity minus A's at each point
    Vector2 relativeAtCentres;
    Vector2 normal;  // from A to B
  };
  // Who touches whom (colliders, bodies, their objects), without the points.
  static Record Sides(b2Contact* contact);
  static Record Capture(b2Contact* contact, bool begin);
  static Behaviour::Contact Callback(bool trigger, Phase phase);
  // Some receiver on either side takes `which` (or is not yet known to ignore it).
  bool Wanted(const Record& r, Behaviour::Contact which);
  void Deliver(const Record& r, Phase phase);
  void DeliverSide(const Record& r, bool sideA, Phase phase);
  void CollectBehaviours(ObjectId objectId);
  bool Listened(const Record& r);
  static void Fill(Collision2D& c, const Record& r, bool sideA);

  std::vector<Record> pending_;
  std::vector<Record> stays_;
  std::vector<ObjectId> receiverIds_;  // of one delivery, taken before its calls
  ContactPairs pairs_;
  ContactReceivers receivers_;
  bool dispatching_ = false;
};

}  // namespace Engine
