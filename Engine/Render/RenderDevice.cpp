/*
 * Draws vertex lists through SDL, into a window or an offscreen surface, or nowhere at all. The
 * factories set up one of these three kinds and list the device in LiveDevices until its
 * destructor; later calls tell them apart by window_, null_ and software_, and with no renderer
 * the drawing calls do nothing. DrawTriangles picks a reduced size of the picture, Level uploads
 * it on first need and keeps it by serial and version, and large pictures on a software renderer
 * are cut into small triangles on the way. Textures belong to the renderer that made them, so they
 * go before it.
 */
#include "Engine/Render/RenderDevice.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Render/DeviceList.h"

namespace Engine {

// Holds plain pointers without owning them: each factory adds its device and the destructor takes
// it out.
std::vector<RenderDevice*>& LiveDevices() {
  // Never destroyed: textures held in other statics may go after it at exit.
  static auto* devices = new std::vector<RenderDevice*>();
  return *devices;
}

namespace {

RenderDevice* g_current = nullptr;
bool g_deviceComing = false;

SDL_Color ToSdl(const Color& c) {
  Rgba8 p = Rgba8::From(c);
  return {p.r, p.g, p.b, p.a};
}

// Pictures from this size up (texels, either side) go to the software renderer
// in pieces with edges of at most kSoftwarePieceEdge pixels; smaller ones are
// safe whole.
constexpr int kSoftwareLargeTexture = 512;
constexpr float kSoftwarePieceEdge = 128.0f;
// Its triangles leave single pixels open along shared edges; each piece grows
// by this much (its picture stretched with it, so neighbours agree) to close them.
constexpr float kSoftwarePieceOverlap = 0.6f;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  // Uint8 operands add up as int, so 255 + 255 + 1 does not wrap; halves round up, 10 and 13
  // giving 12.
  auto mix = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
  return {{(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f},
          {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b), mix(a.color.a, b.color.a)},
          {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f}};
}

float EdgeSquared(const SDL_Vertex& a, const SDL_Vertex& b) {
  float dx = a.position.x - b.position.x, dy = a.position.y - b.position.y;
  return dx * dx + dy * dy;
}

// `v` moved away from the centre by `overlap` pixels, along the triangle's own affine map.
SDL_Vertex Grown(const SDL_Vertex& v, const SDL_FPoint& centre, const SDL_FPoint& centreUv, float overlap) {
  const float dx = v.position.x - centre.x, dy = v.position.y - centre.y;
  const float length = std::sqrt(dx * dx + dy * dy);
  if (length <= 0.0f) return v;
  // At 30 pixels from the centre, an overlap of 0.6 gives k = 0.02: position and texture
  // coordinate both move 2% further out, so the picture does not shift against the shape.
  const float k = overlap / length;
  // SDL refuses a whole draw with a coordinate outside the picture.
  auto inside = [](float uv) { return std::clamp(uv, 0.0f, 1.0f); };
  return {{v.position.x + dx * k, v.position.y + dy * k},
          v.color,
          {inside(v.tex_coord.x + (v.tex_coord.x - centreUv.x) * k),
           inside(v.tex_coord.y + (v.tex_coord.y - centreUv.y) * k)}};
}

}  // namespace

RectF RectF::Intersect(const RectF& a, const RectF& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  // Rectangles that do not meet give a size of 0, not a negative one: x from 0 to 10 against 20 to
  // 30 yields x0 = 20, x1 = 10 and width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::unique_ptr<RenderDevice> RenderDevice::ForWindow(SDL_Window* window, bool vsync) {
  return ForWindow(window, MakeWindowRenderer(window, vsync));
}

