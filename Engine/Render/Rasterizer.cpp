/*
 * Turns closed contours into per-pixel coverage and paints through it. AddContour collects edges
 * until Clear; BandWithin samples them into a box of coverage. Coverage and Fill each compute that
 * box afresh, one copying it into a full grid, the other blending colours. Both are const and
 * leave the edges in place, so one set of contours can be used several times.
 */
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
    // Each edge is stored with its upper end in a and keeps its original direction as the sign;
    // the sampling below relies on a.y < b.y.
    edges_.push_back(a.y < b.y ? Edge{a, b, 1} : Edge{b, a, -1});
  }
}

Rasterizer::Band Rasterizer::BandWithin(int width, int height) const {
  if (edges_.empty() || width <= 0 || height <= 0) return {};
  float loX = edges_[0].a.x, hiX = loX, loY = edges_[0].a.y, hiY = edges_[0].b.y;
  for (const Edge& e : edges_) {
    loX = std::min({loX, e.a.x, e.b.x});
    hiX = std::max({hiX, e.a.x, e.b.x});
    loY = std::min(loY, e.a.y);
    hiY = std::max(hiY, e.b.y);
  }
  // A pixel of margin each side: a crossing may round just past its edge's ends.
  auto clampTo = [](float v, int limit) { return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit))); };
  // Clamping happens in float, before the cast, so far-off points cannot overflow an int. A shape
  // spanning 2.3 to 5.7 on both axes gets pixels 1 to 6.
  Band b{clampTo(std::floor(loX) - 1.0f, width), clampTo(std::floor(loY) - 1.0f, height),
         clampTo(std::floor(hiX) + 2.0f, width), clampTo(std::ceil(hiY) + 1.0f, height), {}};
  if (b.x1 <= b.x0 || b.y1 <= b.y0) return {};
  b.cover.assign(static_cast<size_t>(b.x1 - b.x0) * static_cast<size_t>(b.y1 - b.y0), 0.0f);
  struct Crossing {
    float x;
    int winding;
  };
  std::vector<Crossing> xs;
  // The edges by their tops: the sub-scanlines run downwards, so each one
  // looks only at the edges spanning it (a curve has hundreds), not at all.
  std::vector<const Edge*> byTop(edges_.size());
  for (size_t i = 0; i < edges_.size(); ++i) byTop[i] = &edges_[i];
  std::sort(byTop.begin(), byTop.end(), [](const Edge* p, const Edge* q) { return p->a.y < q->a.y; });
  std::vector<const Edge*> spanning;
  size_t nextTop = 0;
  const float weight = 1.0f / kSubScanlines;
  const size_t stride = static_cast<size_t>(b.x1 - b.x0);
  for (int row = b.y0; row < b.y1; ++row) {
    float* line = b.cover.data() + static_cast<size_t>(row - b.y0) * stride;
    auto add = [&](int pixel, float amount) { line[pixel - b.x0] += amount; };
    for (int s = 0; s < kSubScanlines; ++s) {
      // Samples lie at 0.1, 0.3, 0.5, 0.7 and 0.9 of the row, each worth a fifth of the pixel's
      // height.
      float y = static_cast<float>(row) + (static_cast<float>(s) + 0.5f) * weight;
      while (nextTop < byTop.size() && byTop[nextTop]->a.y <= y) spanning.push_back(byTop[nextTop++]);
      // An edge counts from its top up to, but not including, its bottom, so a corner where one
      // edge carries on downwards from another is crossed once.
      std::erase_if(spanning, [y](const Edge* e) { return y >= e->b.y; });
      xs.clear();
      // Crossings in another order than the edges' sort the same: equal ones bound no span.
      for (const Edge* e : spanning) {
        float t = (y - e->a.y) / (e->b.y - e->a.y);
        xs.push_back({e->a.x + (e->b.x - e->a.x) * t, e->winding});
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
          add(p0, (x1 - x0) * weight);
          continue;
        }
        // A span from 2.25 to 4.5 adds 0.75 to pixel 2, 1 to pixel 3 and 0.5 to pixel 4, each
        // times the weight.
        add(p0, (static_cast<float>(p0 + 1) - x0) * weight);
        for (int p = p0 + 1; p < p1; ++p) add(p, weight);
        // A span clamped to the right border ends at p1 == width, which is no pixel of the row.
        if (p1 < width) add(p1, (x1 - static_cast<float>(p1)) * weight);
      }
    }
  }
  // Sums of the weights can round to just over 1.
  for (float& c : b.cover) c = std::min(c, 1.0f);
  return b;
}

std::vector<float> Rasterizer::Coverage(int width, int height) const {
  std::vector<float> cover(static_cast<size_t>(std::max(width, 0)) * static_cast<size_t>(std::max(height, 0)), 0.0f);
  const Band b = BandWithin(width, height);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x)
      cover[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = b.at(x, y);
  return cover;
}

void Rasterizer::Fill(Image& image, const Paint& paint) const {
  const Band b = BandWithin(image.width(), image.height());
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      float c = b.at(x, y);
      if (c > 0.002f) image.Blend(x, y, paint({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), c);
    }
}

}  // namespace Engine
