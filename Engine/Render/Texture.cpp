#include "Engine/Render/Texture.h"

#include <atomic>

#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/DeviceList.h"

namespace Engine {

namespace {
std::atomic<uint64_t> g_nextSerial{1};
}  // namespace

Texture::Texture(Image image) : image_(std::move(image)), serial_(g_nextSerial++) {}

Texture::~Texture() {
  for (RenderDevice* d : LiveDevices()) d->Forget(serial_);
}

void Texture::SetImage(Image image) {
  image_ = std::move(image);
  ++version_;
  opaqueFromRow_ = -1;
}

Image& Texture::EditImage() {
  ++version_;
  opaqueFromRow_ = -1;
  return image_;
}

int Texture::OpaqueFromRow() const {
  if (opaqueFromRow_ >= 0) return opaqueFromRow_;
  int row = height();
  for (; row > 0; --row) {
    bool opaque = true;
    for (int x = 0; x < width() && opaque; ++x) opaque = image_.at(x, row - 1).a == 255;
    if (!opaque) break;
  }
  return opaqueFromRow_ = row;
}

}  // namespace Engine
