#pragma once
// What a graphic draws, in its rectangle's local space (pivot at 0, 0, y up):
// batches of triangles, each with at most one texture. Clearing keeps the
// batches' storage, so a mesh rebuilt every frame allocates nothing once warm.
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Render/DrawPrimitives.h"
#include "Engine/Render/Texture.h"

namespace Engine::UI {

struct UIMeshBatch {
  std::shared_ptr<const Texture> texture;
  std::vector<Vertex> vertices;
  std::vector<int> indices;
};

class UIMesh {
 public:
  std::span<const UIMeshBatch> batches() const { return {storage_.data(), count_}; }
  bool empty() const { return count_ == 0; }

  void Clear() {
    for (size_t i = 0; i < count_; ++i) {
      storage_[i].texture.reset();
      storage_[i].vertices.clear();
      storage_[i].indices.clear();
    }
    count_ = 0;
  }
  // Becomes a copy of `other`, reusing this mesh's storage.
  void CopyFrom(const UIMesh& other) {
    Clear();
    for (const UIMeshBatch& b : other.batches()) {
      UIMeshBatch& to = Next(b.texture);
      to.vertices.assign(b.vertices.begin(), b.vertices.end());
      to.indices.assign(b.indices.begin(), b.indices.end());
    }
  }
  // The batch for `texture`: the last one when it uses the same texture, else a new one.
  UIMeshBatch& Batch(const std::shared_ptr<const Texture>& texture) {
    if (count_ == 0 || storage_[count_ - 1].texture != texture) return Next(texture);
    return storage_[count_ - 1];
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
  void AddConvex(std::span<const Vector2> points, const Color& color) {
    if (points.size() < 3) return;
    UIMeshBatch& b = Batch(nullptr);
    int base = static_cast<int>(b.vertices.size());
    for (Vector2 p : points) b.vertices.push_back({p, color, {}});
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
      for (int k : {0, i, i + 1}) b.indices.push_back(base + k);
  }
  void AddConvex(std::initializer_list<Vector2> points, const Color& color) {
    AddConvex(std::span<const Vector2>(points.begin(), points.size()), color);
  }

 private:
  UIMeshBatch& Next(const std::shared_ptr<const Texture>& texture) {
    if (count_ == storage_.size()) storage_.emplace_back();
    UIMeshBatch& b = storage_[count_++];
    b.texture = texture;
    return b;
  }

  std::vector<UIMeshBatch> storage_;  // the first count_ are in use, the rest are kept empty
  size_t count_ = 0;
};

}  // namespace Engine::UI
