/*
 * Fills, blends, shrinks and saves pictures of straight-alpha pixels held row by row in one
 * buffer. The constructor and Reset turn negative sizes into zero and size the buffer to width
 * times height. Float colours become bytes through Channel, in Rgba8::From as in Blend, while
 * Halved works in integers and returns a new picture.
 */
#include "Engine/Render/Image.h"

#include <algorithm>
#include <string>

// Static linkage keeps the writer private to this file, whoever else includes it.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace Engine {

namespace {
// Adding 0.5 before the cut to an integer rounds to the nearest step: 0.5 gives 128.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
}  // namespace

Rgba8 Rgba8::From(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

Image::Image(int width, int height, Rgba8 fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill) {}

void Image::Blend(int x, int y, const Color& c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (sa <= 0.0f) return;
  Rgba8& d = at(x, y);
  // Fully covered by an opaque colour, which the blend below would also give exactly.
  if (sa >= 1.0f) {
    d = {Channel(c.r), Channel(c.g), Channel(c.b), 255};
    return;
  }
  // Straight alpha: the two colours are weighted by their shares of the resulting alpha, then
  // divided by it. White at 0.5 over a clear pixel stays white with alpha 128; over opaque black
  // it gives grey 128 with alpha 255.
  float da = d.a / 255.0f;
  float oa = sa + da * (1.0f - sa);
  auto mix = [&](float s, uint8_t dv) {
    return oa > 0.0f ? (s * sa + (dv / 255.0f) * da * (1.0f - sa)) / oa : 0.0f;
  };
  d = {Channel(mix(c.r, d.r)), Channel(mix(c.g, d.g)), Channel(mix(c.b, d.b)), Channel(oa)};
}

void Image::Reset(int width, int height, Rgba8 fill) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), fill);
}

bool Image::WritePng(const std::filesystem::path& file, std::string& error) const {
  if (empty()) {
    error = "the picture is empty";
    return false;
  }
  std::error_code ec;
  // An error here is not reported by itself; without the folder the write below fails.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (!stbi_write_png(file.string().c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

Image Image::Halved() const {
  Image half((width_ + 1) / 2, (height_ + 1) / 2);
  for (int y = 0; y < half.height_; ++y)
    for (int x = 0; x < half.width_; ++x) {
      uint32_t r = 0, g = 0, b = 0, a = 0, n = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          // At an odd edge the last column or row counts twice: width 5 gives 3 columns, the last
          // reading column 4 for both samples.
          const int sx = std::min(2 * x + dx, width_ - 1), sy = std::min(2 * y + dy, height_ - 1);
          const Rgba8& p = at(sx, sy);
          r += p.r * p.a;
          g += p.g * p.a;
          b += p.b * p.a;
          a += p.a;
          ++n;
        }
      Rgba8& out = half.at(x, y);
      out.a = static_cast<uint8_t>((a + n / 2) / n);
      // A wholly clear block has no weight to divide by and keeps colour zero.
      if (a > 0) {
        out.r = static_cast<uint8_t>((r + a / 2) / a);
        out.g = static_cast<uint8_t>((g + a / 2) / a);
        out.b = static_cast<uint8_t>((b + a / 2) / a);
      }
    }
  return half;
}

}  // namespace Engine
