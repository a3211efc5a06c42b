/*
 * Cuts a polygon into triangles by clipping ears: a ring of indices starts as the whole outline,
 * and each clip emits one triangle and drops its middle corner until three remain. The signed area
 * settles the ring's direction first, because the ear tests hold only for a counter-clockwise one.
 */
#include "Engine/Render/Triangulate.h"

namespace Engine {

float SignedArea2(const std::vector<Vector2>& points) {
  float a = 0.0f;
  for (size_t i = 0, n = points.size(); i < n; ++i) a += Vector2::Cross(points[i], points[(i + 1) % n]);
  return a;
}

namespace {

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  float d1 = Vector2::Cross(b - a, p - a), d2 = Vector2::Cross(c - b, p - b), d3 = Vector2::Cross(a - c, p - c);
  // A point on an edge counts as inside, so a vertex that only touches the candidate triangle
  // still blocks that ear.
  return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

}  // namespace

std::vector<int> Triangulate(const std::vector<Vector2>& points) {
  std::vector<int> out, ring;
  Triangulate(points, out, ring);
  return out;
}

void Triangulate(const std::vector<Vector2>& points, std::vector<int>& out, std::vector<int>& ring) {
  out.clear();
  const int n = static_cast<int>(points.size());
  if (n < 3) return;
  ring.resize(static_cast<size_t>(n));
  // Work counter-clockwise so an ear is a left turn.
  bool ccw = SignedArea2(points) >= 0.0f;
  // A clockwise outline of four points is walked as 3, 2, 1, 0.
  for (int i = 0; i < n; ++i) ring[static_cast<size_t>(i)] = ccw ? i : n - 1 - i;
  out.reserve(static_cast<size_t>(n - 2) * 3);
  int guard = 0;
  size_t i = 0;
  while (ring.size() > 3 && guard < n * n) {
    ++guard;
    size_t m = ring.size();
    int ia = ring[(i + m - 1) % m], ib = ring[i % m], ic = ring[(i + 1) % m];
    Vector2 a = points[static_cast<size_t>(ia)], b = points[static_cast<size_t>(ib)], c = points[static_cast<size_t>(ic)];
    bool ear = Vector2::Cross(b - a, c - b) > 0.0f;
    for (size_t k = 0; ear && k < m; ++k) {
      int ik = ring[k];
      if (ik == ia || ik == ib || ik == ic) continue;
      if (InTriangle(points[static_cast<size_t>(ik)], a, b, c)) ear = false;
    }
    if (ear) {
      out.insert(out.end(), {ia, ib, ic});
      ring.erase(ring.begin() + static_cast<long>(i % m));
      // The erase moved the next corner into slot i; only after clipping the last slot must it
      // wrap to 0.
      i = i % ring.size();
      guard = 0;
    } else {
      i = (i + 1) % m;
      // No ear in a whole lap: a self-crossing or degenerate outline. Clip anyway.
      if (guard >= static_cast<int>(m) * 2) {
        out.insert(out.end(), {ia, ib, ic});
        // i has already stepped past ib, so ib sits one slot back, or in the last slot if i
        // wrapped to 0.
        ring.erase(ring.begin() + static_cast<long>(i == 0 ? m - 1 : i - 1));
        i = 0;
        guard = 0;
      }
    }
  }
  if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
}

}  // namespace Engine
