// A draw list cuts away the parts of upright pictures that later opaque
// pictures cover: fewer pixels to fill, and the very same frame.
#include <gtest/gtest.h>

#include "Engine/Render/DrawList.h"
#include "Engine/Render/RenderDevice.h"

namespace {

using namespace Engine;

constexpr int kWidth = 320, kHeight = 240;

// A picture with varied colours; rows from `opaqueFrom` down are opaque, the ones above half transparent.
std::shared_ptr<Texture> Layer(int width, int height, int opaqueFrom, uint8_t tone) {
  // Colours change from pixel to pixel, so a cut that shifted or stretched a picture would show in
  // the comparison. The sums wrap at 256: with tone 90, x = 40 gives 370, stored as 114.
  Image image(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      image.at(x, y) = {static_cast<uint8_t>(x * 7 + tone), static_cast<uint8_t>(y * 5), tone,
                        static_cast<uint8_t>(y >= opaqueFrom ? 255 : 120)};
  return Texture::FromImage(std::move(image));
}

struct Draw {
  std::shared_ptr<Texture> texture;
  RectF rect;
  Color tint = Color::white();
};

// The list's frame, drawn whole or with its hidden parts clipped away (the
// software device leaves them whole unless asked), and how far down the
// first draw was still drawn.
Image Frame(const std::vector<Draw>& draws, bool cut, float& firstBottom) {
  DrawList list;
  for (const Draw& d : draws) list.AddImage(d.texture, d.rect, d.tint);
  // Has to follow the last AddImage, since what hides a picture is drawn after it.
  if (cut) list.CutHidden(kWidth, kHeight);
  firstBottom = list.VisibleBottom(0);
  auto device = RenderDevice::Software(kWidth, kHeight);
  device->Clear(Color::black());
  // The flag asks the software device to honour the cut; without it the two frames would match
  // whether the cut was right or not.
  list.Submit(*device, cut);
  return device->ReadPixels();
}

TEST(DrawListHiddenCut, CutsOnlyWhatLaterOpaquePicturesCoverAndDrawsTheSameFrame) {
  auto sky = Layer(200, 150, 0, 90);
  auto hills = Layer(200, 200, 80, 30);  // transparent top, opaque from row 80
  // Drawn 180 wide from -20 and from 160, two of these meet at x = 160 and span the screen; one
  // alone leaves 160..320 open.
  auto half = Layer(100, 200, 80, 60);
  struct Case {
    const char* what;
    std::vector<Draw> draws;
    bool cut;  // whether the first draw loses its bottom
  } cases[] = {
      {"hills over the sky", {{sky, {-10, -10, 340, 260}}, {hills, {-20, 40, 360, 230}}}, true},
      {"two hill tiles side by side cover as one",
       {{sky, {-10, -10, 340, 260}}, {half, {-20, 40, 180, 230}}, {half, {160, 40, 180, 230}}},
       true},
      {"a tile covering half the width hides nothing", {{sky, {-10, -10, 340, 260}}, {half, {-20, 40, 180, 230}}}, false},
      {"a see-through tint hides nothing",
       {{sky, {-10, -10, 340, 260}}, {hills, {-20, 40, 360, 230}, Color(1, 1, 1, 0.5f)}},
       false},
      {"a picture drawn before is not hidden by one drawn after it in the list order reversed",
       {{hills, {-20, 40, 360, 230}}, {sky, {-10, -10, 340, 100}, Color(1, 1, 1, 0.7f)}},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    float whole = 0, cutBottom = 0;
    const Image expected = Frame(c.draws, false, whole);
    const Image got = Frame(c.draws, true, cutBottom);
    EXPECT_EQ(c.cut, cutBottom < whole) << cutBottom << " against " << whole;
    if (c.cut) {
      // The hills' 200 rows fill 230 pixels from y = 40, so the opaque part starts at 40 + 80 *
      // 230 / 200 = 132. The sky has to end near there, well above its own bottom at 250.
      EXPECT_LT(cutBottom, 150.0f);
    }
    ASSERT_EQ(got.width(), expected.width());
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Rgba8 a = got.at(x, y), b = expected.at(x, y);
        // Adds 1 for each pixel whose colour differs; alpha is left out.
        differing += a.r != b.r || a.g != b.g || a.b != b.b;
      }
    EXPECT_EQ(differing, 0);
  }
}

TEST(DrawListHiddenCut, TheGroundHidesWhatLiesBelowItsEdgesAcrossTheScreen) {
  auto sky = Layer(200, 150, 0, 90);
  struct Case {
    const char* what;
    // In the first case the ground's edge is lowest at 170, at x = 200, so the sky is still seen
    // down to there. The gap case leaves x = 150..170 open past the screen's bottom at 240.
    std::vector<Vector2> outline;  // screen pixels, y down
    float alpha;
    bool cut;
  } cases[] = {
      {"a hill reaching below the screen", {{-50, 150}, {100, 120}, {200, 170}, {400, 140}, {400, 400}, {-50, 400}}, 1, true},
      {"a see-through ground hides nothing", {{-50, 150}, {400, 140}, {400, 400}, {-50, 400}}, 0.5f, false},
      {"a gap down to the bottom hides nothing",
       {{-50, 150}, {150, 150}, {150, 400}, {170, 400}, {170, 150}, {400, 150}, {400, 500}, {-50, 500}}, 1, false},
      {"ground ending inside the screen hides nothing", {{-50, 150}, {250, 150}, {250, 400}, {-50, 400}}, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Index 0 is the frame drawn whole, index 1 the one drawn with the cut.
    Image frames[2];
    float bottom = 0;
    for (int cut = 0; cut < 2; ++cut) {
      DrawList list;
      list.AddImage(sky, {-10, -10, 340, 260});
      list.AddPolygon(c.outline, Color(0.4f, 0.3f, 0.1f, c.alpha));
      // Called for the see-through ground too, so that case shows the mark alone is not enough to
      // hide anything.
      list.MarkOpaqueOutline(static_cast<int>(c.outline.size()));
      if (cut) list.CutHidden(kWidth, kHeight);
      // Overwritten on each pass, so the check after the loop sees the value from the pass with
      // the cut.
      bottom = list.VisibleBottom(0);
      auto device = RenderDevice::Software(kWidth, kHeight);
      device->Clear(Color::black());
      list.Submit(*device, cut == 1);
      frames[cut] = device->ReadPixels();
    }
    // Uncut, the sky reaches 250, below the screen's 240 rows, so any bottom above 240 means that
    // something was cut.
    EXPECT_EQ(c.cut, bottom < kHeight) << bottom;
    int differing = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        const Rgba8 a = frames[0].at(x, y), b = frames[1].at(x, y);
        differing += a.r != b.r || a.g != b.g || a.b != b.b;
      }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
