#pragma once
// Engine-internal: the one Box2D world of the process and the registries that
// tie it to components. Game code uses Physics2D and the components instead.
#include <box2d/box2d.h>

#include <memory>
#include <numbers>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Physics2D/ContactEvents.h"

namespace Engine {

class Collider2D;
class HingeJoint2D;
class Rigidbody2D;
class Transform;

inline constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
inline constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(b2Vec2 v) { return {v.x, v.y}; }

// Fixture and joint user data carry the owner's ObjectId, never a pointer, so
// a callback that fires while the owner is being torn down resolves safely.
inline uintptr_t PackId(ObjectId id) { return (uintptr_t{id.generation} << 32) | id.index; }
inline ObjectId UnpackId(uintptr_t bits) {
  return ObjectId{static_cast<uint32_t>(bits & 0xffffffffu), static_cast<uint32_t>(bits >> 32)};
}
// The collider a fixture belongs to, or null once it is gone. Only colliders
// make fixtures, and an id resolves only to the object it was taken from, so
// no type check is needed.
Collider2D* ColliderOf(b2Fixture* fixture);

// The sum of the local-change counters of `t` and its ancestors: it changes
// whenever anything moves `t`'s world pose (or scale).
uint32_t ChainVersion(const Transform* t);
// The same sum from `t` up to, not including, `stop`.
uint32_t ChainVersionBelow(const Transform* t, const Transform* stop);

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  // The world, made fresh when the last body has gone, so that a reloaded
  // scene steps exactly as it did the first time.
  b2World& world();
  bool locked() const { return world_ && world_->IsLocked(); }
  // Reports and refuses a change while Box2D is stepping (it would abort).
  bool CheckUnlocked(const char* what) const;

  b2Body* CreateBody(const b2BodyDef& def);
  void DestroyBody(b2Body* body);
  // A static body at the origin, for joints anchored to the world.
  b2Body* ground();

  void Add(Rigidbody2D* body);
  void Remove(Rigidbody2D* body);
  void Add(Collider2D* collider);
  void Remove(Collider2D* collider);
  void Add(HingeJoint2D* joint);
  void Remove(HingeJoint2D* joint);
  const std::vector<Collider2D*>& colliders() const { return colliders_; }

  void Step(float h, int velocityIterations, int positionIterations);
  // Writes interpolated poses into transforms for rendering; Restore puts the
  // simulated poses back before the next step.
  void WriteInterpolated();
  void RestoreSimulated();

  ContactEvents& events() { return events_; }
  uint64_t stepCount() const { return steps_; }
  float lastStep() const { return lastStep_; }
  void RefilterAll();

 private:
  class Listener;
  void PreStep(float h);
  void PostStep(float h);
  void SortBodiesByDepth();
  // Sets the velocities that take the body to the pose in one step of h, put
  // back after it; returns false when that is too far, and it jumped instead.
  bool Aim(Rigidbody2D* body, Vector2 position, float degrees, float h);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  b2Body* ground_ = nullptr;
  int liveBodies_ = 0;
  bool used_ = false;
  std::vector<Rigidbody2D*> bodies_;  // parents before children once sorted
  bool bodiesSorted_ = true;
  std::vector<Collider2D*> colliders_;
  std::vector<HingeJoint2D*> joints_;
  ContactEvents events_;
  uint64_t steps_ = 0;
  float lastStep_ = 0.02f;
};

}  // namespace Engine
