/*
 * Greys out colours and textures by replacing red, green and blue with their luma and leaving
 * alpha alone. Grey textures are kept in one cache shared by all materials, so drawing the same
 * unchanged texture again reuses its copy.
 */
#include "Engine/UI/UIMaterial.h"

#include <map>

namespace Engine::UI {

namespace {
// Rec. 601 luma, the weights a grey-out shader would use.
float Luma(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }

struct GreyCopy {
  // Weak, so the cache does not keep the original alive.
  std::weak_ptr<const Texture> source;
  uint32_t version = 0;
  std::shared_ptr<const Texture> grey;
};
std::map<uint64_t, GreyCopy>& Copies() {
  static std::map<uint64_t, GreyCopy> copies;
  return copies;
}
}  // namespace

Color UIMaterial::Apply(const Color& c) const {
  if (!grayscale_) return c;
  float y = Luma(c.r, c.g, c.b);
  return {y, y, y, c.a};
}

std::shared_ptr<const Texture> UIMaterial::Apply(const std::shared_ptr<const Texture>& texture) const {
  if (!grayscale_ || !texture) return texture;
  auto& copies = Copies();
  // Forget copies whose originals are gone, so the cache never outgrows the live textures.
  for (auto it = copies.begin(); it != copies.end();) it = it->second.source.expired() ? copies.erase(it) : ++it;
  GreyCopy& entry = copies[texture->serial()];
  // A changed version means the pixels were altered since the copy was made, so it is made again.
  if (!entry.grey || entry.version != texture->version()) {
    Image image = texture->image();
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) {
        Rgba8& p = image.at(x, y);
        // Adding 0.5 rounds to nearest: pure red, 255, gives 76.745 and is stored as 76.
        auto v = static_cast<uint8_t>(Luma(p.r, p.g, p.b) + 0.5f);
        p.r = p.g = p.b = v;
      }
    entry = {texture, texture->version(), Texture::FromImage(std::move(image))};
  }
  return entry.grey;
}

void UIMaterial::Fields(FieldVisitor& v) { v("grayscale", grayscale_); }

}  // namespace Engine::UI
