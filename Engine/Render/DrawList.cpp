#include "Engine/Render/DrawList.h"

#include <cmath>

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
  blend_ = BlendMode::Alpha;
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

void DrawList::Submit(RenderDevice& device) const {
  int clip = -2;
  for (const Command& c : commands_) {
    if (c.clip != clip) {
      clip = c.clip;
      if (clip < 0) device.ResetClip();
      else device.SetClip(clips_[static_cast<size_t>(clip)]);
    }
    // Indices were stored relative to the command's first vertex.
    device.DrawTriangles(vertices_.data() + c.firstVertex, c.vertexCount, indices_.data() + c.firstIndex, c.indexCount,
                         c.texture.get(), c.blend);
  }
  if (clip >= 0) device.ResetClip();
}

}  // namespace Engine
