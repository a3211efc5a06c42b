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
  float da = d.a / 255.0f;
  float oa = sa + da * (1.0f - sa);
  auto mix = [&](float s, uint8_t dv) {
    return oa > 0.0f ? (s * sa + (dv / 255.0f) * da * (1.0f - sa)) / oa : 0.0f;
  };
  d = {Channel(mix(c.r, d.r)), Channel(mix(c.g, d.g)), Channel(mix(c.b, d.b)), Channel(oa)};
}

bool Image::WritePng(const std::filesystem::path& file, std::string& error) const {
  if (empty()) {
    error = "the picture is empty";
    return false;
  }
  std::error_code ec;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  if (!stbi_write_png(file.string().c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace Engine
