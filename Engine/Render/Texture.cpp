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
}

}  // namespace Engine
