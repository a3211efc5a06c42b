#include "Engine/Render/Texture.h"

#include <atomic>

#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/DeviceList.h"

namespace Engine {

namespace {
std::atomic<uint64_t> g_nextSerial{1};
}  // namespace

Texture::Texture(Image image, Remake remake)
    : image_(std::move(image)), remake_(std::move(remake)), serial_(g_nextSerial++) {}

Texture::~Texture() {
  for (RenderDevice* d : LiveDevices()) d->Forget(serial_);
}

const Image& Texture::image() const {
  if (!held_) {
    image_ = remake_();
    held_ = true;
  }
  return image_;
}

void Texture::SetImage(Image image) {
  image_ = std::move(image);
  // Whatever made the old picture does not make this one.
  remake_ = nullptr;
  held_ = true;
  ++version_;
  opaqueFromRow_ = -1;
  coverageKnown_ = false;
}

Image& Texture::EditImage() {
  image();
  remake_ = nullptr;
  ++version_;
  opaqueFromRow_ = -1;
  coverageKnown_ = false;
  return image_;
}

void Texture::ReleaseImage() const {
  if (!remake_ || !held_) return;
  OpaqueFromRow();  // kept: draws ask for it every frame
  width_ = image_.width();
  height_ = image_.height();
  image_ = Image();
  held_ = false;
}

int Texture::OpaqueFromRow() const {
  if (opaqueFromRow_ >= 0) return opaqueFromRow_;
  const Image& pixels = image();
  int row = height();
  for (; row > 0; --row) {
    bool opaque = true;
    for (int x = 0; x < width() && opaque; ++x) opaque = pixels.at(x, row - 1).a == 255;
    if (!opaque) break;
  }
  return opaqueFromRow_ = row;
}

const std::vector<CoverageRegion>& Texture::Coverage() const {
  if (!coverageKnown_) {
    // A picture let go after its upload is made again to be read, and let go again.
    const bool held = held_;
    coverage_ = CoverageRegions(image());
    coverageKnown_ = true;
    if (!held) ReleaseImage();
  }
  return coverage_;
}

}  // namespace Engine