SDL_Renderer* RenderDevice::MakeWindowRenderer(SDL_Window* window, bool vsync) {
  Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  // Falls back to SDL's software renderer; the result may still be null, which ForWindow accepts.
  return renderer ? renderer : SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

// Takes over the renderer, which the destructor destroys. A null one still yields a device, sized
// by the window, whose drawing calls do nothing.
std::unique_ptr<RenderDevice> RenderDevice::ForWindow(SDL_Window* window, SDL_Renderer* renderer) {
  std::unique_ptr<RenderDevice> d(new RenderDevice());
  d->window_ = window;
  d->renderer_ = renderer;
  if (!d->renderer_) {
    Debug::LogError(std::string("render: no renderer for the window: ") + SDL_GetError());
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    d->width_ = w;
    d->height_ = h;
  } else {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(d->renderer_, &info);
    // Asked of the renderer itself, since SDL may not have granted what was requested and the
    // fallback is a software one.
    d->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    d->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_GetRendererOutputSize(d->renderer_, &d->width_, &d->height_);
    SDL_SetRenderDrawBlendMode(d->renderer_, SDL_BLENDMODE_BLEND);
  }
  LiveDevices().push_back(d.get());
  return d;
}

std::unique_ptr<RenderDevice> RenderDevice::Software(int width, int height) {
  std::unique_ptr<RenderDevice> d(new RenderDevice());
  d->Resize(width, height);
  LiveDevices().push_back(d.get());
  return d;
}

// Has a size but no renderer, so drawing is skipped and ReadPixels returns an empty image.
std::unique_ptr<RenderDevice> RenderDevice::Null(int width, int height) {
  std::unique_ptr<RenderDevice> d(new RenderDevice());
  d->null_ = true;
  d->width_ = std::max(width, 1);
  d->height_ = std::max(height, 1);
  LiveDevices().push_back(d.get());
  return d;
}

RenderDevice::~RenderDevice() {
  auto& live = LiveDevices();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  if (g_current == this) g_current = nullptr;
  // Order matters: SDL_DestroyRenderer frees its remaining textures, so destroying them afterwards
  // would free them twice, and the software renderer draws into the surface, which must outlive
  // it.
  for (auto& [serial, t] : textures_) Destroy(t);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
}

void RenderDevice::Resize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (window_) {
    // The window decides its own size; the arguments count only when there is no renderer to ask.
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    else width_ = width, height_ = height;
    return;
  }
  if (null_) {
    width_ = width;
    height_ = height;
    return;
  }
  if (surface_ && surface_->w == width && surface_->h == height) return;
  // Textures cannot move to another renderer. With the map emptied, Level uploads each picture
  // again when it is next drawn.
  for (auto& [serial, t] : textures_) Destroy(t);
  textures_.clear();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
  software_ = true;
  if (!renderer_) Debug::LogError(std::string("render: no software renderer: ") + SDL_GetError());
  else SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  width_ = width;
  height_ = height;
}

void RenderDevice::Clear(const Color& color) {
  if (!renderer_) return;
  SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(renderer_);
}

// Judges the whole call by its first triangle, so the triangles of one call should be scaled
// alike. Positions must be in pixels.
int RenderDevice::MinifyLevel(const Vertex* v, const int* indices, int corners, const Texture& texture) {
  if (corners < 3) return 0;
  const Vertex& a = v[indices ? indices[0] : 0];
  const Vertex& b = v[indices ? indices[1] : 1];
  const Vertex& c = v[indices ? indices[2] : 2];
  const float screen = std::fabs((b.position.x - a.position.x) * (c.position.y - a.position.y) -
                                 (c.position.x - a.position.x) * (b.position.y - a.position.y));
  const float texels = std::fabs((b.uv.x - a.uv.x) * (c.uv.y - a.uv.y) - (c.uv.x - a.uv.x) * (b.uv.y - a.uv.y)) *
                       static_cast<float>(texture.width()) * static_cast<float>(texture.height());
  if (!(screen > 0.0f) || !(texels > 4.0f * screen)) return 0;
  // Each level quarters the texels, hence half the log2 of the ratio. A 256 x 256 picture on 60 x
  // 60 pixels has 65536 / 3600 = 18.2 texels per pixel; half its log2 is 2.1, so level 2, 64 x 64,
  // which is still not smaller than the drawing.
  const int level = static_cast<int>(0.5f * std::log2(texels / screen));
  int most = 0;
  // Stops halving once the longer side is 8 or less: 256 allows at most 5 levels.
  for (int size = std::max(texture.width(), texture.height()); size > 8; size = (size + 1) / 2) ++most;
  return std::min(level, most);
}

SDL_Texture* RenderDevice::Create(const Image& pixels) {
  SDL_Texture* made =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width(), pixels.height());
  if (!made) return nullptr;
  SDL_UpdateTexture(made, nullptr, pixels.data(), pixels.width() * 4);
  SDL_SetTextureScaleMode(made, SDL_ScaleModeLinear);
  return made;
}

