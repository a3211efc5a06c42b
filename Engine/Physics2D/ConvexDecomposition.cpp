/*
 * Turns a raw outline into convex pieces small enough for Box2D. CleanOutline comes first: it
 * removes useless points and makes the order counter-clockwise, which the sign tests in everything
 * after it depend on. DecomposeConvex then refuses crossing edges, passes a small convex outline
 * through whole, and otherwise clips ears into triangles and merges them back. The work is done on
 * indices into the outline, in per-thread scratch lists, and becomes points again only when pieces
 * are added.
 */
#include "Engine/Physics2D/ConvexDecomposition.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Engine {
namespace {

// Positive when o, a, b turn left: (0,0), (1,0), (0,1) gives 1. Zero means they lie on one line.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return Vector2::Cross(a - o, b - o); }

// Collinearity tolerance scaled by the edge lengths, so it does not depend on units.
bool NearlyCollinear(Vector2 a, Vector2 b, Vector2 c) {
  const float scale = (b - a).magnitude() * (c - b).magnitude();
  return std::fabs(Cross(a, b, c)) <= 1e-6f * scale;
}

// Each segment must have its ends strictly on opposite sides of the other. A zero means a touch,
// not a crossing, so neighbouring edges that share a corner pass.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

// Needs a, b, c counter-clockwise. Points on the border count as inside.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// A piece as indices into the outline. Two pieces merge only while the union
// keeps at most kMostConvexVertices points, so a candidate union has fewer
// than twice as many.
struct IndexPiece {
  // Two full pieces share two points, so a union has at most 8 + 8 - 2 = 14, within the 16 here.
  std::array<size_t, 2 * kMostConvexVertices> at{};
  size_t n = 0;
};

// No corner may turn right by more than the small tolerance, so straight corners pass. The indices
// wrap to cover the corners at the end of the list.
bool IsConvex(const std::vector<Vector2>& outline, const IndexPiece& piece) {
  const size_t n = piece.n;
  for (size_t i = 0; i < n; ++i)
    if (Cross(outline[piece.at[i]], outline[piece.at[(i + 1) % n]], outline[piece.at[(i + 2) % n]]) < -1e-7f)
      return false;
  return true;
}

bool IsConvex(const std::vector<Vector2>& poly) {
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i)
    if (Cross(poly[i], poly[(i + 1) % n], poly[(i + 2) % n]) < -1e-7f) return false;
  return true;
}

// The split's working lists, kept so that colliders built mid-ride (a
// breaking plank's pieces) reuse the room of those built with the level.
struct Scratch {
  std::vector<size_t> ring;
  std::vector<IndexPiece> polys;
};
Scratch& ScratchLists() {
  thread_local Scratch scratch;
  return scratch;
}

}  // namespace

// Shoelace sum, positive for counter-clockwise order: the unit square from (0,0) sums 0 + 1 + 1 +
// 0, so its area is 1.
float SignedArea(const std::vector<Vector2>& p) {
  float area = 0.0f;
  for (size_t i = 0; i < p.size(); ++i) area += Vector2::Cross(p[i], p[(i + 1) % p.size()]);
  return 0.5f * area;
}

bool CleanOutline(std::vector<Vector2>& points, std::string& error) {
  // Checked first because NaN fails every comparison below and would pass as a good point.
  for (Vector2 p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      error = "an outline point is not a finite number";
      return false;
    }
  bool changed = true;
  // Removing a point gives its neighbours a new corner to test, so passes repeat until one removes
  // nothing.
  while (changed && points.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
      const size_t n = points.size();
      Vector2 prev = points[(i + n - 1) % n], cur = points[i], next = points[(i + 1) % n];
      if (Vector2::Distance(prev, cur) < kWeldDistance || NearlyCollinear(prev, cur, next)) {
        points.erase(points.begin() + static_cast<long>(i));
        changed = true;
        // Looks at the same position again, now holding the next point. At 0 the unsigned index
        // wraps and the loop's ++i brings it back to 0.
        --i;
      }
    }
  }
  if (points.size() < 3 || std::fabs(SignedArea(points)) < kWeldDistance * kWeldDistance) {
    error = "the outline is degenerate (fewer than 3 distinct, non-collinear points or no area)";
    return false;
  }
  if (SignedArea(points) < 0) std::reverse(points.begin(), points.end());
  return true;
}

void ConvexPieces::clear() {
  points_.clear();
  ends_.clear();
}

