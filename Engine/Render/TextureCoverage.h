#pragma once
// Which parts of a picture are solid, which see-through and which neither, as
// rectangles of texels. A large picture is drawn region by region: solid ones
// without blending, empty ones not at all, the rest blended as before, and the
// frame is the same as drawing it whole.
#include <vector>

#include "Engine/Render/DrawPrimitives.h"
#include "Engine/Render/Image.h"

namespace Engine {

struct CoverageRegion {
  int x0, y0, x1, y1;  // texels, the ends exclusive
  bool opaque;         // else partly see-through (fully see-through parts are left out)
};

// Judged in blocks of `block` texels, each with a texel's margin around it
// (what bilinear filtering of a pixel inside the block can reach); neighbouring
// blocks of the same kind are joined into rows and the rows into rectangles.
std::vector<CoverageRegion> CoverageRegions(const Image& image, int block = 16);

// A picture drawn upright on screen, its texture coordinates running along its
// sides (u from left to right, v from top to bottom; either may run backwards).
struct UprightQuad {
  float x0, y0, x1, y1;
  float uLeft, uRight, vTop, vBottom;
};

// The pieces of `quad` over each region of a picture of `width` by `height`
// texels, as quads of four corners each (top left, top right, bottom right,
// bottom left), with the quad's own texture coordinates at every corner; pieces
// wholly outside `seen` are left out. Neighbouring pieces share their corners
// exactly, so they meet without a gap or an overlap.
struct RegionPieces {
  std::vector<Vertex> opaque, blended;
};
void CutIntoRegions(const std::vector<CoverageRegion>& regions, int width, int height, const UprightQuad& quad,
                    const Color& color, const RectF& seen, RegionPieces& out);

}  // namespace Engine
