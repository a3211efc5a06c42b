/*
 * Holds the global 2D physics settings and carries out queries and steps on PhysicsWorld's Box2D
 * world. Install hooks stepping into the player loop, where each fixed step calls Simulate unless
 * autoSimulation is off. Queries share one filter, Queried, and map Box2D fixtures back to
 * colliders; since one collider may own several fixtures or chain segments, the queries that
 * return lists merge these into one result per collider. The settings live in a single static
 * object, and gravity is also passed on to the Box2D world when set.
 */
#include "Engine/Physics2D/Physics2D.h"

#include <algorithm>
#include <array>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/PhysicsWorld.h"

namespace Engine {
namespace {

struct Settings {
  Vector2 gravity{0.0f, -9.81f};
  int velocityIterations = 8;
  int positionIterations = 3;
  bool autoSimulation = true;
  bool queriesHitTriggers = true;
  std::array<uint32_t, Physics2D::kLayerCount> collides;  // bit b of row a: a meets b
  // All bits set: every layer meets every other until told otherwise.
  Settings() { collides.fill(0xffffffffu); }
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
Settings& S() {
  static Settings s;
  return s;
}

bool ValidLayer(int layer, const char* what) {
  if (layer >= 0 && layer < Physics2D::kLayerCount) return true;
  Debug::LogError(std::string("Physics2D.") + what + ": layer " + std::to_string(layer) + " is outside 0..31");
  return false;
}

void FixedStepHook() {
  // Read at each fixed step, so switching it needs no change to the hooks. When off, stepping is
  // left to direct calls of Simulate.
  if (S().autoSimulation) Physics2D::Simulate(Time::fixedDeltaTime());
}
void InterpolateHook() { PhysicsWorld::Get().WriteInterpolated(); }
void RestoreHook() { PhysicsWorld::Get().RestoreSimulated(); }

}  // namespace

namespace {

// Whether a query sees the collider at all.
bool Queried(const Collider2D* c, int layerMask) {
  // Null, disabled and inactive colliders are never reported, whatever the mask.
  if (!c || !c->isActiveAndEnabled()) return false;
  if (c->isTrigger() && !S().queriesHitTriggers) return false;
  // Shifted as unsigned, so layer 31, the sign bit of the int mask, works like the rest. A mask of
  // 5 sees layers 0 and 2.
  return ((static_cast<uint32_t>(layerMask) >> c->gameObject()->layer()) & 1u) != 0;
}

}  // namespace

Vector2 Physics2D::gravity() { return S().gravity; }
void Physics2D::set_gravity(Vector2 g) {
  S().gravity = g;
  PhysicsWorld::Get().world().SetGravity({g.x, g.y});
}
int Physics2D::velocityIterations() { return S().velocityIterations; }
// At least one iteration: 0 or a negative number is stored as 1.
void Physics2D::set_velocityIterations(int n) { S().velocityIterations = std::max(1, n); }
int Physics2D::positionIterations() { return S().positionIterations; }
void Physics2D::set_positionIterations(int n) { S().positionIterations = std::max(1, n); }
bool Physics2D::autoSimulation() { return S().autoSimulation; }
void Physics2D::set_autoSimulation(bool on) { S().autoSimulation = on; }
bool Physics2D::queriesHitTriggers() { return S().queriesHitTriggers; }
void Physics2D::set_queriesHitTriggers(bool on) { S().queriesHitTriggers = on; }

// Keeps the table symmetric: ignoring layers 8 and 9 clears bit 9 of row 8 and bit 8 of row 9.
// Both rows are written before RefilterAll runs, and one bad layer leaves the table untouched.
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a, "IgnoreLayerCollision") || !ValidLayer(b, "IgnoreLayerCollision")) return;
  auto set = [&](int row, int bit) {
    if (ignore)
      S().collides[static_cast<size_t>(row)] &= ~(1u << bit);
    else
      S().collides[static_cast<size_t>(row)] |= 1u << bit;
  };
  set(a, b);
  set(b, a);
  PhysicsWorld::Get().RefilterAll();
}

bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !LayersCollide(a, b); }

bool Physics2D::LayersCollide(int a, int b) {
  // Layers outside the table count as colliding, without an error.
  if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) return true;
  // One row is enough, as IgnoreLayerCollision writes both.
  return (S().collides[static_cast<size_t>(a)] >> b) & 1u;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
  std::vector<Collider2D*> results;
  OverlapCircleAll(point, radius, layerMask, results);
  return results;
}

void Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask, std::vector<Collider2D*>& results) {
  // Cleared before the radius test, so a refused query gives an empty list and not the last
  // results.
  results.clear();
  // Refuses negative and NaN radii; 0 is allowed and asks about a single point.
  if (!(radius >= 0.0f)) return;
  // Candidates from the broad phase (padded boxes, one per chain segment)...
  // The candidates' list is kept between queries: a query allocates nothing.
  static std::vector<b2Fixture*> candidates;
  // Fixtures left from the last query may have been destroyed since, so drop them before anything
  // reads the list.
  candidates.clear();
  struct Gather : b2QueryCallback {
    std::vector<b2Fixture*>& found;
    explicit Gather(std::vector<b2Fixture*>& list) : found(list) {}
    bool ReportFixture(b2Fixture* f) override {
      // Box2D reports a chain once for every segment whose box is touched; each fixture is kept
      // once.
      if (std::find(found.begin(), found.end(), f) == found.end()) found.push_back(f);
      return true;
    }
  } gather(candidates);
  b2World& world = PhysicsWorld::Get().world();
  b2AABB box;
  box.lowerBound = {point.x - radius, point.y - radius};
  box.upperBound = {point.x + radius, point.y + radius};
  world.QueryAABB(&gather, box);

  // ...then an exact test of each shape against the circle.
  b2CircleShape circle;
  circle.m_p = {point.x, point.y};
  circle.m_radius = radius;
  // The circle's centre is already in world coordinates, so it needs no transform of its own.
  b2Transform identity;
  identity.SetIdentity();
  for (b2Fixture* f : gather.found) {
    auto* c = ColliderOf(f);
    if (!Queried(c, layerMask)) continue;
    // Another fixture of the same collider has already matched, so the exact test can be skipped.
    if (std::find(results.begin(), results.end(), c) != results.end()) continue;
    const b2Shape* shape = f->GetShape();
    // A chain has one child per segment, other shapes have one in all. The first overlap settles
    // it.
    for (int32 i = 0; i < shape->GetChildCount(); ++i)
      if (b2TestOverlap(&circle, 0, shape, i, identity, f->GetBody()->GetTransform())) {
        results.push_back(c);
        break;
      }
  }
}

// Finds the nearest collider that passes the filter and `accept`, which may be null. `hit` is
// written only when something is found, so it keeps its old content on false.
bool Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask, RaycastHit2D& hit,
                        bool (*accept)(const Collider2D&)) {
  const float length = direction.magnitude();
  // Written as negations so that NaN is refused along with zero and negative values.
  if (!(length > 0.0f) || !(distance > 0.0f)) return false;
  // The direction need not be of unit length: (0,2) with distance 5 is scaled by 2.5 and ends 5
  // above the origin.
  const Vector2 end = origin + direction * (distance / length);
  struct Nearest : b2RayCastCallback {
    int layerMask = 0;
    float distance = 0.0f;
    bool (*accept)(const Collider2D&) = nullptr;
    RaycastHit2D* hit = nullptr;
    bool found = false;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      Collider2D* c = ColliderOf(f);
      // -1 tells Box2D to act as if this fixture were not there, so a rejected collider does not
      // hide those behind it.
      if (!Queried(c, layerMask) || (accept && !accept(*c))) return -1.0f;
      *hit = RaycastHit2D{c, FromB2(point), FromB2(normal), fraction * distance};
      // Box2D reports fixtures in no set order, but the ray is cut at each accepted hit, so the
      // last one written is the nearest.
      found = true;
      return fraction;  // only nearer hits from here on
    }
  } nearest;
  nearest.layerMask = layerMask;
  nearest.distance = distance;
  nearest.accept = accept;
  nearest.hit = &hit;
  PhysicsWorld::Get().world().RayCast(&nearest, ToB2(origin), ToB2(end));
  return nearest.found;
}

void Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask,
                           std::vector<RaycastHit2D>& results) {
  results.clear();
  const float length = direction.magnitude();
  // Box2D refuses a ray of no length.
  if (!(length > 0.0f) || !(distance > 0.0f)) return;
  const Vector2 end = origin + direction * (distance / length);
  struct Gather : b2RayCastCallback {
    int layerMask = 0;
    float distance = 0.0f;
    std::vector<RaycastHit2D>* results = nullptr;
    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
      auto* c = ColliderOf(f);
      // Skipped without shortening the ray.
      if (!Queried(c, layerMask)) return -1.0f;
      const RaycastHit2D hit{c, FromB2(point), FromB2(normal), fraction * distance};
      // Pieces of one collider (chain segments, convex parts) keep the nearest.
      auto same = std::find_if(results->begin(), results->end(), [&](const RaycastHit2D& h) { return h.collider == c; });
      // Pieces may come far one first: hits at 4 and then 2 on one collider leave a single entry
      // at 2.
      if (same == results->end()) results->push_back(hit);
      else if (hit.distance < same->distance) *same = hit;
      return 1.0f;  // go on: every collider along the whole ray
    }
  } gather;
  gather.layerMask = layerMask;
  gather.distance = distance;
  gather.results = &results;
  PhysicsWorld::Get().world().RayCast(&gather, ToB2(origin), ToB2(end));
  // Needed because the reports come in no order along the ray. Equal distances may end up either
  // way round.
  std::sort(results.begin(), results.end(),
            [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
}

// The dispatching check comes first, so even a step of zero length is reported when asked for from
// a contact callback.
void Physics2D::Simulate(float step) {
  PhysicsWorld& w = PhysicsWorld::Get();
  if (w.events().dispatching()) {
    Debug::LogError("Physics2D.Simulate: cannot step from inside a contact callback");
    return;
  }
  // Zero, negative and NaN steps do nothing.
  if (!(step > 0.0f)) return;
  w.Step(step, S().velocityIterations, S().positionIterations);
}

void Physics2D::Install() {
  // Further calls return at once; a second set of hooks would step the world twice per fixed step.
  static bool installed = false;
  if (installed) return;
  installed = true;
  // After the physics-step tweens (order 0), which set kinematic moves.
  PlayerLoop::AddHook(LoopPhase::FixedStep, 100, &FixedStepHook);
  // After the frame's update hooks, so LateUpdate (the camera) and drawing see it.
  PlayerLoop::AddHook(LoopPhase::Update, 1000, &InterpolateHook);
  // Comes after InterpolateHook in the same frame, once drawing has used what that wrote.
  PlayerLoop::AddHook(LoopPhase::EndOfFrame, 1000, &RestoreHook);
}

}  // namespace Engine
