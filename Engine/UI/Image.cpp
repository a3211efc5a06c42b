/*
 * Builds the mesh of a sprite or plain coloured rectangle, whole or partly filled. PopulateMesh
 * first settles the drawn rectangle and its texture coordinates, then takes one of three ways: a
 * full rectangle, a rectangle cut along one axis, or a fan of triangles from AddRadial. Each cut
 * is applied to position and texture alike, so a partial fill uncovers the picture without
 * squeezing it.
 */
#include "Engine/UI/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

namespace {
constexpr float kPi = std::numbers::pi_v<float>;

// Where a ray from `c` (inside or on the border of lo..hi) leaves the rectangle.
Vector2 RayExit(Vector2 c, float angle, Vector2 lo, Vector2 hi) {
  Vector2 d{std::cos(angle), std::sin(angle)};
  float t = 1e30f;
  // A ray nearly parallel to an axis does not meet that pair of sides, and skipping them avoids
  // dividing by almost zero.
  if (std::abs(d.x) > 1e-6f) t = std::min(t, ((d.x > 0 ? hi.x : lo.x) - c.x) / d.x);
  if (std::abs(d.y) > 1e-6f) t = std::min(t, ((d.y > 0 ? hi.y : lo.y) - c.y) / d.y);
  return c + d * std::max(t, 0.0f);
}
}  // namespace

