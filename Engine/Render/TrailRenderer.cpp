#include "Engine/Render/TrailRenderer.h"

#include <algorithm>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/DrawList.h"

namespace Engine {

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::OnRendererEnable() {
  points_.clear();
  // Room for a ribbon of its whole lifetime at up to twice 60 frames a
  // second, taken when first shown (with the bike), not as a boost lengthens it.
  points_.reserve(static_cast<size_t>(std::max(0.0f, _time) * 120.0f) + 2);
}

void TrailRenderer::Age(double now) {
  // A list that keeps its room (a deque takes a new block every few dozen
  // points as the trail moves on); the few points left slide to the front.
  size_t aged = 0;
  while (aged < points_.size() && now - points_[aged].born > _time) ++aged;
  points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(aged));
}

void TrailRenderer::LateUpdate() {
  const double now = Time::timeAsDouble();
  Age(now);
  if (!_emitting) return;
  Vector2 p = transform()->position();
  // The newest point rides with the object until it has moved far enough to
  // leave it behind, so the ribbon always reaches the object.
  if (points_.size() >= 2 && Vector2::Distance(points_[points_.size() - 2].position, p) < _minVertexDistance) {
    points_.back() = {p, now};
    return;
  }
  if (!points_.empty() && Vector2::Distance(points_.back().position, p) < 1e-5f) {
    points_.back().born = now;
    return;
  }
  points_.push_back({p, now});
}

Bounds TrailRenderer::bounds() const {
  Vector2 p = transform()->position();
  Bounds b{p, {0, 0}};
  for (const Point& q : points_) b.Encapsulate(q.position);
  float pad = std::max(_startWidth, _endWidth) * 0.5f;
  b.extents += Vector2{pad, pad};
  return b;
}

void TrailRenderer::Draw(RenderContext& ctx) {
  const size_t n = points_.size();
  if (n < 2 || _time <= 0.0f) return;
  const double now = Time::timeAsDouble();
  auto& [v, idx] = ctx.list.scratch();
  for (size_t i = 0; i < n; ++i) {
    // Age runs 0 at the object to 1 at the tail.
    float age = std::clamp(static_cast<float>(now - points_[i].born) / _time, 0.0f, 1.0f);
    Vector2 prev = points_[i == 0 ? 0 : i - 1].position, next = points_[i + 1 < n ? i + 1 : i].position;
    Vector2 dir = (next - prev).normalized();
    Vector2 normal{-dir.y, dir.x};
    float half = (_startWidth + (_endWidth - _startWidth) * age) * 0.5f;
    Color c = Color::LerpUnclamped(_startColor, _endColor, age);
    v.push_back({ctx.worldToPixels.Apply(points_[i].position + normal * half), c, {}});
    v.push_back({ctx.worldToPixels.Apply(points_[i].position - normal * half), c, {}});
    if (i + 1 < n) {
      int k = static_cast<int>(i * 2);
      idx.insert(idx.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
    }
  }
  ctx.list.AddTriangles(v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void TrailRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v("time", _time);
  v("startWidth", _startWidth);
  v("endWidth", _endWidth);
  v("startColor", _startColor);
  v("endColor", _endColor);
  v("minVertexDistance", _minVertexDistance);
  v("emitting", _emitting);
}

}  // namespace Engine
