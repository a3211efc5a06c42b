// Large pictures are drawn by their regions: solid ones without blending,
// clear ones not at all. The regions must be right to the texel, and their
// pieces must tile the picture with its own texture coordinates, so the GL
// renderer draws the same frame as from the whole.
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Render/Texture.h"
#include "Engine/Render/TextureCoverage.h"

namespace {

using namespace Engine;

// A picture of varied colours whose alpha `alphaAt(x, y)` decides.
template <typename Alpha>
Image Picture(int width, int height, Alpha alphaAt) {
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.at(x, y) = {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5), static_cast<uint8_t>(x + y),
                        static_cast<uint8_t>(alphaAt(x, y))};
  return image;
}

// What the regions say of one texel: 0 clear (in none), 1 partly, 2 solid.
int KindAt(const std::vector<CoverageRegion>& regions, int x, int y) {
  int kind = 0, hits = 0;
  for (const CoverageRegion& r : regions)
    if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) kind = r.opaque ? 2 : 1, ++hits;
  EXPECT_LE(hits, 1) << "regions overlap at " << x << "," << y;
  return kind;
}

TEST(TextureCoverage, RegionsTellSolidFromClearWithAMarginForFiltering) {
  struct Case {
    const char* what;
    Image image;
    // The kind every texel must have, given its position.
    int (*expected)(int x, int y);
    size_t mostRegions;
  } cases[] = {
      {"all solid is one region", Picture(40, 30, [](int, int) { return 255; }), [](int, int) { return 2; }, 1},
      {"all clear is none", Picture(40, 30, [](int, int) { return 0; }), [](int, int) { return 0; }, 0},
      {"solid below a clear top: the blocks at the border are partly solid",
       Picture(40, 64, [](int, int y) { return y >= 32 ? 255 : 0; }),
       // Rows 16-31 reach row 32 through their margin, rows 32-47 reach row 31.
       [](int, int y) { return y < 16 ? 0 : y < 48 ? 1 : 2; }, 3},
      {"one translucent texel spoils its block and the blocks its margin reaches",
       Picture(48, 48, [](int x, int y) { return x == 16 && y == 20 ? 128 : 255; }),
       [](int x, int y) { return x < 32 && y >= 16 && y < 32 ? 1 : 2; }, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<CoverageRegion> regions = CoverageRegions(c.image);
    EXPECT_LE(regions.size(), c.mostRegions);
    for (int y = 0; y < c.image.height(); ++y)
      for (int x = 0; x < c.image.width(); ++x) ASSERT_EQ(KindAt(regions, x, y), c.expected(x, y)) << x << "," << y;
  }
}

// A window's device lets a remakeable picture go once uploaded; the regions
// asked for later are still the picture's own, and the copy goes again.
TEST(TextureCoverage, APictureLetGoStillKnowsItsRegions) {
  auto make = [] { return Picture(40, 64, [](int, int y) { return y >= 32 ? 255 : 0; }); };
  const std::vector<CoverageRegion> expected = CoverageRegions(make());
  Texture texture(make(), make);
  texture.ReleaseImage();
  ASSERT_FALSE(texture.imageHeld());
  const std::vector<CoverageRegion>& regions = texture.Coverage();
  ASSERT_EQ(regions.size(), expected.size());
  for (size_t i = 0; i < regions.size(); ++i) {
    EXPECT_EQ(regions[i].x0, expected[i].x0);
    EXPECT_EQ(regions[i].y0, expected[i].y0);
    EXPECT_EQ(regions[i].x1, expected[i].x1);
    EXPECT_EQ(regions[i].y1, expected[i].y1);
    EXPECT_EQ(regions[i].opaque, expected[i].opaque);
  }
  EXPECT_FALSE(texture.imageHeld());
}

TEST(TextureCoverage, PiecesTileThePictureWithItsOwnTextureCoordinates) {
  // Hills: clear above a wavy ridge, a soft edge, solid below; a clear pond in the solid part.
  const Image hills = Picture(300, 200, [](int x, int y) {
    const int ridge = 60 + (x * x / 7 + 13 * x) % 40;
    if (x > 200 && x < 240 && y > 150 && y < 170) return 0;
    return y < ridge ? 0 : y < ridge + 6 ? 40 * (y - ridge) + 20 : 255;
  });
  const std::vector<CoverageRegion> regions = CoverageRegions(hills);
  const RectF screen{0, 0, 320, 240};
  struct Case {
    const char* what;
    UprightQuad quad;
    RectF seen;
  } cases[] = {
      {"magnified, hanging off the screen", {-37.5f, 20.25f, 412.5f, 320.25f, 0, 1, 0, 1}, screen},
      {"part of the picture, mirrored both ways", {0.3f, 0.7f, 319.6f, 239.2f, 0.9f, 0.2f, 0.95f, 0.1f}, screen},
      {"the bottom hidden", {10, 10, 310, 210, 0, 1, 0, 1}, {0, 0, 320, 175}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const UprightQuad& q = c.quad;
    RegionPieces pieces;
    CutIntoRegions(regions, hills.width(), hills.height(), q, Color::white(), c.seen, pieces);
    ASSERT_FALSE(pieces.opaque.empty());
    ASSERT_FALSE(pieces.blended.empty());
    auto uAt = [&](float x) { return q.uLeft + (x - q.x0) / (q.x1 - q.x0) * (q.uRight - q.uLeft); };
    auto vAt = [&](float y) { return q.vTop + (y - q.y0) / (q.y1 - q.y0) * (q.vBottom - q.vTop); };
    for (const auto* part : {&pieces.opaque, &pieces.blended}) {
      ASSERT_EQ(part->size() % 4, 0u);
      for (const Vertex& v : *part) {
        EXPECT_NEAR(v.uv.x, uAt(v.position.x), 1e-5f);
        EXPECT_NEAR(v.uv.y, vAt(v.position.y), 1e-5f);
      }
    }
    // At every pixel centre seen: in one piece exactly where the texel there is not clear, an opaque one where
    // solid (a centre on a side belongs to the piece right of it or below it, as the GL renderer fills them).
    auto inside = [](const std::vector<Vertex>& part, float x, float y) {
      int n = 0;
      for (size_t k = 0; k < part.size(); k += 4)
        n += x >= std::min(part[k].position.x, part[k + 2].position.x) &&
             x < std::max(part[k].position.x, part[k + 2].position.x) &&
             y >= std::min(part[k].position.y, part[k + 2].position.y) &&
             y < std::max(part[k].position.y, part[k + 2].position.y);
      return n;
    };
    const float qx0 = std::min(q.x0, q.x1), qx1 = std::max(q.x0, q.x1);
    const float qy0 = std::min(q.y0, q.y1), qy1 = std::max(q.y0, q.y1);
    for (float y = c.seen.y + 0.5f; y < c.seen.y + c.seen.h; y += 1.0f)
      for (float x = c.seen.x + 0.5f; x < c.seen.x + c.seen.w; x += 1.0f) {
        if (x <= qx0 || x >= qx1 || y <= qy0 || y >= qy1) continue;
        const int tx = static_cast<int>(uAt(x) * hills.width()), ty = static_cast<int>(vAt(y) * hills.height());
        const int kind = KindAt(regions, tx, ty);
        const int solid = inside(pieces.opaque, x, y), partly = inside(pieces.blended, x, y);
        ASSERT_EQ(solid + partly, kind == 0 ? 0 : 1) << x << "," << y;
        ASSERT_EQ(solid, kind == 2 ? 1 : 0) << x << "," << y;
      }
    // Nothing wholly outside what is seen.
    for (const auto* part : {&pieces.opaque, &pieces.blended})
      for (size_t k = 0; k < part->size(); k += 4) {
        EXPECT_LT(std::min((*part)[k].position.y, (*part)[k + 2].position.y), c.seen.y + c.seen.h);
        EXPECT_GT(std::max((*part)[k].position.x, (*part)[k + 2].position.x), c.seen.x);
      }
  }
}

}  // namespace
