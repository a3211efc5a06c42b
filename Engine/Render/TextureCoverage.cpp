#include "Engine/Render/TextureCoverage.h"

#include <algorithm>

namespace Engine {
namespace {

enum class Kind { Empty, Opaque, Mixed };

Kind KindOf(const Image& image, int x0, int y0, int x1, int y1) {
  x0 = std::max(x0 - 1, 0), y0 = std::max(y0 - 1, 0);
  x1 = std::min(x1 + 1, image.width()), y1 = std::min(y1 + 1, image.height());
  bool anySolid = false, anyClear = false;
  for (int y = y0; y < y1; ++y) {
    const Rgba8* row = image.data() + static_cast<size_t>(y) * static_cast<size_t>(image.width());
    for (int x = x0; x < x1; ++x) {
      anySolid |= row[x].a == 255;
      anyClear |= row[x].a != 255;
      if (row[x].a != 0 && row[x].a != 255) return Kind::Mixed;
    }
    if (anySolid && anyClear) return Kind::Mixed;
  }
  return anySolid ? Kind::Opaque : Kind::Empty;
}

// One side of a piece: where it lies on screen along one axis, and its texture coordinate there.
struct Edge {
  float screen, uv;
};

// The quad along one axis, from the screen side where the texture coordinate
// is `uvA` to the side where it is `uvB`. `At` places a texel boundary on it,
// and the quad's own sides exactly at its ends.
struct Span {
  float a, b;      // screen
  float uvA, uvB;  // texture coordinates there
  float texels;    // across the whole texture
  float low() const { return std::min(uvA, uvB) * texels; }
  float high() const { return std::max(uvA, uvB) * texels; }
  Edge At(float texel) const {
    if (texel <= low()) return uvA <= uvB ? Edge{a, uvA} : Edge{b, uvB};
    if (texel >= high()) return uvA <= uvB ? Edge{b, uvB} : Edge{a, uvA};
    const float uv = texel / texels;
    return {a + (uv - uvA) / (uvB - uvA) * (b - a), uv};
  }
};

}  // namespace

std::vector<CoverageRegion> CoverageRegions(const Image& image, int block) {
  std::vector<CoverageRegion> regions;
  if (image.empty() || block <= 0) return regions;
  std::vector<Kind> kinds;  // of the blocks in one row
  // Regions that reached the last block row, by index: a run below with the same ends and kind extends one.
  std::vector<size_t> open, reached;
  for (int y0 = 0; y0 < image.height(); y0 += block) {
    const int y1 = std::min(y0 + block, image.height());
    kinds.clear();
    for (int x0 = 0; x0 < image.width(); x0 += block)
      kinds.push_back(KindOf(image, x0, y0, std::min(x0 + block, image.width()), y1));
    reached.clear();
    for (size_t first = 0; first < kinds.size();) {
      size_t last = first + 1;
      while (last < kinds.size() && kinds[last] == kinds[first]) ++last;
      const int x0 = static_cast<int>(first) * block;
      const int x1 = std::min(static_cast<int>(last) * block, image.width());
      if (kinds[first] != Kind::Empty) {
        const bool opaque = kinds[first] == Kind::Opaque;
        auto above = std::find_if(open.begin(), open.end(), [&](size_t i) {
          const CoverageRegion& r = regions[i];
          return r.x0 == x0 && r.x1 == x1 && r.opaque == opaque;
        });
        if (above != open.end()) {
          regions[*above].y1 = y1;
          reached.push_back(*above);
        } else {
          regions.push_back({x0, y0, x1, y1, opaque});
          reached.push_back(regions.size() - 1);
        }
      }
      first = last;
    }
    std::swap(open, reached);
  }
  return regions;
}

void CutIntoRegions(const std::vector<CoverageRegion>& regions, int width, int height, const UprightQuad& quad,
                    const Color& color, const RectF& seen, RegionPieces& out) {
  out.opaque.clear();
  out.blended.clear();
  const Span across{quad.x0, quad.x1, quad.uLeft, quad.uRight, static_cast<float>(width)};
  const Span down{quad.y0, quad.y1, quad.vTop, quad.vBottom, static_cast<float>(height)};
  for (const CoverageRegion& r : regions) {
    const float tx0 = std::max(static_cast<float>(r.x0), across.low());
    const float tx1 = std::min(static_cast<float>(r.x1), across.high());
    const float ty0 = std::max(static_cast<float>(r.y0), down.low());
    const float ty1 = std::min(static_cast<float>(r.y1), down.high());
    if (!(tx1 > tx0 && ty1 > ty0)) continue;
    const Edge left = across.At(tx0), right = across.At(tx1), top = down.At(ty0), bottom = down.At(ty1);
    if (std::max(left.screen, right.screen) <= seen.x || std::min(left.screen, right.screen) >= seen.x + seen.w ||
        std::max(top.screen, bottom.screen) <= seen.y || std::min(top.screen, bottom.screen) >= seen.y + seen.h)
      continue;
    std::vector<Vertex>& into = r.opaque ? out.opaque : out.blended;
    into.push_back({{left.screen, top.screen}, color, {left.uv, top.uv}});
    into.push_back({{right.screen, top.screen}, color, {right.uv, top.uv}});
    into.push_back({{right.screen, bottom.screen}, color, {right.uv, bottom.uv}});
    into.push_back({{left.screen, bottom.screen}, color, {left.uv, bottom.uv}});
  }
}

}  // namespace Engine