void RenderDevice::Destroy(Uploaded& u) {
  for (SDL_Texture* level : u.levels)
    if (level) SDL_DestroyTexture(level);
  u.levels.clear();
}

// Returns the texture for one halving level and sets width and height to that level's size. Null
// means there is nothing to draw with: an empty picture, or an upload that failed at full size
// too.
SDL_Texture* RenderDevice::Level(const Texture& texture, int level, int& width, int& height) {
  width = texture.width();
  height = texture.height();
  if (width == 0 || height == 0) return nullptr;
  Uploaded& u = textures_[texture.serial()];
  if (u.version != texture.version()) {
    u.version = texture.version();
    // A picture redrawn at the same size (a changing text) goes into the texture it has.
    SDL_Texture* full = u.levels.empty() ? nullptr : u.levels[0];
    int w = 0, h = 0;
    if (full && SDL_QueryTexture(full, nullptr, nullptr, &w, &h) == 0 && w == width && h == height) {
      // Taken out of the list so Destroy frees just the smaller levels, which show the old
      // picture.
      u.levels[0] = nullptr;
      Destroy(u);
      u.levels.push_back(full);
      SDL_UpdateTexture(full, nullptr, texture.image().data(), width * 4);
      ReleaseUploaded(texture);
    } else {
      Destroy(u);
    }
  }
  const size_t index = static_cast<size_t>(std::max(level, 0));
  // Grown before `made` is bound below, since resizing could move the elements the reference
  // points to.
  if (u.levels.size() <= index) u.levels.resize(index + 1, nullptr);
  for (size_t k = 0; k < index; ++k) {
    width = (width + 1) / 2;
    height = (height + 1) / 2;
  }
  SDL_Texture*& made = u.levels[index];
  if (made) return made;
  // Only the levels drawn are uploaded: a picture always drawn small keeps no full-size copy.
  Image halved;
  for (size_t k = 0; k < index; ++k) halved = (k == 0 ? texture.image() : halved).Halved();
  made = Create(index == 0 ? texture.image() : halved);
  if (made) ReleaseUploaded(texture);
  else if (index > 0) return Level(texture, 0, width, height);
  return made;
}

void RenderDevice::ReleaseUploaded(const Texture& texture) {
  // A window's device has the picture now, so its CPU copy goes at once: a
  // scene's first frame then never holds every picture twice.
  if (window_) texture.ReleaseImage();
}

void RenderDevice::Forget(uint64_t serial) {
  auto it = textures_.find(serial);
  if (it == textures_.end()) return;
  Destroy(it->second);
  textures_.erase(it);
}

void RenderDevice::DrawTriangles(const Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                                 const Texture* texture, BlendMode blend) {
  if (!renderer_ || vertexCount <= 0) return;
  int textureSize = 0;
  SDL_Texture* handle = nullptr;
  if (texture) {
    int w = 0, h = 0;
    handle = Level(*texture, MinifyLevel(vertices, indices, indices ? indexCount : vertexCount, *texture), w, h);
    if (!handle) return;
    // The size of the level drawn, not of the original: a 2048 picture drawn at level 3 counts as
    // 256 and needs no cutting.
    textureSize = std::max(w, h);
  }
  const SDL_BlendMode mode = blend == BlendMode::Additive ? SDL_BLENDMODE_ADD
                             : blend == BlendMode::Opaque ? SDL_BLENDMODE_NONE
                                                          : SDL_BLENDMODE_BLEND;
  // SDL_RenderGeometry takes the blend mode from the texture when there is one, otherwise from the
  // renderer.
  if (handle) SDL_SetTextureBlendMode(handle, mode);
  else SDL_SetRenderDrawBlendMode(renderer_, mode);
  scratch_.resize(static_cast<size_t>(vertexCount));
  for (int i = 0; i < vertexCount; ++i) {
    const Vertex& v = vertices[i];
    scratch_[static_cast<size_t>(i)] = {{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}};
  }
  if (!software_ || !texture || textureSize < kSoftwareLargeTexture) {
    SDL_RenderGeometry(renderer_, handle, scratch_.data(), vertexCount, indices, indexCount);
    return;
  }
  pieces_.clear();
  auto at = [&](int k) -> const SDL_Vertex& { return scratch_[static_cast<size_t>(indices ? indices[k] : k)]; };
  const int corners = indices ? indexCount : vertexCount;
  // The references into scratch_ stay valid, as AddSoftwarePieces only appends to pieces_.
  // Leftover corners that make no full triangle are dropped.
  for (int k = 0; k + 2 < corners; k += 3) AddSoftwarePieces(at(k), at(k + 1), at(k + 2), 0);
  SDL_RenderGeometry(renderer_, handle, pieces_.data(), static_cast<int>(pieces_.size()), nullptr, 0);
}

