// Vector art: anti-aliased coverage, shapes painted in order, and sprite files
// that are checked before they are drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Template.h"
#include "Engine/Render/Rasterizer.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/Triangulate.h"
#include "RenderScene.h"
#include "support/TempAssets.h"

namespace rendertest {
namespace {

float Sum(const std::vector<float>& v) {
  float s = 0;
  for (float x : v) s += x;
  return s;
}

TEST(Rasterizer, EdgesGetPartialCoverageAndAreasAreExact) {
  Rasterizer r;
  r.AddContour({{0.5f, 0}, {3.5f, 0}, {3.5f, 2}, {0.5f, 2}});  // half-pixel edges on the left and right
  auto cover = r.Coverage(4, 2);
  EXPECT_NEAR(cover[0], 0.5f, 1e-4f);
  EXPECT_NEAR(cover[1], 1.0f, 1e-4f);
  EXPECT_NEAR(cover[3], 0.5f, 1e-4f);
  EXPECT_NEAR(Sum(cover), 6.0f, 1e-3f);

  Rasterizer circle;
  circle.AddContour(CirclePoints({20, 20}, {12, 12}, 0.5f));
  EXPECT_NEAR(Sum(circle.Coverage(40, 40)), std::numbers::pi_v<float> * 144.0f, 3.0f);

  Rasterizer stacked;  // contours starting and ending at different rows, a slanted edge spanning them all
  stacked.AddContour({{1, 1}, {3, 1}, {3, 3}, {1, 3}});
  stacked.AddContour({{1, 5}, {3, 5}, {3, 7}, {1, 7}});
  stacked.AddContour({{5, 0}, {9, 8}, {5, 8}});
  auto layers = stacked.Coverage(10, 8);
  EXPECT_NEAR(Sum(layers), 4.0f + 4.0f + 16.0f, 1e-3f);
  EXPECT_EQ(layers[4 * 10 + 2], 0.0f) << "between the rectangles";
  EXPECT_NEAR(layers[6 * 10 + 2], 1.0f, 1e-4f);

  Rasterizer both;  // overlapping contours of either winding fill once
  both.AddContour({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
  both.AddContour({{0, 4}, {4, 4}, {4, 0}, {0, 0}});
  for (float c : both.Coverage(4, 4)) EXPECT_LE(c, 1.0f);
}

// Shapes are sampled only within their box: one that crosses or lies past
// the picture's edges covers exactly its part inside, and painting one small
// shape leaves every pixel outside it untouched.
TEST(Rasterizer, ShapesAtAndPastThePicturesEdgesCoverOnlyTheirPartInside) {
  struct Case {
    // A rectangle, in pixels of a 10 × 8 picture; whole rows, so the
    // sub-scanlines sample its height exactly.
    Vector2 lo, hi;
    float inside;  // its area inside the picture
  } cases[] = {
      {{2.25f, 3.0f}, {4.75f, 5.0f}, 5.0f},     // well inside, fractional sides
      {{-3.0f, -2.0f}, {1.5f, 2.0f}, 3.0f},     // over the top-left corner
      {{8.5f, 6.0f}, {14.0f, 20.0f}, 3.0f},     // over the bottom-right corner
      {{0.0f, 0.0f}, {10.0f, 8.0f}, 80.0f},     // exactly the picture
      {{-50.0f, 3.0f}, {60.0f, 4.0f}, 10.0f},   // a band wider than the picture
      {{11.0f, 1.0f}, {13.0f, 2.0f}, 0.0f},     // past the right edge
      {{1.0f, -5.0f}, {2.0f, -0.5f}, 0.0f},     // above the top
  };
  for (const Case& c : cases) {
    Rasterizer r;
    r.AddContour({c.lo, {c.hi.x, c.lo.y}, c.hi, {c.lo.x, c.hi.y}});
    EXPECT_NEAR(Sum(r.Coverage(10, 8)), c.inside, 1e-3f) << c.lo.x << "," << c.lo.y;
    Image image(10, 8);
    r.Fill(image, [](Vector2) { return Color::white(); });
    float painted = 0;
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 10; ++x) {
        const bool outside = x + 1 <= c.lo.x || x >= c.hi.x || y + 1 <= c.lo.y || y >= c.hi.y;
        if (outside) {
          EXPECT_EQ(image.at(x, y).a, 0) << x << "," << y;
        }
        painted += static_cast<float>(image.at(x, y).a) / 255.0f;
      }
    EXPECT_NEAR(painted, c.inside, 0.05f) << c.lo.x << "," << c.lo.y;
  }
}

TEST(VectorArt, ShapesPaintInOrderWithGradientsAndOutlines) {
  VectorShape back;
  back.type = "rect";
  back.size = {2, 1};
  back.gradient = {{0, 0}, {2, 0}, Color(1, 0, 0), Color(0, 0, 1)};
  VectorShape dot;
  dot.type = "circle";
  dot.center = {1, 0.5f};
  dot.radius = 0.25f;
  dot.fill = Color::white();
  dot.outline = {Color::black(), 0.1f};
  Image img = RasterizeShapes({back, dot}, {2, 1}, 20);  // 40 x 20 pixels
  ASSERT_EQ(img.width(), 40);
  EXPECT_GT(img.at(1, 10).r, 240);   // left end of the gradient: red
  EXPECT_GT(img.at(38, 10).b, 240);  // right end: blue
  EXPECT_EQ(img.at(20, 10), (Rgba8{255, 255, 255, 255}));  // the dot on top
  Rgba8 ring = img.at(25, 10);                              // on the outline, radius 5 pixels from the centre
  EXPECT_LT(ring.r, 60);
}

// A thick curved line (the lean arrows) is as solid along its outer edge as
// along its middle: the bands of its short segments leave no notch between them.
TEST(VectorArt, ACurvedStrokeHasASmoothOuterEdge) {
  VectorShape arc;
  arc.type = "line";
  for (int i = 0; i <= 40; ++i) {
    const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 40.0f;
    arc.points.push_back({2.0f + 1.5f * std::cos(a), 0.2f + 1.5f * std::sin(a)});
  }
  arc.fill = Color::white();
  arc.outline = {Color::white(), 0.4f};
  const float ppu = 40.0f;
  Image img = RasterizeShapes({arc}, {4, 2}, ppu);
  // Alpha on a circle a pixel inside the outer edge (radius 1.7 units), between the caps.
  float least = 255.0f, most = 0.0f;
  for (int i = 20; i <= 160; ++i) {
    const float a = std::numbers::pi_v<float> * static_cast<float>(i) / 180.0f;
    const float x = (2.0f + (1.7f - 1.0f / ppu) * std::cos(a)) * ppu;
    const float y = (2.0f - 0.2f - (1.7f - 1.0f / ppu) * std::sin(a)) * ppu;
    const float alpha = img.at(static_cast<int>(x), static_cast<int>(y)).a;
    least = std::min(least, alpha);
    most = std::max(most, alpha);
  }
  EXPECT_GT(least, 200.0f) << "a notch on the outer edge";
  EXPECT_GT(most, 250.0f);
}

TEST(Triangulate, ConcaveOutlinesOfEitherWindingCoverTheirArea) {
  std::vector<Vector2> notch{{0, 0}, {4, 0}, {4, 3}, {2, 1}, {0, 3}};  // a V cut into the top
  for (bool reversed : {false, true}) {
    std::vector<Vector2> p = notch;
    if (reversed) std::reverse(p.begin(), p.end());
    std::vector<int> t = Triangulate(p);
    ASSERT_EQ(t.size(), 9u);
    float area = 0;
    for (size_t i = 0; i < t.size(); i += 3)
      area += std::abs(Vector2::Cross(p[t[i + 1]] - p[t[i]], p[t[i + 2]] - p[t[i]])) * 0.5f;
    EXPECT_NEAR(area, std::abs(SignedArea2(p)) * 0.5f, 1e-4f);
  }
  EXPECT_TRUE(Triangulate({{0, 0}, {1, 1}}).empty());
}

TEST(SpriteFiles, LoadRasterisedWithSizeAndPivot) {
  test::TempAssets assets;
  assets.Write("scenes/build.json", R"(["Empty"])");
  assets.Write("scenes/Empty.scene.json", R"({"objects": []})");
  assets.Write("Flag.sprite.json", R"({"size": [2, 1], "pivot": [0, 0], "pixelsPerUnit": 50,
    "shapes": [{"type": "polygon", "points": [[0, 0], [2, 0.5], [0, 1]], "fill": "#FF0000"}]})");
  HeadlessHost host({assets.root()});
  Sprite* s = AssetDatabase::Load<Sprite>("Flag");
  EXPECT_EQ(s->texture()->width(), 100);
  EXPECT_EQ(s->texture()->height(), 50);
  EXPECT_EQ(s->bounds().min(), (Vector2{0, 0}));
  EXPECT_EQ(s->bounds().max(), (Vector2{2, 1}));
  EXPECT_EQ(s->texture()->image().at(5, 25).a, 255);  // inside, at the left middle
  EXPECT_EQ(s->texture()->image().at(95, 2).a, 0);    // outside, top right
}

// Loading a sprite, or a template that shows it, only checks it; the picture
// is made when an object showing it wakes, and that picture is the full one.
TEST(SpriteFiles, RasterisedWhenAnObjectShowingThemWakesInARunThatDraws) {
  test::TempAssets assets;
  assets.Write("scenes/build.json", R"(["Empty"])");
  assets.Write("scenes/Empty.scene.json", R"({"objects": []})");
  for (const char* name : {"Dot", "Ring"}) {
    assets.Write(std::string(name) + ".sprite.json", R"({"size": [1, 1], "pixelsPerUnit": 20,
      "shapes": [{"type": "circle", "center": [0.5, 0.5], "radius": 0.5, "fill": "#00FF00"}]})");
    assets.Write(std::string(name) + "Marker.template.json",
                 std::string(R"({"name": "Marker", "components": [{"type": "SpriteRenderer", "sprite": ")") + name +
                     R"("}]})");
  }
  HeadlessHost host({assets.root()});
  ASSERT_TRUE(host.LoadScene(0));
  Sprite* dot = AssetDatabase::Load<Sprite>("Dot");
  EXPECT_FALSE(dot->rasterizeStarted()) << "the template's check copy never wakes";
  // No frame is drawn: the pixels are made only once something asks for them.
  GameObject* shown = Instantiate(*AssetDatabase::Load<Template>("DotMarker"));
  EXPECT_FALSE(dot->rasterizeStarted()) << "a run that draws nothing rasterised a sprite";
  EXPECT_EQ(shown->GetComponent<SpriteRenderer>()->sprite(), dot);
  EXPECT_EQ(dot->texture()->width(), 20);
  EXPECT_EQ(dot->texture()->image().at(10, 10).g, 255);
  EXPECT_EQ(dot->texture()->image().at(0, 0).a, 0);
  // With a device to draw on, the object's waking (under a scene's cover) makes them.
  auto device = RenderDevice::Null(64, 64);
  RenderDevice::SetCurrent(device.get());
  Sprite* ring = AssetDatabase::Load<Sprite>("Ring");
  Instantiate(*AssetDatabase::Load<Template>("RingMarker"));
  EXPECT_TRUE(ring->rasterizeStarted());
  RenderDevice::SetCurrent(nullptr);
  // Made on a worker, it is the same picture as one made on the spot.
  const Image& made = ring->texture()->image();
  const Image& here = dot->texture()->image();
  ASSERT_EQ(made.width(), here.width());
  ASSERT_EQ(made.height(), here.height());
  EXPECT_TRUE(std::equal(made.data(), made.data() + made.width() * made.height(), here.data()));
}

TEST(SpriteFiles, BrokenSpritesAreClearErrors) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"size": [1, 1], "shapes": [{"type": "star"}]})", "unknown shape type 'star'"},
      {R"({"size": [1, 1], "shapes": [{"type": "polygon", "points": [[0, 0], [1, 1]]}]})", "at least 3 points"},
      {R"({"size": [0, 1], "shapes": []})", "'size' must be positive"},
      {R"({"size": [100, 100], "pixelsPerUnit": 100, "shapes": []})", "pixels wide"},
      {R"({"size": [1, 1], "colour": "#fff"})", "unknown field 'colour'"},
      {R"({"size": [1, 1], "shapes": [{"type": "circle", "fill": "blue"}]})", "shapes"},
  };
  for (const Case& c : cases) {
    test::TempAssets assets;
    assets.Write("scenes/build.json", R"(["Empty"])");
    assets.Write("scenes/Empty.scene.json", R"({"objects": []})");
    assets.Write("Broken.sprite.json", c.text);
    HeadlessHost host({assets.root()});
    try {
      AssetDatabase::Load<Sprite>("Broken");
      ADD_FAILURE() << c.text << " loaded";
    } catch (const LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("Broken.sprite.json"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace rendertest
