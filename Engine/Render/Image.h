#pragma once
// A CPU-side picture: straight (not premultiplied) RGBA, 8 bits a channel,
// rows top to bottom. What the rasteriser draws into, what textures are made
// from, what screenshots are written from.
#include <cstdint>
#include <filesystem>
#include <vector>

#include "Engine/Core/Color.h"

namespace Engine {

struct Rgba8 {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Rgba8&) const = default;
  static Rgba8 From(const Color& c);
};

class Image {
 public:
  Image() = default;
  Image(int width, int height, Rgba8 fill = {});

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  Rgba8& at(int x, int y) { return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]; }
  const Rgba8& at(int x, int y) const {
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
  }
  // Becomes `width` by `height` pixels of `fill`, in the storage it has when that is large enough.
  void Reset(int width, int height, Rgba8 fill = {});
  Rgba8* data() { return pixels_.data(); }
  const Rgba8* data() const { return pixels_.data(); }

  // Source-over blend of `c` with `coverage` (0..1) into one pixel.
  void Blend(int x, int y, const Color& c, float coverage);

  // Half the size (rounded up), each pixel the mean of the four it replaces,
  // colours weighted by their alpha so transparent pixels lend no dark fringe.
  Image Halved() const;

  // Writes a PNG; false (with the reason in `error`) when the file cannot be written.
  bool WritePng(const std::filesystem::path& file, std::string& error) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgba8> pixels_;
};

}  // namespace Engine
