#pragma once
// Anti-aliased polygon filling: contours (in pixels, any winding) are filled
// with the non-zero rule. Each pixel row is sampled on several sub-scanlines
// and each span's ends are weighted by exact horizontal coverage, so edges
// come out smooth without a multisampled buffer. Only the rows and columns
// the contours reach are sampled, so a small shape in a large picture is cheap.
#include <functional>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Render/Image.h"

namespace Engine {

class Rasterizer {
 public:
  using Paint = std::function<Color(Vector2 pixelCentre)>;

  void AddContour(const std::vector<Vector2>& points);
  void Clear() { edges_.clear(); }
  bool empty() const { return edges_.empty(); }

  // Coverage (0..1) of every pixel of a width × height grid.
  std::vector<float> Coverage(int width, int height) const;
  // Blends `paint` into `image` wherever the contours cover it.
  void Fill(Image& image, const Paint& paint) const;

 private:
  struct Edge {
    Vector2 a, b;
    int winding;
  };
  // Coverage of the pixels [x0, x1) × [y0, y1) of a grid: the contours' box, clipped to it.
  struct Band {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::vector<float> cover;  // row by row, (x1 - x0) a row
    float at(int x, int y) const {
      return cover[static_cast<size_t>(y - y0) * static_cast<size_t>(x1 - x0) + static_cast<size_t>(x - x0)];
    }
  };
  Band BandWithin(int width, int height) const;
  std::vector<Edge> edges_;
};

}  // namespace Engine
