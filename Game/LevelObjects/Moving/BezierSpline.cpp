/*
 * Turns a parameter t into a world position on a curved track. Resolve caches the target's
 * transform and the track of its SplineShape, and GetPosition calls it again while either is
 * missing. GetPosition then picks the segment for t, takes its end points to world space and
 * passes four control points to CalculateBezierPoint.
 */
#include "Game/LevelObjects/Moving/BezierSpline.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"

namespace Game {

void BezierSpline::Fields(Engine::FieldVisitor& v) {
  v("slider", slider);
  v("target", target);
}

void BezierSpline::Resolve() {
  if (!target) return;
  _targetTransform = target->transform();
  if (auto* shape = target->GetComponent<SplineShape>()) _spline = shape->spline();
}

Engine::Vector3 BezierSpline::CalculateBezierPoint(float t, Engine::Vector3 p0, Engine::Vector3 p1, Engine::Vector3 p2,
                                                   Engine::Vector3 p3) {
  float u = 1.0f - t;
  return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

Engine::Vector3 BezierSpline::GetPosition(float t) {
  if (!_spline || !_targetTransform) Resolve();
  Engine::Transform* holder = _targetTransform.get();
  // With no usable track the holder's position stands in, or this object's own when there is no
  // holder.
  if (!_spline || !holder || _spline->Points().empty()) return holder ? holder->position() : transform()->position();
  const auto& points = _spline->Points();
  const int n = static_cast<int>(points.size());
  auto world = [holder](Engine::Vector2 local) { return holder->TransformPoint({local.x, local.y, 0.0f}); };
  if (n == 1) return world(points[0].position);

  int i = 0;
  float u = 0.0f;
  if (t >= 1.0f) {
    // Past the last point's share: the end of the last segment.
    i = n - 2;
    u = 1.0f;
  } else if (t > 0.0f) {
    // Five points and t = 0.6 give floor(4 × 0.6) = 2, then s = 0.25 and u = 0.1 / 0.25 = 0.4. The
    // cap at n - 2 keeps i + 1 inside the list if rounding lifts the product to n - 1.
    i = std::min(static_cast<int>(std::floor(static_cast<float>(n - 1) * t)), n - 2);
    float s = 1.0f / static_cast<float>(n - 1);
    u = std::clamp(std::fmod(t, s) / s, 0.0f, 1.0f);
  }
  const SplinePoint& a = points[static_cast<size_t>(i)];
  const SplinePoint& b = points[static_cast<size_t>(i + 1)];
  Engine::Vector3 p0 = world(a.position);
  Engine::Vector3 p3 = world(b.position);
  Engine::Vector3 p1 = p0 + Engine::Vector3{a.rightTangent.x, a.rightTangent.y, 0.0f};
  Engine::Vector3 p2 = p3 + Engine::Vector3{b.leftTangent.x, b.leftTangent.y, 0.0f};
  return CalculateBezierPoint(u, p0, p1, p2, p3);
}

}  // namespace Game
