#include "Engine/Physics2D/ConvexDecomposition.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

float Cross(Vector2 o, Vector2 a, Vector2 b) { return Vector2::Cross(a - o, b - o); }

// Collinearity tolerance scaled by the edge lengths, so it does not depend on units.
bool NearlyCollinear(Vector2 a, Vector2 b, Vector2 c) {
  const float scale = (b - a).magnitude() * (c - b).magnitude();
  return std::fabs(Cross(a, b, c)) <= 1e-6f * scale;
}

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0)) && d1 != 0 && d2 != 0 && d3 != 0 && d4 != 0;
}

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

bool IsConvex(const std::vector<Vector2>& poly) {
  const size_t n = poly.size();
  for (size_t i = 0; i < n; ++i)
    if (Cross(poly[i], poly[(i + 1) % n], poly[(i + 2) % n]) < -1e-7f) return false;
  return true;
}

}  // namespace

float SignedArea(const std::vector<Vector2>& p) {
  float area = 0.0f;
  for (size_t i = 0; i < p.size(); ++i) area += Vector2::Cross(p[i], p[(i + 1) % p.size()]);
  return 0.5f * area;
}

bool CleanOutline(std::vector<Vector2>& points, std::string& error) {
  for (Vector2 p : points)
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
      error = "an outline point is not a finite number";
      return false;
    }
  bool changed = true;
  while (changed && points.size() >= 3) {
    changed = false;
    for (size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
      const size_t n = points.size();
      Vector2 prev = points[(i + n - 1) % n], cur = points[i], next = points[(i + 1) % n];
      if (Vector2::Distance(prev, cur) < kWeldDistance || NearlyCollinear(prev, cur, next)) {
        points.erase(points.begin() + static_cast<long>(i));
        changed = true;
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

bool DecomposeConvex(const std::vector<Vector2>& outline, int maxVertices, std::vector<std::vector<Vector2>>& pieces,
                     std::string& error) {
  const size_t n = outline.size();
  for (size_t i = 0; i < n; ++i)
    for (size_t j = i + 1; j < n; ++j)
      if (SegmentsCross(outline[i], outline[(i + 1) % n], outline[j], outline[(j + 1) % n])) {
        error = "the outline crosses itself";
        return false;
      }
  if (IsConvex(outline) && static_cast<int>(n) <= maxVertices) {
    pieces.push_back(outline);
    return true;
  }

  // Ear clipping into triangles of outline indices.
  std::vector<std::vector<size_t>> polys;
  std::vector<size_t> ring(n);
  for (size_t i = 0; i < n; ++i) ring[i] = i;
  while (ring.size() > 3) {
    bool clipped = false;
    for (size_t k = 0; k < ring.size(); ++k) {
      const size_t m = ring.size();
      size_t ia = ring[(k + m - 1) % m], ib = ring[k], ic = ring[(k + 1) % m];
      Vector2 a = outline[ia], b = outline[ib], c = outline[ic];
      if (Cross(a, b, c) <= 0) continue;  // reflex
      bool empty = true;
      for (size_t q : ring)
        if (q != ia && q != ib && q != ic && InTriangle(outline[q], a, b, c)) {
          empty = false;
          break;
        }
      if (!empty) continue;
      polys.push_back({ia, ib, ic});
      ring.erase(ring.begin() + static_cast<long>(k));
      clipped = true;
      break;
    }
    if (!clipped) {
      error = "the outline could not be split into convex pieces";
      return false;
    }
  }
  polys.push_back(ring);

  // Merge neighbours across a shared edge while the union stays convex and small.
  auto toPoints = [&](const std::vector<size_t>& idx) {
    std::vector<Vector2> pts;
    for (size_t i : idx) pts.push_back(outline[i]);
    return pts;
  };
  bool merged = true;
  while (merged) {
    merged = false;
    for (size_t i = 0; i < polys.size() && !merged; ++i)
      for (size_t j = i + 1; j < polys.size() && !merged; ++j) {
        const auto& p = polys[i];
        const auto& q = polys[j];
        for (size_t e = 0; e < p.size() && !merged; ++e) {
          size_t a = p[e], b = p[(e + 1) % p.size()];
          auto it = std::find(q.begin(), q.end(), b);
          if (it == q.end()) continue;
          size_t f = static_cast<size_t>(it - q.begin());
          if (q[(f + 1) % q.size()] != a) continue;
          // p from b round to a, then q's vertices strictly between a and b.
          std::vector<size_t> u;
          for (size_t s = 0; s < p.size(); ++s) u.push_back(p[(e + 1 + s) % p.size()]);
          for (size_t s = 2; s < q.size(); ++s) u.push_back(q[(f + s) % q.size()]);
          if (static_cast<int>(u.size()) > maxVertices || !IsConvex(toPoints(u))) continue;
          polys[i] = u;
          polys.erase(polys.begin() + static_cast<long>(j));
          merged = true;
        }
      }
  }
  for (const auto& p : polys) pieces.push_back(toPoints(p));
  return true;
}

}  // namespace Engine
