#pragma once
// Anti-aliased polygon filling: contours (in pixels, any winding) are filled
// with the non-zero rule. Each pixel row is sampled on several sub-scanlines
// and each span's ends are weighted by exact horizontal coverage, so edges
// come out smooth without a multisampled buffer.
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
  std::vector<Edge> edges_;
};

}  // namespace Engine