void ConvexPieces::Add(std::span<const Vector2> piece) {
  points_.insert(points_.end(), piece.begin(), piece.end());
  ends_.push_back(points_.size());
}

// With pieces of 3 and 4 points ends_ is {3, 7}, so piece 1 is points 3 to 6. The span is good
// until the next Add or clear.
std::span<const Vector2> ConvexPieces::operator[](size_t i) const {
  const size_t begin = i == 0 ? 0 : ends_[i - 1];
  return std::span<const Vector2>(points_).subspan(begin, ends_[i] - begin);
}

// Pieces are added only once success is certain, so a failure leaves `pieces` as it was.
bool DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices, ConvexPieces& pieces, std::string& error) {
  maxVertices = std::min(maxVertices, kMostConvexVertices);
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (SegmentsCross(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n])) {
        error = "the outline crosses itself";
        return false;
      }
  if (IsConvex(outline) && static_cast<int>(n) <= maxVertices) {
    pieces.Add(outline);
    return true;
  }

  // Ear clipping into triangles of outline indices.
  Scratch& scratch = ScratchLists();
  std::vector<IndexPiece>& polys = scratch.polys;
  std::vector<size_t>& ring = scratch.ring;
  polys.clear();
  ring.resize(n);
  for (size_t i = 0; i < n; ++i) ring[i] = i;
  while (ring.size() > 3) {
    bool clipped = false;
    for (size_t k = 0; k < ring.size(); ++k) {
      const size_t m = ring.size();
      size_t ia = ring[(k + m - 1) % m], ib = ring[k], ic = ring[(k + 1) % m];
      Vector2 a = outline[ia], b = outline[ib], c = outline[ic];
      if (Cross(a, b, c) <= 0) continue;  // reflex
      bool empty = true;
      // Any other remaining corner inside or on the triangle blocks this ear, since cutting it
      // could cut across the outline.
      for (size_t q : ring)
        if (q != ia && q != ib && q != ic && InTriangle(outline[q], a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      polys.push_back({{ia, ib, ic}, 3});
      // Dropping b makes a and c neighbours; the search then starts over on the smaller ring.
      ring.erase(ring.begin() + static_cast<long>(k));
      clipped = true;
      break;
    }
    // Without an ear the ring would never shrink and the outer loop would not end.
    if (!clipped) {
      error = "the outline could not be split into convex pieces";
      return false;
    }
  }
  // The last three corners are a triangle themselves, so n points give n - 2 triangles. This needs
  // an outline of at least 3 points.
  polys.push_back({{ring[0], ring[1], ring[2]}, 3});

  // Merge neighbours across a shared edge while the union stays convex and small.
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < polys.size() && !merged; ++i)
      for (size_t j = i + 1; j < polys.size() && !merged; ++j) {
        const IndexPiece& p = polys[i];
        const IndexPiece& q = polys[j];
        for (size_t e = 0; e < p.n && !merged; ++e) {
          // Both pieces run counter-clockwise, so an edge a to b in p appears as b to a in q.
          size_t a = p.at[e], b = p.at[(e + 1) % p.n];
          const auto qEnd = q.at.begin() + static_cast<long>(q.n);
          auto it = std::find(q.at.begin(), qEnd, b);
          if (it == qEnd) continue;
          size_t f = static_cast<size_t>(it - q.at.begin());
          if (q.at[(f + 1) % q.n] != a) continue;
          // p from b round to a, then q's vertices strictly between a and b.
          IndexPiece u;
          // With p {0, 1, 2} and q {0, 2, 3} the shared edge has a = 2, b = 0: p gives 0, 1, 2 and
          // q adds 3, making {0, 1, 2, 3}.
          for (size_t s = 0; s < p.n; ++s) u.at[u.n++] = p.at[(e + 1 + s) % p.n];
          for (size_t s = 2; s < q.n; ++s) u.at[u.n++] = q.at[(f + s) % q.n];
          if (static_cast<int>(u.n) > maxVertices || !IsConvex(outline, u)) continue;
          polys[i] = u;
          polys.erase(polys.begin() + static_cast<long>(j));
          // Ends all three loops: the erase has shifted the list, so p, q and the indices must not
          // be used again.
          merged = true;
        }
      }
  }
  std::array<Vector2, kMostConvexVertices> points;
  for (const IndexPiece& p : polys) {
    for (size_t i = 0; i < p.n; ++i) points[i] = outline[p.at[i]];
    pieces.Add(std::span<const Vector2>(points.data(), p.n));
  }
  return true;
}

}  // namespace Engine
