// The render device draws a picture much smaller than it is from a halved
// copy, so the finest detail blends into its average instead of aliasing.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Render/RenderDevice.h"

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

}  // namespace
