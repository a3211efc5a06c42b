#pragma once
// Pixels the GPU (or the software renderer) can draw with. A texture keeps its
// picture on the CPU; each render device uploads it on first use and again
// after the picture changes, so textures outlive devices (a screenshot device
// and a window can share them).
#include <cstdint>
#include <memory>

#include "Engine/Render/Image.h"

namespace Engine {

class Texture {
 public:
  explicit Texture(Image image);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  static std::shared_ptr<Texture> FromImage(Image image) { return std::make_shared<Texture>(std::move(image)); }

  int width() const { return image_.width(); }
  int height() const { return image_.height(); }
  const Image& image() const { return image_; }
  // Replaces the picture; devices upload it again before their next use.
  void SetImage(Image image);
  // The picture to change in place (no new storage); counts as a new picture.
  Image& EditImage();

  uint64_t serial() const { return serial_; }
  uint32_t version() const { return version_; }

  // The first row from which every row down to the last is fully opaque
  // (height(): none is), so whatever the picture covers there is hidden.
  int OpaqueFromRow() const;

 private:
  Image image_;
  uint64_t serial_;
  uint32_t version_ = 0;
  mutable int opaqueFromRow_ = -1;  // -1: not worked out for this version yet
};

}  // namespace Engine
