/*
 * Applies buoyancy and drag to the dynamic bodies inside a box of water. Trigger callbacks
 * maintain inside_, one entry per body with a count of its colliders in the water, and FixedUpdate
 * walks that list. For each body it clips the solid shapes at the surface, merges the parts into
 * one area and centroid, and turns these into a force and a torque. The box is looked up in Awake,
 * but its extent is computed afresh on each query, so the water follows its transform.
 */
#include "Engine/Physics2D/WaterVolume2D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/PhysicsWorld.h"

namespace Engine {

namespace {

struct Extent {
  float left = 0, right = 0, bottom = 0, top = 0;
};

// Without a box the extent is all zeros, which puts the surface at y = 0. With y position 1,
// offset 2, size 4 and scale 0.5, the centre is 2 and the half height 1, so the top is 3. A
// negative scale flips the offset, but fabs keeps left below right.
Extent BoxExtent(const BoxCollider2D* box) {
  if (!box) return {};
  Vector3 p = box->transform()->position();
  Vector3 s = box->transform()->lossyScale();
  Vector2 c{p.x + box->offset().x * s.x, p.y + box->offset().y * s.y};
  float hw = 0.5f * box->size().x * std::fabs(s.x), hh = 0.5f * box->size().y * std::fabs(s.y);
  return {c.x - hw, c.x + hw, c.y - hh, c.y + hh};
}

// Area-weighted mean: area 1 at x = 0 joined with area 3 at x = 4 balances at x = 3. The early
// return avoids dividing by zero.
void AddPart(SubmergedPart& sum, const SubmergedPart& part) {
  float total = sum.area + part.area;
  if (total <= 0.0f) return;
  sum.centroid = (sum.centroid * sum.area + part.centroid * part.area) * (1.0f / total);
  sum.area = total;
}

}  // namespace

void WaterVolume2D::Fields(FieldVisitor& v) {
  v("density", density_);
  v("linearDrag", linearDrag_);
  v("angularDrag", angularDrag_);
}

void WaterVolume2D::Awake() { box_ = GetComponent<BoxCollider2D>(); }

float WaterVolume2D::surfaceLevel() const { return BoxExtent(box_.get()).top; }
float WaterVolume2D::left() const { return BoxExtent(box_.get()).left; }
float WaterVolume2D::right() const { return BoxExtent(box_.get()).right; }
float WaterVolume2D::bottom() const { return BoxExtent(box_.get()).bottom; }

// Works for either winding, since the signed sums cancel in the centroid and the area is made
// positive. Fewer than 3 or more than kMaxPolygonPoints points give an empty part.
SubmergedPart WaterVolume2D::PolygonBelow(const Vector2* points, int count, float level) {
  // Clip to the half-plane y <= level, then the shoelace area and centroid.
  // On the stack: this runs for every shape in the water every physics step.
  SubmergedPart part;
  if (count < 3 || count > kMaxPolygonPoints) return part;
  // Each edge adds at most its start and one crossing, hence twice the point limit.
  std::array<Vector2, 2 * kMaxPolygonPoints> clipped;
  int n = 0;
  for (int i = 0; i < count; ++i) {
    Vector2 a = points[i], b = points[(i + 1) % count];
    bool aIn = a.y <= level, bIn = b.y <= level;
    if (aIn) clipped[static_cast<size_t>(n++)] = a;
    // The ends lie on different sides, so b.y - a.y cannot be zero. From y = -1 to y = 3 with the
    // level at 0, t is 0.25.
    if (aIn != bIn) {
      float t = (level - a.y) / (b.y - a.y);
      clipped[static_cast<size_t>(n++)] = {a.x + (b.x - a.x) * t, level};
    }
  }
  if (n < 3) return part;
  float twiceArea = 0.0f;
  Vector2 weighted;
  Vector2 origin = clipped[0];  // relative coordinates keep the sums precise far from the origin
  // A fan of triangles from the first point, each with centroid origin + (e1 + e2) / 3 and
  // weighted by twice its signed area. A unit square sums to weighted (3,3) and twiceArea 2, so
  // its centroid is (3,3) / 6 = (0.5,0.5).
  for (int i = 1; i + 1 < n; ++i) {
    Vector2 e1 = clipped[static_cast<size_t>(i)] - origin, e2 = clipped[static_cast<size_t>(i + 1)] - origin;
    float cross = Vector2::Cross(e1, e2);
    twiceArea += cross;
    weighted = weighted + (e1 + e2) * cross;
  }
  float area = 0.5f * twiceArea;
  // Also protects the division below: a polygon touching the level at one vertex clips to
  // coincident points with no area.
  if (std::fabs(area) < 1e-9f) return part;
  part.area = std::fabs(area);
  part.centroid = origin + weighted * (1.0f / (3.0f * twiceArea));
  return part;
}

SubmergedPart WaterVolume2D::CircleBelow(Vector2 centre, float radius, float level) {
  SubmergedPart part;
  float h = level - centre.y;  // the line's height over the centre
  if (radius <= 0.0f || h <= -radius) return part;
  const float pi = std::numbers::pi_v<float>;
  if (h >= radius) return {pi * radius * radius, centre};
  float chord = std::sqrt(radius * radius - h * h);
  // Past the two early returns h / radius lies strictly between -1 and 1, so acos and the root are
  // defined. The formula holds for negative h as well, where the cap is more than half the disc.
  float cap = radius * radius * std::acos(h / radius) - h * chord;  // the part above the line
  part.area = pi * radius * radius - cap;
  // The whole disc balances about its centre: the part below sits opposite the cap.
  part.centroid = {centre.x, centre.y - 2.0f * chord * chord * chord / (3.0f * part.area)};
  return part;
}

// Only the surface level clips; the box's sides and bottom do not. Overlapping shapes each add
// their full area. A body with no Box2D body yields zero area.
SubmergedPart WaterVolume2D::Submerged(const Rigidbody2D& body) const {
  SubmergedPart sum;
  const float level = surfaceLevel();
  b2Body* b = body.body();
  if (!b) return sum;
  const b2Transform& xf = b->GetTransform();
  std::array<Vector2, b2_maxPolygonVertices> world;
  for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    const b2Shape* shape = f->GetShape();
    if (shape->GetType() == b2Shape::e_polygon) {
      auto* poly = static_cast<const b2PolygonShape*>(shape);
      for (int i = 0; i < poly->m_count; ++i) world[static_cast<size_t>(i)] = FromB2(b2Mul(xf, poly->m_vertices[i]));
      AddPart(sum, PolygonBelow(world.data(), poly->m_count, level));
    } else if (shape->GetType() == b2Shape::e_circle) {
      auto* circle = static_cast<const b2CircleShape*>(shape);
      AddPart(sum, CircleBelow(FromB2(b2Mul(xf, circle->m_p)), circle->m_radius, level));
    }
  }
  return sum;
}

