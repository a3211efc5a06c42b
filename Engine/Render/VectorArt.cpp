/*
 * Turns shapes described as data into outlines, and those outlines into pixels. RasterizeShapes
 * paints the shapes in list order, each one's fill before its outline, so later shapes cover
 * earlier ones. Contour gives the area to fill, and StrokeContours builds the outline from many
 * overlapping closed pieces. Both work in art units; the flip to y-down pixels comes only as
 * contours are handed to the Rasterizer.
 */
#include "Engine/Render/VectorArt.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Render/Rasterizer.h"

namespace Engine {

void VectorGradient::Fields(FieldVisitor& v) {
  v("from", from);
  v("to", to);
  v("start", start);
  v("end", end);
}

void VectorStroke::Fields(FieldVisitor& v) {
  v("color", color);
  v("width", width);
}

void VectorShape::Fields(FieldVisitor& v) {
  v("type", type);
  v("points", points);
  v("center", center);
  v("radius", radius);
  v("cornerRadius", cornerRadius);
  v("radii", radii);
  v("min", min);
  v("size", size);
  v("closed", closed);
  v("fill", fill);
  v("gradient", gradient);
  v("outline", outline);
}

std::string VectorShape::Check() const {
  if (type == "polygon") return points.size() >= 3 ? "" : "a polygon needs at least 3 points";
  // A line is never filled, so without an outline width it would draw nothing; that is why it
  // alone is checked for one.
  if (type == "line") return points.size() >= 2 ? (outline.width > 0 ? "" : "a line needs an outline width") : "a line needs at least 2 points";
  if (type == "circle") return radius > 0 ? "" : "a circle needs a positive radius";
  if (type == "ellipse") return radii.x > 0 && radii.y > 0 ? "" : "an ellipse needs positive radii";
  if (type == "rect") return size.x > 0 && size.y > 0 && cornerRadius >= 0 ? "" : "a rect needs a positive size";
  return "unknown shape type '" + type + "' (polygon, circle, ellipse, rect, line)";
}

std::vector<Vector2> CirclePoints(Vector2 c, Vector2 r, float segment) {
  float perimeter = 2.0f * std::numbers::pi_v<float> * std::max(r.x, r.y);
  // The larger radius sets the count for both axes. A radius of 0.5 with segments of 0.1 gives
  // 3.14 / 0.1, rounded up to 32 points; the limits of 12 and 720 win over `segment`.
  int n = std::clamp(static_cast<int>(std::ceil(perimeter / std::max(segment, 1e-4f))), 12, 720);
  std::vector<Vector2> out(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(n);
    out[static_cast<size_t>(i)] = {c.x + r.x * std::cos(a), c.y + r.y * std::sin(a)};
  }
  return out;
}

namespace {

void Arc(std::vector<Vector2>& out, Vector2 c, float r, float a0, float a1, float segment) {
  int n = std::clamp(static_cast<int>(std::ceil(std::abs(a1 - a0) * r / std::max(segment, 1e-4f))), 2, 180);
  for (int i = 0; i <= n; ++i) {
    float a = a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(n);
    out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
}

}  // namespace

std::vector<Vector2> VectorShape::Contour(float segment) const {
  constexpr float kPi = std::numbers::pi_v<float>;
  if (type == "polygon") return points;
  if (type == "circle") return CirclePoints(center, {radius, radius}, segment);
  if (type == "ellipse") return CirclePoints(center, radii, segment);
  if (type == "rect") {
    // A corner can take at most half the shorter side: a 4 by 1 rect with cornerRadius 2 gets 0.5.
    float r = std::min({cornerRadius, size.x * 0.5f, size.y * 0.5f});
    Vector2 lo = min, hi = min + size;
    if (r <= 0.0f) return {lo, {hi.x, lo.y}, hi, {lo.x, hi.y}};
    std::vector<Vector2> out;
    // Corners run counter-clockwise from the lower right; the straight sides are just the joins
    // between one arc's end and the next one's start.
    Arc(out, {hi.x - r, lo.y + r}, r, -kPi / 2, 0, segment);
    Arc(out, {hi.x - r, hi.y - r}, r, 0, kPi / 2, segment);
    Arc(out, {lo.x + r, hi.y - r}, r, kPi / 2, kPi, segment);
    Arc(out, {lo.x + r, lo.y + r}, r, kPi, kPi * 1.5f, segment);
    return out;
  }
  return {};
}

std::vector<std::vector<Vector2>> VectorShape::StrokeContours(float segment) const {
  std::vector<std::vector<Vector2>> out;
  if (outline.width <= 0.0f) return out;
  std::vector<Vector2> path = type == "line" ? points : Contour(segment);
  bool loop = type != "line" || closed;
  float half = outline.width * 0.5f;
  // All bands and discs wind the same way, so the non-zero rule unites them.
  auto add = [&](std::vector<Vector2> c) {
    float area = 0;
    for (size_t i = 0; i < c.size(); ++i) area += Vector2::Cross(c[i], c[(i + 1) % c.size()]);
    if (area < 0) std::reverse(c.begin(), c.end());
    out.push_back(std::move(c));
  };
  size_t n = path.size();
  // A loop has one more band, from the last point back to the first: four points give four bands,
  // or three when open. Writing i + 1 rather than n - 1 keeps an empty path from wrapping the
  // unsigned count.
  for (size_t i = 0; i + 1 < n + (loop ? 1 : 0); ++i) {
    Vector2 a = path[i], b = path[(i + 1) % n];
    Vector2 d = (b - a).normalized();
    if (d == Vector2{}) continue;
    Vector2 nrm{-d.y * half, d.x * half};
    add({a - nrm, b - nrm, b + nrm, a + nrm});
  }
  // Round joins where the path turns; along a curve, where it turns a little
  // at every point, a wedge each side closes the notch between two bands,
  // which would otherwise leave a comb along the curve's outer edge.
  for (size_t i = 0; i < n; ++i) {
    if (!loop && (i == 0 || i + 1 == n)) {
      add(CirclePoints(path[i], {half, half}, segment));
      continue;
    }
    Vector2 p = path[i], prev = path[(i + n - 1) % n], next = path[(i + 1) % n];
    Vector2 d0 = (p - prev).normalized(), d1 = (next - p).normalized();
    if (d0 == Vector2{} || d1 == Vector2{}) continue;
    // 0.985 is the cosine of about 10 degrees: sharper turns get a disc, gentler ones the two
    // small wedges below.
    if (Vector2::Dot(d0, d1) < 0.985f) {
      add(CirclePoints(p, {half, half}, segment));
      continue;
    }
    Vector2 n0{-d0.y * half, d0.x * half}, n1{-d1.y * half, d1.x * half};
    // Only the wedge on the outer side fills a gap, the other falls on the bands; adding both
    // saves working out which way the path turns.
    if (Vector2::Cross(n0, n1) != 0.0f) {
      add({p, p + n0, p + n1});
      add({p, p - n0, p - n1});
    }
  }
  return out;
}

Image RasterizeShapes(const std::vector<VectorShape>& shapes, Vector2 size, float ppu) {
  int w = std::max(1, static_cast<int>(std::ceil(size.x * ppu)));
  int h = std::max(1, static_cast<int>(std::ceil(size.y * ppu)));
  Image image(w, h);
  // Art space (y up, units) to pixels (y down); curves cut to about 1.5 pixels.
  const float segment = 1.5f / ppu;
  // Flipping y reverses the winding of every contour alike, so the stroke's pieces still agree.
  // With size.y 2 at 100 pixels per unit, y 0.5 lands at 150.
  auto toPixels = [&](const std::vector<Vector2>& c) {
    std::vector<Vector2> p(c.size());
    for (size_t i = 0; i < c.size(); ++i) p[i] = {c[i].x * ppu, (size.y - c[i].y) * ppu};
    return p;
  };
  for (const VectorShape& s : shapes) {
    if (s.type != "line" && (s.fill.a > 0.0f || s.gradient.active())) {
      Rasterizer r;
      r.AddContour(toPixels(s.Contour(segment)));
      if (s.gradient.active()) {
        Vector2 g = s.gradient.to - s.gradient.from;
        float len2 = g.sqrMagnitude();
        r.Fill(image, [&](Vector2 px) {
          Vector2 art{px.x / ppu, size.y - px.y / ppu};
          // Position along the gradient, held to its ends: from (0, 0) to (0, 2), art y 0.5 gives
          // 1 / 4 = 0.25. active() has ruled out equal ends, where len2 would be zero.
          float t = std::clamp(Vector2::Dot(art - s.gradient.from, g) / len2, 0.0f, 1.0f);
          return Color::LerpUnclamped(s.gradient.start, s.gradient.end, t);
        });
      } else {
        r.Fill(image, [&](Vector2) { return s.fill; });
      }
    }
    if (s.outline.width > 0.0f) {
      Rasterizer r;
      // All pieces go into one Rasterizer and are filled once, so a see-through outline is not
      // painted twice where they overlap.
      for (const auto& c : s.StrokeContours(segment)) r.AddContour(toPixels(c));
      r.Fill(image, [&](Vector2) { return s.outline.color; });
    }
  }
  return image;
}

}  // namespace Engine
