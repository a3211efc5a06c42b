#pragma once
// Where frames are drawn: an SDL renderer on a window, SDL's software renderer
// on a surface (headless screenshots, tests), or nothing at all (null: draw
// calls are accepted and dropped, so headless code runs the same paths).
#include <SDL.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Render/DrawPrimitives.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/Texture.h"

namespace Engine {

class RenderDevice {
 public:
  // An accelerated renderer (vsync when asked and available), else the software one.
  static std::unique_ptr<RenderDevice> ForWindow(SDL_Window* window, bool vsync);
  // The same in two steps: the SDL renderer alone (null if none can be made;
  // SDL calls only, so the game may run elsewhere meanwhile), then the device
  // drawing with it, which owns it.
  static SDL_Renderer* MakeWindowRenderer(SDL_Window* window, bool vsync);
  static std::unique_ptr<RenderDevice> ForWindow(SDL_Window* window, SDL_Renderer* renderer);
  static std::unique_ptr<RenderDevice> Software(int width, int height);
  static std::unique_ptr<RenderDevice> Null(int width, int height);
  ~RenderDevice();
  RenderDevice(const RenderDevice&) = delete;
  RenderDevice& operator=(const RenderDevice&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool drawsPixels() const { return renderer_ != nullptr; }
  bool vsync() const { return vsync_; }
  // Whether a picture cut into pieces that share their corners draws the same
  // pixels as the whole: true of GL, not of SDL's software renderer, which
  // samples an upright piece as a scaled blit of its own.
  bool joinsPiecesExactly() const { return renderer_ && !software_; }
  // Follows the window's new size (or gives the surface a new size).
  void Resize(int width, int height);

  void Clear(const Color& color);
  // Triangles given by index triples into `vertices`; `texture` may be null.
  void DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                     const Texture* texture = nullptr, BlendMode blend = BlendMode::Alpha);
  // Draw calls are clipped to this rectangle until ResetClip.
  void SetClip(const RectF& rect);
  void ResetClip();

  // The frame drawn so far (empty for the null device).
  Image ReadPixels();
  void Present();

  SDL_Renderer* sdl() const { return renderer_; }

  // How many times a draw of these triangles halves `texture` (0: the full
  // size): as often as its texels would be drawn at least two to a pixel
  // (judged on the first triangle, since a draw is one sprite or a batch of
  // like-sized ones). Sampling the full-size picture there would alias.
  static int MinifyLevel(const Vertex* vertices, const int* indices, int corners, const Texture& texture);

  // The device the render system draws the scene into (null: none, nothing drawn).
  static RenderDevice* current();
  static void SetCurrent(RenderDevice* device);
  // Whether the objects waking now will be drawn: a device is current, or a
  // window's is still being made (its first scene loads meanwhile).
  static bool framesDrawn();
  static void SetDeviceComing(bool coming);

 private:
  RenderDevice() = default;
  SDL_Texture* Create(const Image& pixels);
  // The texture at its full size (level 0), or a halved copy (level 1 is half,
  // 2 a quarter, ...) for a picture drawn much smaller than it is, where
  // sampling the full-size picture would alias; each uploaded when first drawn.
  SDL_Texture* Level(const Texture& texture, int level, int& width, int& height);
  void ReleaseUploaded(const Texture& texture);
  void Forget(uint64_t serial);
  struct Uploaded;
  static void Destroy(Uploaded& u);
  // SDL's software renderer maps a large textured triangle wrongly (its
  // fixed-point texture arithmetic overflows, and wedges of the picture shift),
  // so on it such triangles go down in smaller pieces.
  void AddSoftwarePieces(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth);
  friend class Texture;

  struct Uploaded {
    uint32_t version = 0;
    std::vector<SDL_Texture*> levels;  // by level, made as draws need them (null: not yet)
  };
  SDL_Renderer* renderer_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // software target
  int width_ = 0;
  int height_ = 0;
  bool vsync_ = false;
  bool null_ = false;
  bool software_ = false;
  std::unordered_map<uint64_t, Uploaded> textures_;
  std::vector<SDL_Vertex> scratch_;
  std::vector<SDL_Vertex> pieces_;
};

}  // namespace Engine
