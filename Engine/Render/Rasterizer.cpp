#include "Engine/Render/Rasterizer.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {
constexpr int kSubScanlines = 5;
}

void Rasterizer::AddContour(const std::vector<Vector2>& points) {
  for (size_t i = 0, n = points.size(); n >= 3 && i < n; ++i) {
    Vector2 a = points[i], b = points[(i + 1) % n];
    if (a.y == b.y) continue;  // horizontal edges cross no scanline
    edges_.push_back(a.y < b.y ? Edge{a, b, 1} : Edge{b, a, -1});
  }
}

std::vector<float> Rasterizer::Coverage(int width, int height) const {
  std::vector<float> cover(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)), 0.0f);
  if (edges_.empty() || width <= 0 || height <= 0) return cover;
  struct Crossing {
    float x;
    int winding;
  };
  std::vector<Crossing> xs;
  const float weight = 1.0f / kSubScanlines;
  for (int row = 0; row < height; ++row) {
    float* line = cover.data() + static_cast<size_t>(row) * static_cast<size_t>(width);
    for (int s = 0; s < kSubScanlines; ++s) {
      float y = static_cast<float>(row) + (static_cast<float>(s) + 0.5f) * weight;
      xs.clear();
      for (const Edge& e : edges_) {
        if (y < e.a.y || y >= e.b.y) continue;
        float t = (y - e.a.y) / (e.b.y - e.a.y);
        xs.push_back({e.a.x + (e.b.x - e.a.x) * t, e.winding});
      }
      if (xs.empty()) continue;
      std::sort(xs.begin(), xs.end(), [](const Crossing& p, const Crossing& q) { return p.x < q.x; });
      int winding = 0;
      for (size_t i = 0; i + 1 < xs.size(); ++i) {
        winding += xs[i].winding;
        if (winding == 0) continue;
        float x0 = std::clamp(xs[i].x, 0.0f, static_cast<float>(width));
        float x1 = std::clamp(xs[i + 1].x, 0.0f, static_cast<float>(width));
        if (x1 <= x0) continue;
        int p0 = static_cast<int>(x0), p1 = static_cast<int>(x1);
        if (p0 == p1) {
          line[p0] += (x1 - x0) * weight;
          continue;
        }
        line[p0] += (static_cast<float>(p0 + 1) - x0) * weight;
        for (int p = p0 + 1; p < p1; ++p) line[p] += weight;
        if (p1 < width) line[p1] += (x1 - static_cast<float>(p1)) * weight;
      }
    }
  }
  for (float& c : cover) c = std::min(c, 1.0f);
  return cover;
}

void Rasterizer::Fill(Image& image, const Paint& paint) const {
  std::vector<float> cover = Coverage(image.width(), image.height());
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      float c = cover[static_cast<size_t>(y) * static_cast<size_t>(image.width()) + static_cast<size_t>(x)];
      if (c > 0.002f) image.Blend(x, y, paint({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), c);
    }
}

}  // namespace Engine
