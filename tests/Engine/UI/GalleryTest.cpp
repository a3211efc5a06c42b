// The widget gallery template, drawn by the software renderer at two window
// shapes: each widget's pixels land where its anchors say, in its colours.
// Set FLIP_UI_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/UI/RectTransform.h"

namespace {

using namespace Engine;

struct Size {
  int width, height;
};
// Test names read "1280x720", not a dump of bytes.
void PrintTo(const Size& s, std::ostream* out) { *out << s.width << 'x' << s.height; }

class Gallery : public ::testing::TestWithParam<Size> {
 protected:
  void SetUp() override {
    host = std::make_unique<HeadlessHost>();
    const Size s = GetParam();
    device = RenderDevice::Software(s.width, s.height);
    auto* source = AssetDatabase::Load<Template>("UIGallery");
    ASSERT_NE(source, nullptr);
    root = Instantiate(*source);
    ASSERT_NE(root, nullptr);
    host->Step(3);
    RenderSystem::RenderFrame(*device);
    frame = device->ReadPixels();
    if (const char* folder = std::getenv("FLIP_UI_SHOTS")) {
      std::string error;
      auto file = std::filesystem::path(folder) /
                  ("gallery-" + std::to_string(s.width) + "x" + std::to_string(s.height) + ".png");
      EXPECT_TRUE(frame.WritePng(file, error)) << error;
    }
  }
  void TearDown() override {
    device.reset();
    host.reset();
  }

  // The device pixel at a fraction of an object's rectangle (0,0 its lower left).
  Rgba8 At(const std::string& path, Vector2 fraction = {0.5f, 0.5f}) const {
    Transform* t = root->transform()->Find(path);
    EXPECT_NE(t, nullptr) << path;
    if (!t) return {};
    Vector3 c[4];
    t->GetComponent<UI::RectTransform>()->GetWorldCorners(c);
    float x = c[0].x + (c[2].x - c[0].x) * fraction.x;
    float y = c[0].y + (c[2].y - c[0].y) * fraction.y;
    return frame.at(std::clamp(static_cast<int>(x), 0, frame.width() - 1),
                    std::clamp(frame.height() - 1 - static_cast<int>(y), 0, frame.height() - 1));
  }
  static bool Near(Rgba8 a, Rgba8 b, int tolerance = 6) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }
  static Rgba8 Hex(uint32_t rgb) { return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255}; }

  std::unique_ptr<HeadlessHost> host;
  std::unique_ptr<RenderDevice> device;
  GameObject* root = nullptr;
  Image frame;
};

TEST_P(Gallery, AnchorsPinTheCornersAndStretchTheBars) {
  const Rgba8 badge = Hex(0xE05A47), bar = Hex(0x2B3A55);
  EXPECT_TRUE(Near(frame.at(3, 3), badge));                                       // top left of the window
  EXPECT_TRUE(Near(frame.at(frame.width() - 4, frame.height() - 4), badge));      // bottom right
  EXPECT_TRUE(Near(frame.at(frame.width() - 4, 3), badge));
  EXPECT_TRUE(Near(frame.at(3, frame.height() - 4), badge));
  // The top bar reaches from one margin to the other at any width.
  EXPECT_TRUE(Near(At("TopBar", {0.01f, 0.9f}), bar));
  EXPECT_TRUE(Near(At("TopBar", {0.99f, 0.9f}), bar));
  Vector3 c[4];
  root->transform()->Find("TopBar")->GetComponent<UI::RectTransform>()->GetWorldCorners(c);
  float scale = root->transform()->lossyScale().x;
  EXPECT_NEAR(c[0].x, 120 * scale, 1.0f);
  EXPECT_NEAR(c[2].x, frame.width() - 120 * scale, 1.0f);
  EXPECT_NEAR(c[2].y, frame.height(), 1.0f);
}

TEST_P(Gallery, FillsCoverTheirFractionOnly) {
  const Rgba8 green = Hex(0x4CC26A), frameColour = Hex(0x1A2233);
  EXPECT_TRUE(Near(At("FillPanel/Horizontal", {0.3f, 0.5f}), green));
  EXPECT_TRUE(Near(At("FillPanel/Horizontal", {0.8f, 0.5f}), frameColour));  // beyond 60%
  EXPECT_TRUE(Near(At("FillPanel/Vertical", {0.5f, 0.15f}), green));
  EXPECT_TRUE(Near(At("FillPanel/Vertical", {0.5f, 0.6f}), frameColour));    // above 30%
  const Rgba8 amber = Hex(0xE0B04C);
  // Three quarters clockwise from the bottom (through left and top): the lower right quarter stays empty.
  EXPECT_TRUE(Near(At("FillPanel/Radial360", {0.25f, 0.25f}), amber));
  EXPECT_TRUE(Near(At("FillPanel/Radial360", {0.75f, 0.75f}), amber));
  EXPECT_TRUE(Near(At("FillPanel/Radial360", {0.75f, 0.25f}), frameColour));
  // A quarter turn clockwise from the left edge around the lower left corner: the upper left half.
  const Rgba8 blue = Hex(0x4C9BE0);
  EXPECT_TRUE(Near(At("FillPanel/Radial90", {0.2f, 0.7f}), blue));
  EXPECT_TRUE(Near(At("FillPanel/Radial90", {0.7f, 0.2f}), frameColour));
}

