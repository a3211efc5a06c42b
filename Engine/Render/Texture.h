#pragma once
// Pixels the GPU (or the software renderer) can draw with. A texture keeps its
// picture on the CPU; each render device uploads it on first use and again
// after the picture changes, so textures outlive devices (a screenshot device
// and a window can share them). A picture that can be made again (a sprite's
// rasterised art) need not stay twice in memory: once a window's device holds
// it, the CPU copy is let go and made again, the same pixels, if anything
// reads it later (a screenshot device, a smaller level, a hit test).
#include <cstdint>
#include <functional>
#include <memory>

#include "Engine/Render/Image.h"
#include "Engine/Render/TextureCoverage.h"

namespace Engine {

class Texture {
 public:
  // Makes the picture again, pixel for pixel.
  using Remake = std::function<Image()>;

  explicit Texture(Image image, Remake remake = nullptr);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  static std::shared_ptr<Texture> FromImage(Image image, Remake remake = nullptr) {
    return std::make_shared<Texture>(std::move(image), std::move(remake));
  }

  int width() const { return held_ ? image_.width() : width_; }
  int height() const { return held_ ? image_.height() : height_; }
  // The picture, made again first if it was let go.
  const Image& image() const;
  // Replaces the picture; devices upload it again before their next use.
  void SetImage(Image image);
  // The picture to change in place (no new storage); counts as a new picture.
  Image& EditImage();

  // Lets the CPU copy go when it can be made again (a device that drew it has its own).
  void ReleaseImage() const;
  bool imageHeld() const { return held_; }

  uint64_t serial() const { return serial_; }
  uint32_t version() const { return version_; }

  // The first row from which every row down to the last is fully opaque
  // (height(): none is), so whatever the picture covers there is hidden.
  int OpaqueFromRow() const;
  // Its solid and partly see-through regions (worked out on first use for each version).
  const std::vector<CoverageRegion>& Coverage() const;

 private:
  mutable Image image_;
  Remake remake_;  // null: the picture exists only here, and is always held
  mutable int width_ = 0;  // the picture's size while it is let go
  mutable int height_ = 0;
  mutable bool held_ = true;
  uint64_t serial_;
  uint32_t version_ = 0;
  mutable int opaqueFromRow_ = -1;  // -1: not worked out for this version yet
  mutable std::vector<CoverageRegion> coverage_;
  mutable bool coverageKnown_ = false;
};

}  // namespace Engine
