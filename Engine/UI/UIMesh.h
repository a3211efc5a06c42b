#pragma once
// What a graphic draws, in its rectangle's local space (pivot at 0, 0, y up):
// batches of triangles, each with at most one texture.
#include <memory>
#include <vector>

#include "Engine/Render/DrawPrimitives.h"
#include "Engine/Render/Texture.h"

namespace Engine::UI {

struct UIMeshBatch {
  std::shared_ptr<const Texture> texture;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

struct UIMesh {
  std::vector<UIMeshBatch> batches;

  void Clear() { batches.clear(); }
  // The batch for `texture`: the last one when it uses the same texture, else a new one.
  UIMeshBatch& Batch(const std::shared_ptr<const Texture>& texture) {
    if (batches.empty() || batches.back().texture != texture) batches.push_back({texture, {}, {}});
    return batches.back();
  }
  // Corners lower left, upper left, upper right, lower right, with their texture coordinates.
  void AddQuad(const Vector2 p[4], const Vector2 uv[4], const Color& color,
               const std::shared_ptr<const Texture>& texture = nullptr) {
    UIMeshBatch& b = Batch(texture);
    int base = static_cast<int>(b.vertices.size());
    for (int i = 0; i < 4; ++i) b.vertices.push_back({p[i], color, uv[i]});
    for (int i : {0, 1, 2, 0, 2, 3}) b.indices.push_back(base + i);
  }
  void AddRect(Vector2 lo, Vector2 hi, const Color& color, Vector2 uvLo = {0, 1}, Vector2 uvHi = {1, 0},
               const std::shared_ptr<const Texture>& texture = nullptr) {
    const Vector2 p[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
    const Vector2 uv[4] = {uvLo, {uvLo.x, uvHi.y}, uvHi, {uvHi.x, uvLo.y}};
    AddQuad(p, uv, color, texture);
  }
  // A convex polygon as a fan around its first point.
  void AddConvex(const std::vector<Vector2>& points, const Color& color) {
    if (points.size() < 3) return;
    UIMeshBatch& b = Batch(nullptr);
    int base = static_cast<int>(b.vertices.size());
    for (Vector2 p : points) b.vertices.push_back({p, color, {}});
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
      for (int k : {0, i, i + 1}) b.indices.push_back(base + k);
  }
};

}  // namespace Engine::UI