TEST_P(Gallery, GreyOutDrawsLuminanceAndCanvasGroupsFade) {
  Rgba8 star = At("GreyPanel/Star"), grey = At("GreyPanel/StarGrey");
  EXPECT_GT(star.r - star.b, 40);                // the star is warm
  EXPECT_LE(std::abs(grey.r - grey.b), 2);       // its grey twin has no hue
  EXPECT_LE(std::abs(grey.r - grey.g), 2);
  // The upper half of a button face is its plain colour: faded over the panel by each group's alpha.
  const Rgba8 face = Hex(0xE05A47), panel = Hex(0x3C4F73);
  auto blend = [&](float a) {
    auto mix = [&](uint8_t f, uint8_t p) { return uint8_t(std::lround(f * a + p * (1 - a))); };
    return Rgba8{mix(face.r, panel.r), mix(face.g, panel.g), mix(face.b, panel.b), 255};
  };
  EXPECT_TRUE(Near(At("GreyPanel/Alphas/A100", {0.5f, 0.8f}), blend(1.0f)));
  EXPECT_TRUE(Near(At("GreyPanel/Alphas/A50", {0.5f, 0.8f}), blend(0.5f)));
  EXPECT_TRUE(Near(At("GreyPanel/Alphas/A20", {0.5f, 0.8f}), blend(0.2f)));
}

TEST_P(Gallery, TextSitsWhereItsAlignmentSays) {
  // Some glyph pixels (near white) must appear in each corner cell of the frame's alignment grid, and
  // none in the middle of an edge cell's opposite side.
  auto anyBright = [&](const std::string& path, Vector2 lo, Vector2 hi) {
    for (float fy = lo.y; fy <= hi.y; fy += 0.02f)
      for (float fx = lo.x; fx <= hi.x; fx += 0.01f) {
        Rgba8 p = At(path, {fx, fy});
        if (p.r > 200 && p.g > 200 && p.b > 200) return true;
      }
    return false;
  };
  EXPECT_TRUE(anyBright("TextPanel", {0.02f, 0.8f}, {0.2f, 0.98f}));   // UL
  EXPECT_TRUE(anyBright("TextPanel", {0.8f, 0.02f}, {0.98f, 0.2f}));   // LR
  EXPECT_TRUE(anyBright("TextPanel", {0.42f, 0.42f}, {0.58f, 0.58f})); // MC
  EXPECT_FALSE(anyBright("TextPanel", {0.25f, 0.25f}, {0.35f, 0.35f}));  // between cells: empty
}

TEST_P(Gallery, TheNestedCanvasDrawsOverLaterSiblings) {
  Rgba8 toast = At("Overlay/Toast", {0.03f, 0.2f});
  EXPECT_LT(toast.r + toast.g + toast.b, 3 * 40);  // the dark toast covers the bottom bar
}

TEST_P(Gallery, TheScrollListIsClippedToItsView) {
  const Rgba8 background = Hex(0x141B2B);
  EXPECT_TRUE(Near(At("ScrollPanel/View", {0.5f, -0.05f}), background));  // rows below the view are cut
  EXPECT_FALSE(Near(At("ScrollPanel/View", {0.5f, 0.9f}), Hex(0x1A2233)));  // the first row shows
}

TEST_P(Gallery, SidePanelsStayOnScreenAtEitherShape) {
  for (const char* panel : {"TextPanel", "ButtonPanel", "ScrollPanel"}) {
    Vector3 c[4];
    root->transform()->Find(panel)->GetComponent<UI::RectTransform>()->GetWorldCorners(c);
    EXPECT_GE(c[0].x, 0.0f) << panel;
    EXPECT_LE(c[2].x, static_cast<float>(frame.width())) << panel;
  }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, Gallery, ::testing::Values(Size{1280, 720}, Size{1024, 768}),
                         [](const ::testing::TestParamInfo<Size>& shape) {
                           return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });

}  // namespace
