#include "Engine/Render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Render/Font.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/Triangulate.h"

namespace Engine {

void DrawList::Clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  clips_.clear();
  clipStack_.clear();
  outlines_.clear();
  blend_ = BlendMode::Alpha;
}

void DrawList::MarkOpaqueOutline(int count) {
  if (commands_.empty() || count < 3 || count > static_cast<int>(vertices_.size())) return;
  outlines_.push_back({commands_.size() - 1, static_cast<int>(vertices_.size()) - count, count});
}

void DrawList::PushClip(const RectF& rect) {
  RectF r = clipStack_.empty() ? rect : RectF::Intersect(clips_[static_cast<size_t>(clipStack_.back())], rect);
  clips_.push_back(r);
  clipStack_.push_back(static_cast<int>(clips_.size()) - 1);
}

void DrawList::PopClip() {
  if (!clipStack_.empty()) clipStack_.pop_back();
}

DrawList::Command& DrawList::Open(const std::shared_ptr<const Texture>& texture, int vertexCount) {
  int clip = clipStack_.empty() ? -1 : clipStack_.back();
  // Joins the previous command when nothing about the state changed, so a run
  // of untextured shapes is one device call.
  if (!commands_.empty()) {
    Command& last = commands_.back();
    if (last.texture == texture && last.blend == blend_ && last.clip == clip && last.vertexCount + vertexCount < 65536)
      return last;
  }
  commands_.push_back({texture, blend_, clip, static_cast<int>(vertices_.size()), 0, static_cast<int>(indices_.size()), 0});
  return commands_.back();
}

void DrawList::AddTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                            std::shared_ptr<const Texture> texture) {
  if (vertexCount <= 0 || indexCount <= 0) return;
  Command& c = Open(texture, vertexCount);
  int base = c.vertexCount;
  vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
  for (int i = 0; i < indexCount; ++i) indices_.push_back(base + indices[i]);
  c.vertexCount += vertexCount;
  c.indexCount += indexCount;
}

void DrawList::AddQuad(const Vector2 p[4], const Vector2 uv[4], const Color& color,
                       std::shared_ptr<const Texture> texture) {
  Vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = {p[i], color, uv[i]};
  static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
  AddTriangles(v, 4, kQuad, 6, std::move(texture));
}

