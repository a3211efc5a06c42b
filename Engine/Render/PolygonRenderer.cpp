/*
 * Turns one outline into triangles for a draw list and answers bounds and hit queries about it.
 * Changing the points marks the derived data stale; Prepare rebuilds the winding, triangulation,
 * normals and top flags in one go. Draw calls it first, so a steady outline is triangulated once.
 * The body goes out before the band along the top edges, while bounds and HitTest work from the
 * raw points and need no Prepare.
 */
#include "Engine/Render/PolygonRenderer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Triangulate.h"

namespace Engine {

void PolygonRenderer::set_points(std::vector<Vector2> points) {
  _points = std::move(points);
  prepared_ = false;
}

void PolygonRenderer::SwapPoints(std::vector<Vector2>& points) {
  _points.swap(points);
  prepared_ = false;
}

// prepared_ stays as it is: the cached data depends on the points and _topFacing, not on colours
// or widths.
void PolygonRenderer::set_edge(const Color& color, float width, const Color& stripe, float stripeLength) {
  _edgeColor = color;
  _edgeWidth = width;
  _edgeStripeColor = stripe;
  _stripeLength = stripeLength;
}

void PolygonRenderer::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  ccw_ = _points;
  if (SignedArea2(ccw_) < 0) std::reverse(ccw_.begin(), ccw_.end());
  Triangulate(ccw_, triangles_, ring_);
  minY_ = maxY_ = ccw_.empty() ? 0.0f : ccw_[0].y;
  for (Vector2 p : ccw_) minY_ = std::min(minY_, p.y), maxY_ = std::max(maxY_, p.y);
  // Outward normals (the outline runs counter-clockwise, so outward is to the right).
  const size_t n = ccw_.size();
  normals_.resize(n);
  top_.resize(n);
  for (size_t i = 0; i < n; ++i) {
    Vector2 d = (ccw_[(i + 1) % n] - ccw_[i]).normalized();
    // In a square the top edge runs left, d = (-1, 0), so its normal is (0, 1), which passes the
    // default 0.3; the bottom edge runs right and gets (0, -1).
    normals_[i] = {d.y, -d.x};
    top_[i] = normals_[i].y > _topFacing;
  }
}

Bounds PolygonRenderer::bounds() const {
  Affine2D m = transform()->localToWorldMatrix();
  if (_points.empty()) return {m.Apply({0, 0}), {0, 0}};
  Bounds b{m.Apply(_points[0]), {0, 0}};
  for (Vector2 p : _points) b.Encapsulate(m.Apply(p));
  return b;
}

