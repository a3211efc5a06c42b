/*
 * Builds rotations from axes and Euler angles, turns them back into angles, rotates vectors and
 * interpolates. Euler and eulerAngles are two halves of one convention, so the multiplication
 * order in one and the formulas in the other must change together.
 */
#include "Engine/Core/Quaternion.h"

#include <cmath>

#include "Engine/Core/Mathf.h"

namespace Engine {

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  Vector3 n = axis.normalized();
  float half = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(Vector3 d) {
  // z first, then x, then y.
  Quaternion qz = AngleAxis(d.z, {0, 0, 1});
  // A pure z rotation is the common case in 2D: keep it exact, and cheap.
  if (d.x == 0.0f && d.y == 0.0f) return qz;
  Quaternion qx = AngleAxis(d.x, {1, 0, 0});
  Quaternion qy = AngleAxis(d.y, {0, 1, 0});
  // The rightmost factor acts on a vector first, hence z, x, y.
  return qy * qx * qz;
}

Vector3 Quaternion::operator*(Vector3 v) const {
  Vector3 u{x, y, z};
  // Expanded form of q * v * inverse(q); it holds only for a unit quaternion.
  Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * w + Vector3::Cross(u, t);
}

Quaternion Quaternion::normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return identity();
  return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& bIn, float t) {
  t = Mathf::Clamp01(t);
  Quaternion b = bIn;
  float cosom = Dot(a, b);
  // q and -q are the same rotation, so flipping b picks the shorter arc.
  if (cosom < 0.0f) {
    cosom = -cosom;
    b = {-b.x, -b.y, -b.z, -b.w};
  }
  float s0 = 1.0f - t, s1 = t;
  // For nearly equal rotations sinom approaches zero, so the linear weights stay and the final
  // normalization restores unit length.
  if (cosom < 0.9995f) {
    float omega = std::acos(cosom);
    float sinom = std::sin(omega);
    s0 = std::sin((1.0f - t) * omega) / sinom;
    s1 = std::sin(t * omega) / sinom;
  }
  return Quaternion{s0 * a.x + s1 * b.x, s0 * a.y + s1 * b.y, s0 * a.z + s1 * b.z, s0 * a.w + s1 * b.w}.normalized();
}

static float ToPositiveDegrees(float radians) {
  float d = std::fmod(radians * Mathf::Rad2Deg, 360.0f);
  if (d < 0.0f) d += 360.0f;
  // Adding 360 to a tiny negative angle can round to exactly 360, which must read as 0.
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

Vector3 Quaternion::eulerAngles() const {
  if (x == 0.0f && y == 0.0f) return {0.0f, 0.0f, ToPositiveDegrees(2.0f * std::atan2(z, w))};
  // Inverse of q = qy * qx * qz.
  float sinX = 2.0f * (w * x - y * z);
  // Rounding can push the value just past 1, where asin would return NaN.
  sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
  float ex = std::asin(sinX);
  float ey, ez;
  if (std::fabs(sinX) < 0.9999f) {
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
  } else {
    ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
    // With x near 90 or -90 degrees, y and z turn about the same axis; z is fixed at 0 and y takes
    // the whole turn.
    ez = 0.0f;
  }
  return {ToPositiveDegrees(ex), ToPositiveDegrees(ey), ToPositiveDegrees(ez)};
}

}  // namespace Engine