void DrawList::AddRect(const RectF& r, const Color& color) {
  const Vector2 p[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  const Vector2 uv[4] = {};
  AddQuad(p, uv, color);
}

void DrawList::AddRectOutline(const RectF& r, const Color& color, float t) {
  AddRect({r.x, r.y, r.w, t}, color);
  AddRect({r.x, r.y + r.h - t, r.w, t}, color);
  AddRect({r.x, r.y + t, t, r.h - 2 * t}, color);
  AddRect({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, color);
}

void DrawList::AddImage(std::shared_ptr<const Texture> texture, const RectF& r, const Color& tint, Vector2 uvMin,
                        Vector2 uvMax) {
  const Vector2 p[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  const Vector2 uv[4] = {{uvMin.x, uvMin.y}, {uvMax.x, uvMin.y}, {uvMax.x, uvMax.y}, {uvMin.x, uvMax.y}};
  AddQuad(p, uv, tint, std::move(texture));
}

void DrawList::AddLine(Vector2 a, Vector2 b, const Color& color, float thickness) {
  Vector2 d = (b - a).normalized();
  if (d == Vector2{}) return;
  Vector2 n = Vector2{-d.y, d.x} * (thickness * 0.5f);
  const Vector2 p[4] = {a + n, b + n, b - n, a - n};
  const Vector2 uv[4] = {};
  AddQuad(p, uv, color);
}

void DrawList::AddPolygon(const std::vector<Vector2>& points, const Color& color) {
  std::vector<int> tris = Triangulate(points);
  if (tris.empty()) return;
  std::vector<Vertex>& v = scratch().vertices;
  for (Vector2 p : points) v.push_back({p, color, {}});
  AddTriangles(v.data(), static_cast<int>(v.size()), tris.data(), static_cast<int>(tris.size()));
}

RectF DrawList::AddText(Font& font, std::string_view text, Vector2 position, const Color& color, Vector2 pivot,
                        float scale) {
  std::shared_ptr<Texture> t = font.Rasterize(text);
  if (!t) return {position.x, position.y, 0, 0};
  float w = static_cast<float>(t->width()) * scale, h = static_cast<float>(t->height()) * scale;
  // Whole pixels keep unscaled text crisp.
  RectF r{std::round(position.x - pivot.x * w), std::round(position.y - pivot.y * h), w, h};
  AddImage(t, r, color);
  return r;
}

namespace {

// Pictures smaller than this (pixels on screen) are neither worth cutting nor worth covering with.
constexpr float kLeastCutArea = 128.0f * 128.0f;

// The corners of one quad as AddQuad writes it, upright on screen with its
// texture coordinates running along its sides: each corner on a side, u
// following x and v following y.
struct Upright {
  float x0, y0, x1, y1;  // screen, y down
  float vTop, vBottom;
  float uLeft, uRight;
  bool ok = false;
};

Upright UprightOf(const Vertex* q) {
  Upright r{};
  r.x0 = std::min({q[0].position.x, q[1].position.x, q[2].position.x, q[3].position.x});
  r.x1 = std::max({q[0].position.x, q[1].position.x, q[2].position.x, q[3].position.x});
  r.y0 = std::min({q[0].position.y, q[1].position.y, q[2].position.y, q[3].position.y});
  r.y1 = std::max({q[0].position.y, q[1].position.y, q[2].position.y, q[3].position.y});
  if (!(r.x1 > r.x0 && r.y1 > r.y0)) return r;
  int top = 0, left = 0;
  bool vTopSet = false, vBottomSet = false, uLeftSet = false, uRightSet = false;
  for (int i = 0; i < 4; ++i) {
    const Vertex& v = q[i];
    const bool isTop = v.position.y == r.y0, isLeft = v.position.x == r.x0;
    if (!isTop && v.position.y != r.y1) return r;
    if (!isLeft && v.position.x != r.x1) return r;
    top += isTop;
    left += isLeft;
    float& vSide = isTop ? r.vTop : r.vBottom;
    bool& vSet = isTop ? vTopSet : vBottomSet;
    if (vSet && vSide != v.uv.y) return r;
    vSide = v.uv.y, vSet = true;
    float& uSide = isLeft ? r.uLeft : r.uRight;
    bool& uSet = isLeft ? uLeftSet : uRightSet;
    if (uSet && uSide != v.uv.x) return r;
    uSide = v.uv.x, uSet = true;
  }
  r.ok = top == 2 && left == 2;
  return r;
}

constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};

bool QuadPattern(const int* indices, int quad) {
  for (int k = 0; k < 6; ++k)
    if (indices[quad * 6 + k] != quad * 4 + kQuad[k]) return false;
  return true;
}

bool AllQuads(const int* indices, int vertexCount, int indexCount) {
  if (vertexCount % 4 != 0 || indexCount != vertexCount / 4 * 6) return false;
  for (int q = 0; q < vertexCount / 4; ++q)
    if (!QuadPattern(indices, q)) return false;
  return true;
}

float Area(float x0, float y0, float x1, float y1, float width, float height) {
  return std::max(0.0f, std::min(x1, width) - std::max(x0, 0.0f)) *
         std::max(0.0f, std::min(y1, height) - std::max(y0, 0.0f));
}

}  // namespace

void DrawList::AddCovers(const Command& c, float width, float height) {
  // Only a plain opaque draw hides what lies under it.
  if (c.blend != BlendMode::Alpha || c.clip >= 0) return;
  const Texture* texture = c.texture.get();
  const int opaqueFrom = texture ? texture->OpaqueFromRow() : 0;
  if (texture && opaqueFrom >= texture->height()) return;
  const size_t first = covers_.size();
  for (int q = 0; q < c.vertexCount / 4; ++q) {
    const Vertex* quad = vertices_.data() + c.firstVertex + q * 4;
    if (quad[0].color.a < 1.0f || quad[1].color.a < 1.0f || quad[2].color.a < 1.0f || quad[3].color.a < 1.0f) continue;
    const Upright u = UprightOf(quad);
    if (!u.ok) continue;
    float top = u.y0;
    if (texture) {
      // Rows from one past the first opaque one: a pixel there samples only opaque texels.
      const float v = static_cast<float>(opaqueFrom + 1) / static_cast<float>(texture->height());
      if (!(u.vBottom > u.vTop) || u.vTop < 0.0f || u.vBottom > 1.0f || v >= u.vBottom) continue;
      for (int i = 0; i < 4; ++i)
        if (quad[i].uv.x < 0.0f || quad[i].uv.x > 1.0f) return;
      if (v > u.vTop) top = u.y0 + (v - u.vTop) / (u.vBottom - u.vTop) * (u.y1 - u.y0);
    }
    // A pixel in from each side: edges are partly covered.
    Cover cover{u.x0 + 1.0f, top + 1.0f, u.x1 - 1.0f, u.y1 - 1.0f};
    if (Area(cover.x0, cover.y0, cover.x1, cover.y1, width, height) < kLeastCutArea) continue;
    // A row of tiles side by side covers as one: the pixels of a seam belong to one tile or the other.
    bool joined = false;
    for (size_t k = first; k < covers_.size() && !joined; ++k) {
      Cover& o = covers_[k];
      if (std::fabs(o.y0 - cover.y0) > 0.01f || std::fabs(o.y1 - cover.y1) > 0.01f) continue;
      if (cover.x0 <= o.x1 + 2.5f && cover.x1 >= o.x0 - 2.5f) {
        o.x0 = std::min(o.x0, cover.x0);
        o.x1 = std::max(o.x1, cover.x1);
        joined = true;
      }
    }
    if (!joined) covers_.push_back(cover);
  }
}

void DrawList::AddOutlineCover(int first, int count, float width, float height) {
  // The lowest point any edge reaches on the screen's width: below it no edge
  // crosses, so the band from there down to the screen's bottom is wholly
  // inside or wholly outside.
  const Vertex* v = vertices_.data() + first;
  float lowest = -std::numeric_limits<float>::infinity();
  for (int i = 0; i < count; ++i) {
    const Vector2 a = v[i].position, b = v[(i + 1) % count].position;
    if (!(v[i].color.a >= 1.0f)) return;
    if (std::max(a.x, b.x) < 0.0f || std::min(a.x, b.x) > width) continue;
    auto yAt = [&](float x) { return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x); };
    float y0 = a.y, y1 = b.y;
    if (a.x != b.x) {
      y0 = yAt(std::max(std::min(a.x, b.x), 0.0f));
      y1 = yAt(std::min(std::max(a.x, b.x), width));
    }
    if (std::min(y0, y1) >= height) continue;  // below the screen
    lowest = std::max(lowest, std::min(std::max(y0, y1), height));
  }
  const float top = lowest + 1.0f;  // a pixel in: the edge's row is partly covered
  if (!(top < height - 1.0f)) return;
  // Inside, by the crossings of a ray from a point of the band.
  const Vector2 p{width * 0.5f, (top + height) * 0.5f};
  bool inside = false;
  for (int i = 0, j = count - 1; i < count; j = i++) {
    const Vector2 a = v[i].position, b = v[j].position;
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
  }
  if (inside) covers_.push_back({0.0f, top, width, height});
}

float DrawList::SeenBottom(const Vertex* quad, float width, float height) const {
  const Upright u = UprightOf(quad);
  if (!u.ok || Area(u.x0, u.y0, u.x1, u.y1, width, height) < kLeastCutArea) return u.y1;
  // What is on screen of the quad's width must lie inside a cover, from the bottom up.
  const float left = std::max(u.x0, 0.0f), right = std::min(u.x1, width);
  float bottom = std::min(u.y1, height);
  for (bool moved = true; moved && bottom > u.y0;) {
    moved = false;
    for (const Cover& c : covers_)
      if (c.x0 <= left && c.x1 >= right && c.y0 < bottom && c.y1 >= bottom) {
        bottom = std::max(c.y0, u.y0);
        moved = true;
      }
  }
  return bottom >= std::min(u.y1, height) ? u.y1 : bottom;
}

void DrawList::CutHidden(float width, float height) {
  covers_.clear();
  visibleBottom_.assign(commands_.size(), std::numeric_limits<float>::infinity());
  for (size_t i = commands_.size(); i-- > 0;) {
    const Command& c = commands_[i];
    if (AllQuads(indices_.data() + c.firstIndex, c.vertexCount, c.indexCount)) {
      if (!covers_.empty()) {
        float lowest = -std::numeric_limits<float>::infinity();
        for (int q = 0; q < c.vertexCount / 4; ++q)
          lowest = std::max(lowest, SeenBottom(vertices_.data() + c.firstVertex + q * 4, width, height));
        if (lowest < height) visibleBottom_[i] = lowest;
      }
      AddCovers(c, width, height);
    }
    if (c.blend != BlendMode::Alpha || c.clip >= 0) continue;
    for (const Outline& o : outlines_)
      if (o.command == i) AddOutlineCover(o.firstVertex, o.count, width, height);
  }
}

float DrawList::VisibleBottom(size_t command) const {
  return command < visibleBottom_.size() ? visibleBottom_[command] : std::numeric_limits<float>::infinity();
}

bool DrawList::IsOpaque(const Command& c) const {
  // Blending a pixel of full alpha gives the pixel itself; skipping the blend saves reading what is under it.
  if (c.blend != BlendMode::Alpha) return false;
  if (c.texture && (c.texture->height() == 0 || c.texture->OpaqueFromRow() != 0)) return false;
  for (int i = 0; i < c.vertexCount; ++i)
    if (vertices_[static_cast<size_t>(c.firstVertex + i)].color.a < 1.0f) return false;
  return true;
}

bool DrawList::ByRegions(const Command& c) const {
  if (!c.texture || c.blend != BlendMode::Alpha ||
      !AllQuads(indices_.data() + c.firstIndex, c.vertexCount, c.indexCount))
    return false;
  for (int q = 0; q < c.vertexCount / 4; ++q) {
    const Vertex* quad = vertices_.data() + c.firstVertex + q * 4;
    const Upright u = UprightOf(quad);
    if (!u.ok || (u.x1 - u.x0) * (u.y1 - u.y0) < kLeastCutArea) return false;
    for (int i = 0; i < 4; ++i)
      if (!(quad[i].color == quad[0].color) || quad[i].uv.x < 0.0f || quad[i].uv.x > 1.0f || quad[i].uv.y < 0.0f ||
          quad[i].uv.y > 1.0f)
        return false;
    // A halved copy's texels reach further than the regions' margins.
    if (RenderDevice::MinifyLevel(quad, kQuad, 6, *c.texture) != 0) return false;
  }
  return true;
}

void DrawList::SubmitByRegions(RenderDevice& device, const Command& c, float bottom) {
  const Texture& texture = *c.texture;
  const RectF seen{0, 0, static_cast<float>(device.width()), std::min(bottom, static_cast<float>(device.height()))};
  for (int q = 0; q < c.vertexCount / 4; ++q) {
    const Vertex* quad = vertices_.data() + c.firstVertex + q * 4;
    const Upright u = UprightOf(quad);
    CutIntoRegions(texture.Coverage(), texture.width(), texture.height(),
                   {u.x0, u.y0, u.x1, u.y1, u.uLeft, u.uRight, u.vTop, u.vBottom}, quad[0].color, seen, pieces_);
    // The pieces of one quad never overlap, so their order among themselves does not matter.
    const BlendMode solid = quad[0].color.a >= 1.0f ? BlendMode::Opaque : BlendMode::Alpha;
    for (const std::vector<Vertex>* part : {&pieces_.opaque, &pieces_.blended}) {
      if (part->empty()) continue;
      const int corners = static_cast<int>(part->size());
      while (static_cast<int>(pieceIndices_.size()) < corners / 4 * 6) {
        const int base = static_cast<int>(pieceIndices_.size()) / 6 * 4;
        for (int k : kQuad) pieceIndices_.push_back(base + k);
      }
      device.DrawTriangles(part->data(), corners, pieceIndices_.data(), corners / 4 * 6, &texture,
                           part == &pieces_.opaque ? solid : BlendMode::Alpha);
    }
  }
}

void DrawList::Submit(RenderDevice& device) { Submit(device, device.drawsPixels()); }

void DrawList::Submit(RenderDevice& device, bool cutHidden) {
  visibleBottom_.clear();
  if (cutHidden) CutHidden(static_cast<float>(device.width()), static_cast<float>(device.height()));
  // The clip in force: a command's own, or one cut short above what covers it.
  int clip = -2;
  float clipBottom = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    const float bottom = VisibleBottom(i);
    if (c.clip != clip || bottom != clipBottom) {
      clip = c.clip;
      clipBottom = bottom;
      // Whole rows: a row whose centre is below the cut lies under the cover.
      const RectF seen{0, 0, static_cast<float>(device.width()), std::ceil(bottom)};
      if (clip < 0 && std::isinf(bottom)) device.ResetClip();
      else if (clip < 0) device.SetClip(seen);
      else if (std::isinf(bottom)) device.SetClip(clips_[static_cast<size_t>(clip)]);
      else device.SetClip(RectF::Intersect(clips_[static_cast<size_t>(clip)], seen));
    }
    if (cutHidden && device.joinsPiecesExactly() && ByRegions(c)) {
      SubmitByRegions(device, c, bottom);
      continue;
    }
    // Indices were stored relative to the command's first vertex.
    device.DrawTriangles(vertices_.data() + c.firstVertex, c.vertexCount, indices_.data() + c.firstIndex, c.indexCount,
                         c.texture.get(), cutHidden && IsOpaque(c) ? BlendMode::Opaque : c.blend);
  }
  if (clip >= 0 || !std::isinf(clipBottom)) device.ResetClip();
}

}  // namespace Engine