bool PolygonRenderer::HitTest(Vector2 worldPoint) const {
  Vector2 p = transform()->localToWorldMatrix().Inverse().Apply(worldPoint);
  bool inside = false;
  for (size_t i = 0, j = _points.size() - 1; i < _points.size(); j = i++) {
    Vector2 a = _points[i], b = _points[j];
    // Counts the edges crossed by a ray going right from p; an odd number means inside. The first
    // test lets through only edges with ends on opposite sides of p.y, so the division never meets
    // a zero height.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  return inside;
}

void PolygonRenderer::Draw(RenderContext& ctx) {
  Prepare();
  const size_t n = ccw_.size();
  if (n < 3) return;
  Affine2D m = ctx.worldToPixels * transform()->localToWorldMatrix();
  std::vector<Vertex>& v = ctx.list.scratch().vertices;
  float span = std::max(maxY_ - minY_, 1e-4f);
  for (size_t i = 0; i < n; ++i)
    v.push_back({m.Apply(ccw_[i]), Color::LerpUnclamped(_fillBottom, _fill, (ccw_[i].y - minY_) / span), {}});
  ctx.list.AddTriangles(v.data(), static_cast<int>(n), triangles_.data(), static_cast<int>(triangles_.size()));
  // A whole triangulation fills the outline, so the ground can hide what lies behind it.
  if (triangles_.size() == 3 * (n - 2)) ctx.list.MarkOpaqueOutline(static_cast<int>(n));
  if (_edgeWidth <= 0.0f || _edgeColor.a <= 0.0f) return;

  const std::vector<Vector2>& normal = normals_;
  const std::vector<bool>& top = top_;
  // Where two top edges meet, the band bends along their mean normal so it has no gaps.
  auto inward = [&](size_t edge, bool atEnd) {
    size_t other = atEnd ? (edge + 1) % n : (edge + n - 1) % n;
    Vector2 nrm = normal[edge];
    if (top[other]) {
      Vector2 mean = (normal[edge] + normal[other]).normalized();
      // The mean is lengthened by 1/c so the band keeps its width past a bend: for a 90 degree
      // corner c is 0.707 and the offset 1.41 widths. The floor of 0.5 caps it at two widths on
      // sharp corners.
      float c = std::max(0.5f, Vector2::Dot(mean, normal[edge]));
      nrm = mean * (1.0f / c);
    }
    return nrm * -_edgeWidth;
  };
  auto& [band, idx] = ctx.list.scratch();
  const bool striped = _stripeLength > 0.0f && _edgeStripeColor.a > 0.0f;
  float along = 0.0f;  // distance along the current run of top edges, for the stripes
  for (size_t i = 0; i < n; ++i) {
    if (!top[i]) {
      along = 0.0f;
      continue;
    }
    Vector2 a = ccw_[i], b = ccw_[(i + 1) % n];
    Vector2 ia = inward(i, false), ib = inward(i, true);
    float len = Vector2::Distance(a, b);
    // Cut the edge where stripes change colour.
    float from = 0.0f;
    // With stripes of 2 and 5 units already run, the next cut comes 3 * 2 - 5 = 1 unit into this
    // edge. Without stripes the edge stays one piece.
    float next = striped ? (std::floor(along / _stripeLength) + 1.0f) * _stripeLength - along : len;
    while (from < len) {  // top edges have a length: their normal points up
      float to = std::min(next, len);
      float t0 = from / len, t1 = to / len;
      float mid = along + (from + to) * 0.5f;
      from = to;
      next += striped ? _stripeLength : len;
      // The colour is taken at the piece's middle, since its ends lie on stripe borders where
      // rounding could pick either side: a middle at 7 with stripes of 2 gives 3, odd, so the
      // stripe colour.
      bool stripe = striped && static_cast<int>(std::floor(mid / _stripeLength)) % 2 == 1;
      Color c = stripe ? _edgeStripeColor : _edgeColor;
      Vector2 p0 = Vector2::LerpUnclamped(a, b, t0), p1 = Vector2::LerpUnclamped(a, b, t1);
      Vector2 q0 = p0 + Vector2::LerpUnclamped(ia, ib, t0), q1 = p1 + Vector2::LerpUnclamped(ia, ib, t1);
      int base = static_cast<int>(band.size());
      band.push_back({m.Apply(p0), c, {}});
      band.push_back({m.Apply(p1), c, {}});
      band.push_back({m.Apply(q1), c, {}});
      band.push_back({m.Apply(q0), c, {}});
      idx.insert(idx.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    along += len;
  }
  if (!band.empty())
    ctx.list.AddTriangles(band.data(), static_cast<int>(band.size()), idx.data(), static_cast<int>(idx.size()));
}

void PolygonRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("points", _points);
  v("fill", _fill);
  v("fillBottom", _fillBottom);
  v("edgeColor", _edgeColor);
  v("edgeStripeColor", _edgeStripeColor);
  v("edgeWidth", _edgeWidth);
  v("stripeLength", _stripeLength);
  v("topFacing", _topFacing);
  if (v.reading()) {
    // Triangulated as it is read, with its level: a piece first shown
    // mid-ride (a breaking plank's) draws without allocating.
    prepared_ = false;
    // Needs the flag cleared first: Prepare would otherwise return at once and keep the old
    // outline's triangles.
    Prepare();
  }
}

}  // namespace Engine
