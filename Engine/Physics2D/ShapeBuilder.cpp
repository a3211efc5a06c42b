/*
 * Turns collider outlines into Box2D fixtures on one host body. Points are mapped into the body's
 * frame first, so the winding, welding and area tests see the scaled or mirrored result. Polygons
 * are then cleaned and cut into convex pieces, while chains are checked, welded and oriented; both
 * end in Create, which appends to the caller's fixture list. A refused outline is logged and sets
 * failed_, which stays set. The working lists are shared per thread, so a mapped outline lasts
 * only until the next mapping.
 */
#include "Engine/Physics2D/ShapeBuilder.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Physics2D/ConvexDecomposition.h"

namespace Engine {

// A circle stays a circle under uneven scale: axes of length 2 and 0.5 give a factor of 2.
float ShapeFrame::RadiusScale() const { return std::max(axisX.magnitude(), axisY.magnitude()); }

namespace {

// The builders' working lists, grown by the largest outline built so far.
struct Scratch {
  // These lists are in use together: AddConvex fills hull while AddPolygon walks pieces, and
  // AddTwoSidedChain reverses outline after AddBox2DChain has filled kept and chain.
  std::vector<Vector2> outline;  // the collider's points in the body's frame
  std::vector<Vector2> hull;     // one convex piece, cleaned
  std::vector<Vector2> kept;     // a chain's points, welded
  std::vector<b2Vec2> chain;
  ConvexPieces pieces;
};
Scratch& ScratchLists() {
  thread_local Scratch scratch;
  return scratch;
}

}  // namespace

void ShapeBuilder::Error(const std::string& message) {
  failed_ = true;
  Debug::LogError(std::string(ownerType_) + " on '" + std::string(ownerName_) + "': " + message);
}

std::vector<Vector2>& ShapeBuilder::MapAll(std::span<const Vector2> points) const {
  std::vector<Vector2>& mapped = ScratchLists().outline;
  mapped.clear();
  for (Vector2 p : points) mapped.push_back(frame_.Map(p));
  return mapped;
}

// Box2D clones the shape, so callers can pass one from their stack; def_.shape matters only during
// the call.
b2Fixture* ShapeBuilder::Create(const b2Shape& shape) {
  def_.shape = &shape;
  b2Fixture* f = host_->CreateFixture(&def_);
  out_.push_back(f);
  return f;
}

void ShapeBuilder::AddCircle(Vector2 centre, float radius) {
  const float r = radius * frame_.RadiusScale();
  const Vector2 c = frame_.Map(centre);
  // Written as !(r > 0) so that a NaN radius is refused too.
  if (!(r > 0.0f) || !std::isfinite(r) || !std::isfinite(c.x) || !std::isfinite(c.y)) {
    Error("a circle needs a positive, finite radius (has " + std::to_string(r) + ")");
    return;
  }
  b2CircleShape shape;
  shape.m_p = {c.x, c.y};
  shape.m_radius = r;
  Create(shape);
}

bool ShapeBuilder::AddConvex(std::span<const Vector2> bodyPoints) {
  // Box2D's hull: weld near points, drop collinear ones, keep 3..8 with an area.
  std::vector<Vector2>& hull = ScratchLists().hull;
  hull.assign(bodyPoints.begin(), bodyPoints.end());
  std::string error;
  // A refusal here does not set failed_; AddPolygon counts it as a skipped sliver.
  if (hull.size() > b2_maxPolygonVertices || !CleanOutline(hull, error)) return false;
  b2Vec2 v[b2_maxPolygonVertices];
  for (size_t i = 0; i < hull.size(); ++i) v[i] = {hull[i].x, hull[i].y};
  b2PolygonShape shape;
  shape.Set(v, static_cast<int32>(hull.size()));
  Create(shape);
  return true;
}

void ShapeBuilder::AddPolygon(std::span<const Vector2> outline) {
  std::vector<Vector2>& points = MapAll(outline);
  std::string error;
  if (!CleanOutline(points, error)) {
    Error(error);
    return;
  }
  ConvexPieces& pieces = ScratchLists().pieces;
  pieces.clear();
  if (!DecomposeConvex(points, b2_maxPolygonVertices, pieces, error)) {
    Error(error);
    return;
  }
  int skipped = 0;
  for (size_t i = 0; i < pieces.size(); ++i)
    if (!AddConvex(pieces[i])) ++skipped;
  if (skipped > 0)
    Debug::LogWarning(std::string(ownerType_) + " on '" + std::string(ownerName_) + "': " + std::to_string(skipped) +
                      " sliver piece(s) of the outline are too thin to collide");
}

void ShapeBuilder::AddBox2DChain(std::span<const Vector2> p, bool loop) {
  // Tested before welding because a NaN distance fails the >= test, which would drop points
  // without an error.
  for (Vector2 q : p)
    if (!std::isfinite(q.x) || !std::isfinite(q.y)) {
      Error("a chain point is not a finite number");
      return;
    }
  // Box2D asserts that neighbouring points are more than its slop apart.
  std::vector<Vector2>& kept = ScratchLists().kept;
  kept.clear();
  // Distance is measured from the last point kept, so with weld distance w, points at 0, 0.6w and
  // 1.2w keep the first and third.
  for (Vector2 q : p)
    if (kept.empty() || Vector2::Distance(kept.back(), q) >= kWeldDistance) kept.push_back(q);
  // CreateLoop adds the closing segment itself, so an outline that repeats its first point at the
  // end loses the repeat here.
  if (loop)
    while (kept.size() > 1 && Vector2::Distance(kept.back(), kept.front()) < kWeldDistance) kept.pop_back();
  const size_t minimum = loop ? 3 : 2;
  if (kept.size() < minimum) {
    Error(std::string(loop ? "a closed chain" : "a chain") + " needs at least " + std::to_string(minimum) +
          " distinct points (has " + std::to_string(kept.size()) + ")");
    return;
  }
  std::vector<b2Vec2>& v = ScratchLists().chain;
  v.clear();
  for (Vector2 q : kept) v.push_back({q.x, q.y});
  b2ChainShape shape;
  if (loop) {
    shape.CreateLoop(v.data(), static_cast<int32>(v.size()));
  } else {
    // Ghost points continue the end segments, so nothing catches on the ends.
    b2Vec2 prev = v[0] + (v[0] - v[1]);
    // An end of (3,0), (4,0) gives the ghost (5,0). The minimum of two points keeps these indices
    // valid.
    b2Vec2 next = v.back() + (v.back() - v[v.size() - 2]);
    shape.CreateChain(v.data(), static_cast<int32>(v.size()), prev, next);
  }
  Create(shape);
}

void ShapeBuilder::AddChain(std::span<const Vector2> points, bool loop) {
  std::vector<Vector2>& p = MapAll(points);
  // Box2D collides on the right of each segment, i.e. it is solid on the left.
  if (loop) {
    if (p.size() >= 3 && SignedArea(p) < 0) std::reverse(p.begin(), p.end());  // counter-clockwise: solid inside
  } else if (!frame_.Mirrored()) {
    // Ground from (0,0) to (1,0) becomes a walk towards -x, whose left is below. A mirrored frame
    // has already swapped the sides, so its order stays.
    std::reverse(p.begin(), p.end());  // solid on the authored right
  }
  AddBox2DChain(p, loop);
}

void ShapeBuilder::AddTwoSidedChain(std::span<const Vector2> points) {
  std::vector<Vector2>& p = MapAll(points);
  // Growth of the list shows whether the first pass succeeded; failed_ may be set from an earlier
  // shape. Stopping avoids logging the same error twice.
  const size_t before = out_.size();
  AddBox2DChain(p, false);
  if (out_.size() == before) return;
  std::reverse(p.begin(), p.end());
  AddBox2DChain(p, false);
}

}  // namespace Engine