// The pointer is good only until inside_ next grows or is erased from.
WaterVolume2D::Inside* WaterVolume2D::Find(const Rigidbody2D* body) {
  for (Inside& i : inside_)
    if (i.body.get() == body) return &i;
  return nullptr;
}

std::vector<Rigidbody2D*> WaterVolume2D::Bodies() const {
  std::vector<Rigidbody2D*> out;
  for (const Inside& i : inside_)
    if (Rigidbody2D* b = i.body.get()) out.push_back(b);
  return out;
}

void WaterVolume2D::OnTriggerEnter2D(Collider2D* other) {
  if (!other || other->isTrigger()) return;
  Rigidbody2D* body = other->attachedRigidbody();
  if (!body) return;
  if (Inside* known = Find(body)) {
    ++known->colliders;
    return;
  }
  // Added before the event, so a listener calling Bodies() already finds the newcomer.
  inside_.push_back({body, 1});
  Vector2 c = body->worldCenterOfMass();
  onBodyEnter.Invoke(WaterEntry{body, {c.x, surfaceLevel()}, body->velocity()});
}

void WaterVolume2D::OnTriggerExit2D(Collider2D* other) {
  if (!other || other->isTrigger()) return;
  Inside* known = Find(other->attachedRigidbody());
  // A body with two colliders inside stays at the first exit and goes at the second. Clearing the
  // reference marks the entry for the erase below.
  if (known && --known->colliders <= 0) known->body = nullptr;
  std::erase_if(inside_, [](const Inside& i) { return !i.body; });
}

void WaterVolume2D::FixedUpdate() {
  if (!enabled()) return;
  // Drops entries whose reference is null, so the loop can use each body unchecked.
  std::erase_if(inside_, [](const Inside& i) { return !i.body; });
  const Vector2 gravity = Physics2D::gravity();
  for (const Inside& i : inside_) {
    Rigidbody2D* body = i.body.get();
    b2Body* b = body->body();
    if (!b || !body->simulated() || body->bodyType() != RigidbodyType2D::Dynamic) continue;
    SubmergedPart part = Submerged(*body);
    if (part.area <= 0.0f) continue;
    // Archimedes: the weight of the water pushed aside, upwards, at its centroid.
    Vector2 lift = gravity * (-density_ * part.area);
    // Velocity at the centroid includes the body's spin, so this drag can also resist turning.
    Vector2 flow = FromB2(b->GetLinearVelocityFromWorldPoint(ToB2(part.centroid)));
    Vector2 drag = flow * (-linearDrag_ * part.area);
    // Acting at the submerged centroid rather than the centre of mass, the lift also turns a
    // tilted body. The last argument wakes a sleeping one.
    b->ApplyForce(ToB2(lift + drag), ToB2(part.centroid), true);
    float mass = b->GetMass();
    if (mass > 0.0f) {
      // Box2D reports inertia about the body's origin; the parallel axis term moves it to the
      // centre of mass. Inertia 20 with mass 2 and a centre 3 away leaves 20 - 2 * 9 = 2.
      float inertia = b->GetInertia() - mass * b2Dot(b->GetLocalCenter(), b->GetLocalCenter());
      // Scaling by inertia / mass makes the slowing independent of shape: drag 1, area 0.5, mass 2
      // and 4 rad/s give -1 rad/s².
      b->ApplyTorque(-angularDrag_ * part.area * inertia / mass * b->GetAngularVelocity(), true);
    }
  }
}

}  // namespace Engine
