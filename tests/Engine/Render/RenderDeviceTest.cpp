// The render device draws a picture much smaller than it is from a halved
// copy, so the finest detail blends into its average instead of aliasing; a
// window's device lets go of the CPU copy of a picture that can be made again.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/Sprite.h"

namespace {

using namespace Engine;

// Single-texel black and white checks: the worst case for aliasing.
std::shared_ptr<Texture> Checks(int size) {
  Image image(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const uint8_t v = (x + y) % 2 ? 255 : 0;
      image.at(x, y) = {v, v, v, 255};
    }
  return Texture::FromImage(std::move(image));
}

TEST(RenderDevice, APictureDrawnSmallBlendsItsDetailInsteadOfAliasing) {
  struct Case {
    float drawn;  // pixels on screen for a 256-texel picture
  } cases[] = {{32.0f}, {64.0f}, {100.0f}};
  auto checks = Checks(256);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn);
    auto device = RenderDevice::Software(128, 128);
    device->Clear(Color::black());
    const float s = c.drawn;
    const Vertex quad[] = {{{0, 0}, Color::white(), {0, 0}}, {{s, 0}, Color::white(), {1, 0}},
                           {{s, s}, Color::white(), {1, 1}}, {{0, s}, Color::white(), {0, 1}}};
    const int indices[] = {0, 1, 2, 0, 2, 3};
    device->DrawTriangles(quad, 4, indices, 6, checks.get());
    const Image frame = device->ReadPixels();
    double sum = 0.0, squares = 0.0;
    int n = 0;
    for (int y = 2; y < static_cast<int>(s) - 2; ++y)
      for (int x = 2; x < static_cast<int>(s) - 2; ++x) {
        const double v = frame.at(x, y).r;
        sum += v;
        squares += v * v;
        ++n;
      }
    const double mean = sum / n;
    const double spread = std::sqrt(squares / n - mean * mean);
    EXPECT_NEAR(mean, 127.5, 20.0);
    EXPECT_LT(spread, 25.0) << "black and white speckle: the checks aliased";
  }
}

// A square of `size` on a 128-pixel frame, from the top-left corner.
Image Drawn(RenderDevice& device, const Texture& texture, float size) {
  device.Clear(Color::black());
  const Vertex quad[] = {{{0, 0}, Color::white(), {0, 0}}, {{size, 0}, Color::white(), {1, 0}},
                         {{size, size}, Color::white(), {1, 1}}, {{0, size}, Color::white(), {0, 1}}};
  const int indices[] = {0, 1, 2, 0, 2, 3};
  device.DrawTriangles(quad, 4, indices, 6, &texture);
  return device.ReadPixels();
}

bool SamePixels(const Image& a, const Image& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  return std::equal(a.data(), a.data() + static_cast<size_t>(a.width()) * static_cast<size_t>(a.height()), b.data());
}

class WindowDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("device", 0, 0, 128, 128, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window_, nullptr) << SDL_GetError();
    device_ = RenderDevice::ForWindow(window_, false);
    ASSERT_TRUE(device_->drawsPixels());
  }
  void TearDown() override {
    device_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  SDL_Window* window_ = nullptr;
  std::unique_ptr<RenderDevice> device_;
};

TEST_F(WindowDevice, APictureThatCanBeMadeAgainLeavesTheCpuOnceShownAndComesBackTheSame) {
  int remade = 0;
  auto texture = Texture::FromImage(Checks(256)->image(), [&remade] {
    ++remade;
    return Checks(256)->image();
  });
  Drawn(*device_, *texture, 128.0f);
  EXPECT_FALSE(texture->imageHeld()) << "the device has it";
  EXPECT_EQ(texture->width(), 256);
  EXPECT_EQ(texture->height(), 256);
  EXPECT_EQ(remade, 0);

  // Drawn smaller now, from a level made of the picture made again: the same
  // frame as from a picture that never left.
  auto reference = RenderDevice::Software(128, 128);
  auto kept = Checks(256);
  EXPECT_TRUE(SamePixels(Drawn(*device_, *texture, 40.0f), Drawn(*reference, *kept, 40.0f)));
  EXPECT_EQ(remade, 1);
  EXPECT_FALSE(texture->imageHeld());
  // A device made later (a screenshot's) draws it the same as well.
  EXPECT_TRUE(SamePixels(Drawn(*reference, *texture, 100.0f), Drawn(*reference, *kept, 100.0f)));
  EXPECT_EQ(remade, 2);
}

TEST_F(WindowDevice, APictureOnlyTheCpuHasOrOneChangedInPlaceStays) {
  auto plain = Checks(64);
  auto edited = Texture::FromImage(Checks(64)->image(), [] { return Checks(64)->image(); });
  Drawn(*device_, *plain, 64.0f);
  Drawn(*device_, *edited, 64.0f);
  EXPECT_TRUE(plain->imageHeld()) << "nothing could make it again";
  ASSERT_FALSE(edited->imageHeld());
  // Edited after it was let go: the change applies to the picture as it was.
  edited->EditImage().at(0, 0) = {255, 0, 0, 255};
  EXPECT_EQ(edited->image().at(1, 0), (Rgba8{255, 255, 255, 255}));
  Drawn(*device_, *edited, 64.0f);
  EXPECT_TRUE(edited->imageHeld()) << "the edit exists only here";
  EXPECT_EQ(edited->image().at(0, 0), (Rgba8{255, 0, 0, 255}));
}

TEST_F(WindowDevice, ATextsPictureLetGoIsRasterisedAgainToTheSamePixels) {
  Font* font = Font::Get("DejaVuSans", 31);
  ASSERT_NE(font, nullptr);
  std::shared_ptr<Texture> texture = font->Rasterize("Checkpoint 3");
  const Image first = texture->image();
  Drawn(*device_, *texture, 100.0f);
  ASSERT_FALSE(texture->imageHeld());
  EXPECT_TRUE(SamePixels(texture->image(), first));
}

TEST_F(WindowDevice, ASpritesArtLetGoIsRasterisedAgainToTheSamePixels) {
  VectorShape disc;
  disc.type = "circle";
  disc.center = {0.5f, 0.5f};
  disc.radius = 0.4f;
  disc.fill = Color(0.9f, 0.3f, 0.1f, 1.0f);
  auto sprite = Sprite::FromShapes("disc", {disc}, {1, 1}, {0.5f, 0.5f}, 90.0f);
  const std::shared_ptr<Texture>& texture = sprite->texture();
  const Image first = texture->image();
  const int opaqueFrom = texture->OpaqueFromRow();
  Drawn(*device_, *texture, 90.0f);
  ASSERT_FALSE(texture->imageHeld());
  EXPECT_EQ(texture->OpaqueFromRow(), opaqueFrom);
  EXPECT_FALSE(texture->imageHeld()) << "what draws ask every frame is kept aside";
  EXPECT_TRUE(SamePixels(texture->image(), first));
}

}  // namespace
