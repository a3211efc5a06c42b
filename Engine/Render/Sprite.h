#pragma once
// A picture with a size in world units and a pivot. Authored sprites
// ("*.sprite.json") are vector shapes, checked at load and rasterised once,
// with anti-aliasing, when the picture is first asked for: a start-up pays
// only for the art it shows. Code can make sprites from any picture.
//
//   {"size": [2, 1], "pivot": [0.5, 0], "pixelsPerUnit": 128,
//    "shapes": [{"type": "rect", "min": [0, 0], "size": [2, 1], "cornerRadius": 0.2, "fill": "#E04030"}]}
#include <filesystem>
#include <memory>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Render/Bounds.h"
#include "Engine/Render/DrawPrimitives.h"
#include "Engine/Render/PictureJob.h"
#include "Engine/Render/Texture.h"
#include "Engine/Render/VectorArt.h"

namespace Engine {

class Sprite final : public Asset {
 public:
  static std::unique_ptr<Sprite> FromShapes(std::string name, std::vector<VectorShape> shapes, Vector2 size,
                                            Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
  static std::unique_ptr<Sprite> FromImage(std::string name, Image image, float pixelsPerUnit = 100.0f,
                                           Vector2 pivot = {0.5f, 0.5f});
  // The "*.sprite.json" loader.
  static std::unique_ptr<Asset> Load(const std::filesystem::path& file, const std::string& name);

  // Size in world units; pivot as a fraction of the size from the lower left.
  Vector2 size() const { return size_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  const std::vector<VectorShape>& shapes() const { return shapes_; }
  // The picture, rasterised on first use (on the game thread, like every
  // other use of assets); renderers ask for it when their object wakes, so a
  // scene's art is ready once the scene has loaded.
  const std::shared_ptr<Texture>& texture() const;
  // Whether the picture is made or on its way (texture() would not start it).
  bool rasterizeStarted() const { return texture_ || ahead_; }
  // Starts rasterising on a background worker unless the picture exists or is
  // on its way: for an object about to be shown, so a scene's art is made in
  // parallel. texture() then takes the worker's picture (the same pixels).
  void RasterizeAhead() const;
  // The sprite's rectangle inside its texture, in texture pixels (each sprite owns its texture).
  RectF rect() const;
  // In the sprite's own space: the pivot is the origin.
  Bounds bounds() const;

 private:
  Sprite() = default;

  Vector2 size_{1, 1};
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
  std::vector<VectorShape> shapes_;
  mutable std::shared_ptr<Texture> texture_;  // null until first asked for (shaped sprites)
  mutable std::shared_ptr<PictureJob> ahead_;  // the picture being made by RasterizeAhead
};

// Colours the fully transparent pixels next to drawn ones like their
// neighbours, so filtering at an edge fades out instead of darkening.
void BleedTransparentEdges(Image& image);

}  // namespace Engine