// Splits a triangle until no edge is over the limit, then appends it to pieces_. For a right
// triangle with legs of 200 the longest edge goes 283, 200, 141, 100, so three rounds give 8
// pieces; the depth limit of 8 caps one triangle at 256.
void RenderDevice::AddSoftwarePieces(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, int depth) {
  const float ab = EdgeSquared(a, b), bc = EdgeSquared(b, c), ca = EdgeSquared(c, a);
  const float longest = std::max({ab, bc, ca});
  if (longest <= kSoftwarePieceEdge * kSoftwarePieceEdge || depth >= 8) {
    if (depth == 0) {  // a small triangle as drawn: no neighbours of ours to meet
      pieces_.insert(pieces_.end(), {a, b, c});
      return;
    }
    const SDL_FPoint centre{(a.position.x + b.position.x + c.position.x) / 3.0f,
                            (a.position.y + b.position.y + c.position.y) / 3.0f};
    const SDL_FPoint centreUv{(a.tex_coord.x + b.tex_coord.x + c.tex_coord.x) / 3.0f,
                              (a.tex_coord.y + b.tex_coord.y + c.tex_coord.y) / 3.0f};
    pieces_.insert(pieces_.end(), {Grown(a, centre, centreUv, kSoftwarePieceOverlap),
                                   Grown(b, centre, centreUv, kSoftwarePieceOverlap),
                                   Grown(c, centre, centreUv, kSoftwarePieceOverlap)});
    return;
  }
  // Halve the longest edge; the two halves share it.
  if (longest == ab) {
    const SDL_Vertex m = Midpoint(a, b);
    AddSoftwarePieces(a, m, c, depth + 1);
    AddSoftwarePieces(m, b, c, depth + 1);
  } else if (longest == bc) {
    const SDL_Vertex m = Midpoint(b, c);
    AddSoftwarePieces(a, b, m, depth + 1);
    AddSoftwarePieces(a, m, c, depth + 1);
  } else {
    const SDL_Vertex m = Midpoint(c, a);
    AddSoftwarePieces(a, b, m, depth + 1);
    AddSoftwarePieces(m, b, c, depth + 1);
  }
}

void RenderDevice::SetClip(const RectF& rect) {
  if (!renderer_) return;
  SDL_Rect r{static_cast<int>(std::floor(rect.x)), static_cast<int>(std::floor(rect.y)),
             static_cast<int>(std::ceil(rect.w)), static_cast<int>(std::ceil(rect.h))};
  SDL_RenderSetClipRect(renderer_, &r);
}

void RenderDevice::ResetClip() {
  if (renderer_) SDL_RenderSetClipRect(renderer_, nullptr);
}

// Call it before Present: SDL does not promise the back buffer's content afterwards.
Image RenderDevice::ReadPixels() {
  if (!renderer_) return {};
  Image out(width_, height_);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.data(), width_ * 4) != 0) {
    Debug::LogError(std::string("render: cannot read the frame: ") + SDL_GetError());
    return {};
  }
  return out;
}

void RenderDevice::Present() {
  // Offscreen devices have nothing to show; their frame is fetched with ReadPixels.
  if (renderer_ && window_) SDL_RenderPresent(renderer_);
}

RenderDevice* RenderDevice::current() { return g_current; }
// Keeps a plain pointer; the destructor clears it if that device is still current.
void RenderDevice::SetCurrent(RenderDevice* device) { g_current = device; }
bool RenderDevice::framesDrawn() { return g_current || g_deviceComing; }
void RenderDevice::SetDeviceComing(bool coming) { g_deviceComing = coming; }

}  // namespace Engine