// Draws the filled part as a fan around a centre point. Angles are in radians, counterclockwise
// from the right, so a clockwise sweep runs towards smaller angles. PopulateMesh calls it only for
// fractions strictly between 0 and 1.
void Image::AddRadial(UIMesh& out, Vector2 lo, Vector2 hi, Vector2 uvLo, Vector2 uvHi, const Color& color) {
  // Wraps any origin into 0 to 3, the range of the tables below.
  int o = fillOrigin_ & 3;
  Vector2 center;
  float start = 0.0f, range = 2.0f * kPi;
  bool clockwise = fillClockwise_;
  switch (fillMethod_) {
    case FillMethod::Radial90: {
      const Vector2 corners[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
      center = corners[o];
      range = kPi * 0.5f;
      // Clockwise from a corner starts on the edge that the clockwise sweep leaves.
      const float cwStart[4] = {kPi * 0.5f, 0.0f, -kPi * 0.5f, kPi};
      // Both directions cover the same range from opposite ends. From the bottom left corner at
      // half fill, clockwise runs from 90 down to 45 degrees, counterclockwise from 0 up to 45.
      start = clockwise ? cwStart[o] : cwStart[o] - range;
      break;
    }
    case FillMethod::Radial180: {
      Vector2 mid = (lo + hi) * 0.5f;
      const Vector2 edges[4] = {{mid.x, lo.y}, {lo.x, mid.y}, {mid.x, hi.y}, {hi.x, mid.y}};
      center = edges[o];
      range = kPi;
      const float cwStart[4] = {kPi, kPi * 0.5f, 0.0f, -kPi * 0.5f};
      start = clockwise ? cwStart[o] : cwStart[o] - range;
      break;
    }
    default: {
      center = (lo + hi) * 0.5f;
      // A full turn ends where it starts, so both directions share one starting angle.
      const float origin[4] = {-kPi * 0.5f, 0.0f, kPi * 0.5f, kPi};
      start = origin[o];
      break;
    }
  }
  // Sweep from the origin edge by the filled part of the range.
  float sweep = range * fillAmount_;
  float a0 = start, a1 = clockwise ? start - sweep : start + sweep;
  // Sample the sweep finely and always at the corners, so edges stay straight.
  std::vector<float>& angles = radialAngles_;
  angles.clear();
  // One step per 180 / 32 degrees, so a quarter turn takes 16; very small sweeps still get two.
  const int steps = std::max(2, static_cast<int>(std::ceil(sweep / (kPi / 32))));
  for (int i = 0; i <= steps; ++i) angles.push_back(a0 + (a1 - a0) * static_cast<float>(i) / steps);
  for (Vector2 corner : {lo, Vector2{lo.x, hi.y}, hi, Vector2{hi.x, lo.y}}) {
    Vector2 d = corner - center;
    // A corner that is itself the centre, as with the 90 degree fill, has no direction.
    if (d.sqrMagnitude() < 1e-8f) continue;
    float a = std::atan2(d.y, d.x);
    float lowA = std::min(a0, a1), highA = std::max(a0, a1);
    // The arctangent lies within half a turn of zero, but a sweep can run further. Clockwise from
    // the bottom it goes from -90 to -450 degrees, where a corner at 135 is found as -225.
    for (float k = -2; k <= 2; ++k) {
      float x = a + k * 2.0f * kPi;
      if (x > lowA && x < highA) angles.push_back(x);
    }
  }
  // The corners were appended last; neighbouring angles must be adjacent for the fan to be sound.
  std::sort(angles.begin(), angles.end());
  auto uvOf = [&](Vector2 p) {
    Vector2 f{(p.x - lo.x) / std::max(hi.x - lo.x, 1e-6f), (p.y - lo.y) / std::max(hi.y - lo.y, 1e-6f)};
    return Vector2{uvLo.x + (uvHi.x - uvLo.x) * f.x, uvLo.y + (uvHi.y - uvLo.y) * f.y};
  };
  std::shared_ptr<const Texture> texture = sprite_ ? sprite_->texture() : nullptr;
  UIMeshBatch& b = out.Batch(texture);
  int base = static_cast<int>(b.vertices.size());
  b.vertices.push_back({center, color, uvOf(center)});
  for (float a : angles) {
    Vector2 p = RayExit(center, a, lo, hi);
    b.vertices.push_back({p, color, uvOf(p)});
  }
  // Vertex 0 is the centre and the rim starts at 1, so n angles make n - 1 triangles.
  for (int i = 1; i + 1 < static_cast<int>(angles.size()) + 1; ++i)
    for (int k : {0, i, i + 1}) b.indices.push_back(base + k);
}

void Image::Awake() {
  Graphic::Awake();
  if (sprite_ && RenderDevice::framesDrawn()) sprite_->RasterizeAhead();
}

void Image::PopulateMesh(UIMesh& out) {
  out.Clear();
  Rect r = rectTransform()->rect();
  Vector2 lo = r.min(), hi = r.max();
  Vector2 uvLo{0, 1}, uvHi{1, 0};  // texture rows run top to bottom
  std::shared_ptr<const Texture> texture;
  if (Sprite* s = sprite_.get(); s && s->texture()) {
    texture = s->texture();
    RectF px = s->rect();
    float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // The lower edge of the sprite has the larger row: the top 64 rows of a 256 high texture give
    // 0.25 at the bottom and 0 at the top.
    uvLo = {px.x / tw, (px.y + px.h) / th};
    uvHi = {(px.x + px.w) / tw, px.y / th};
    if (preserveAspect_ && px.w > 0 && px.h > 0) {
      float aspect = px.w / px.h;
      Vector2 size = r.size();
      // The largest size of the sprite's proportions that fits: a square sprite in 200 by 100
      // becomes 100 by 100. Done before filling, so the fraction is of the fitted picture.
      Vector2 fit = size.x / size.y > aspect ? Vector2{size.y * aspect, size.y} : Vector2{size.x, size.x / aspect};
      Vector2 c = r.center();
      lo = c - fit * 0.5f;
      hi = c + fit * 0.5f;
    }
  }
  const Color c = color_;
  if (type_ != Type::Filled || fillAmount_ >= 1.0f) {
    out.AddRect(lo, hi, c, uvLo, uvHi, texture);
    return;
  }
  if (fillAmount_ <= 0.0f) return;
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    float* l = axis == 0 ? &lo.x : &lo.y;
    float* h = axis == 0 ? &hi.x : &hi.y;
    float* ul = axis == 0 ? &uvLo.x : &uvLo.y;
    float* uh = axis == 0 ? &uvHi.x : &uvHi.y;
    // Origin 0 keeps the low end and moves the high one; other values do the reverse. A quarter of
    // 0 to 200 leaves 0 to 50, or 150 to 200.
    if (fillOrigin_ == 0) {
      *h = *l + (*h - *l) * fillAmount_;
      *uh = *ul + (*uh - *ul) * fillAmount_;
    } else {
      *l = *h - (*h - *l) * fillAmount_;
      *ul = *uh - (*uh - *ul) * fillAmount_;
    }
    out.AddRect(lo, hi, c, uvLo, uvHi, texture);
    return;
  }
  AddRadial(out, lo, hi, uvLo, uvHi, c);
}

void Image::SetNativeSize() {
  Sprite* s = sprite_.get();
  if (!s) return;
  RectF px = s->rect();
  RectTransform* rt = rectTransform();
  // With both anchors at one point, the size delta is the size itself.
  rt->set_anchorMax(rt->anchorMin());
  rt->set_sizeDelta({px.w, px.h});
}

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v("sprite", sprite_);
  v("imageType", type_);  // "type" names the component in templates
  v("fillMethod", fillMethod_);
  v("fillOrigin", fillOrigin_);
  v("fillAmount", fillAmount_);
  v("fillClockwise", fillClockwise_);
  v("preserveAspect", preserveAspect_);
  // Loaded values bypass the setter, so this clamps them to 0 to 1.
  if (v.reading()) set_fillAmount(fillAmount_);
}

}  // namespace Engine::UI
