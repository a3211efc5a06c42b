/*
 * Makes sprites from shapes, a finished image or a JSON file, and supplies their texture. Shaped
 * sprites hold only their description until texture() is called; RasterizeAhead can start the work
 * earlier, and texture() then collects that job's picture. Both routes use the same Rasterize, so
 * the pixels do not depend on which one ran.
 */
#include "Engine/Render/Sprite.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/AssetDatabase.h"

namespace Engine {

namespace {
constexpr float kMaxPixels = 2048.0f;  // a side; larger art would only waste memory

Image Rasterize(const std::vector<VectorShape>& shapes, Vector2 size, float pixelsPerUnit) {
  Image image = RasterizeShapes(shapes, size, pixelsPerUnit);
  BleedTransparentEdges(image);
  return image;
}
}  // namespace

std::unique_ptr<Sprite> Sprite::FromShapes(std::string name, std::vector<VectorShape> shapes, Vector2 size,
                                           Vector2 pivot, float pixelsPerUnit) {
  std::unique_ptr<Sprite> s(new Sprite());
  s->set_name(std::move(name));
  s->shapes_ = std::move(shapes);
  s->size_ = size;
  s->pivot_ = pivot;
  s->pixelsPerUnit_ = pixelsPerUnit;
  return s;
}

std::unique_ptr<Sprite> Sprite::FromImage(std::string name, Image image, float pixelsPerUnit, Vector2 pivot) {
  std::unique_ptr<Sprite> s(new Sprite());
  s->set_name(std::move(name));
  s->pixelsPerUnit_ = pixelsPerUnit;
  s->pivot_ = pivot;
  // The world size follows from the pixels: 200 by 100 at 100 pixels per unit is 2 by 1.
  s->size_ = {static_cast<float>(image.width()) / pixelsPerUnit, static_cast<float>(image.height()) / pixelsPerUnit};
  // With the texture set from the start, texture() never turns to the shapes, which are empty
  // here.
  s->texture_ = Texture::FromImage(std::move(image));
  return s;
}

const std::shared_ptr<Texture>& Sprite::texture() const {
  if (!texture_) {
    Image image = ahead_ ? ahead_->Take() : Rasterize(shapes_, size_, pixelsPerUnit_);
    // The job is dropped once its picture is taken; from here on texture_ marks the sprite as
    // made.
    ahead_.reset();
    // The texture gets its own copy of the shapes: it may outlive the sprite.
    texture_ = Texture::FromImage(std::move(image), [shapes = shapes_, size = size_, ppu = pixelsPerUnit_] {
      return Rasterize(shapes, size, ppu);
    });
  }
  return texture_;
}

void Sprite::RasterizeAhead() const {
  if (texture_ || ahead_) return;
  // The worker gets its own copy of the shapes: the sprite may be unloaded before it is done.
  ahead_ = PictureJob::Start([shapes = shapes_, size = size_, ppu = pixelsPerUnit_] {
    return Rasterize(shapes, size, ppu);
  });
}

std::unique_ptr<Asset> Sprite::Load(const std::filesystem::path& file, const std::string& name) {
  Json json = ReadJsonFile(file);
  std::unique_ptr<Sprite> s(new Sprite());
  s->set_name(name);
  // Errors thrown inside are caught below and thrown again with the file's path in front.
  try {
    FieldVisitor v = FieldVisitor::Reading(json);
    v("size", s->size_);
    v("pivot", s->pivot_);
    v("pixelsPerUnit", s->pixelsPerUnit_);
    v("shapes", s->shapes_);
    v.RejectUnknown();
    // Written as a negated test so that NaN is refused as well as zero and negatives.
    if (!(s->size_.x > 0 && s->size_.y > 0)) throw LoadError("'size' must be positive");
    if (!(s->pixelsPerUnit_ > 0)) throw LoadError("'pixelsPerUnit' must be positive");
    // The longer side in pixels: size [2, 1] at 128 gives 256, while 20 units at 128 gives 2560
    // and is refused.
    float side = std::max(s->size_.x, s->size_.y) * s->pixelsPerUnit_;
    if (side > kMaxPixels) throw LoadError("the sprite would be " + std::to_string(static_cast<int>(side)) +
                                           " pixels wide; lower 'pixelsPerUnit'");
    for (size_t i = 0; i < s->shapes_.size(); ++i)
      if (std::string problem = s->shapes_[i].Check(); !problem.empty())
        throw LoadError("shape " + std::to_string(i) + ": " + problem);
  } catch (const LoadError& e) {
    throw LoadError(file.string() + ": " + e.what());
  }
  return s;
}

RectF Sprite::rect() const {
  // Asking for the rectangle rasterises a shaped sprite that has no texture yet.
  const std::shared_ptr<Texture>& texture = this->texture();
  return {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

Bounds Sprite::bounds() const {
  // Size (2, 1) with pivot (0.5, 0) gives a box from (-1, 0) to (1, 1).
  Vector2 lo{-pivot_.x * size_.x, -pivot_.y * size_.y};
  return Bounds::FromMinMax(lo, lo + size_);
}

void BleedTransparentEdges(Image& image) {
  // In place: only transparent pixels are written, they stay transparent, and
  // only drawn pixels are read, so the order of the sweep cannot matter.
  const int w = image.width(), h = image.height();
  const Image& src = image;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (src.at(x, y).a != 0) continue;
      int r = 0, g = 0, b = 0, n = 0;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          const Rgba8& p = src.at(nx, ny);
          // Also skips the centre pixel, which is transparent itself.
          if (p.a == 0) continue;
          r += p.r, g += p.g, b += p.b, ++n;
        }
      // A plain average of the drawn neighbours: reds of 200 and 100 give 150. With none, the
      // pixel stays as it was, which also avoids dividing by zero.
      if (n) image.at(x, y) = {static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n), 0};
    }
}

}  // namespace Engine
