#include "Engine/Render/Font.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Engine/Core/Debug.h"

namespace Engine {
namespace {

constexpr size_t kCacheLimit = 256;

std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    out.emplace_back(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return out;
}

}  // namespace

std::filesystem::path Font::FontFolder() {
  if (const char* env = std::getenv("FLIP_FONTS")) return env;
  return "/usr/share/fonts/truetype/dejavu";
}

Font* Font::Get(std::string_view face, int pixelSize) {
  // By face, then size: looking up a face by its view makes no copy of the name.
  static std::map<std::string, std::map<int, std::unique_ptr<Font>>, std::less<>> fonts;
  pixelSize = std::clamp(pixelSize, 4, 512);
  if (auto it = fonts.find(face); it != fonts.end())
    if (auto at = it->second.find(pixelSize); at != it->second.end()) return at->second.get();
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Debug::LogError(std::string("font: cannot start the text engine: ") + TTF_GetError());
    return nullptr;
  }
  std::filesystem::path file = FontFolder() / (std::string(face) + ".ttf");
  TTF_Font* f = TTF_OpenFont(file.string().c_str(), pixelSize);
  if (!f) {
    Debug::LogError("font: cannot open " + file.string() + ": " + TTF_GetError());
    return nullptr;
  }
  TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
  auto& slot = fonts[std::string(face)][pixelSize];
  slot.reset(new Font(f, pixelSize));
  return slot.get();
}

Font::~Font() {
  if (font_ && TTF_WasInit()) TTF_CloseFont(font_);
}

float Font::ascent() const { return static_cast<float>(TTF_FontAscent(font_)); }
float Font::descent() const { return static_cast<float>(TTF_FontDescent(font_)); }
float Font::lineHeight() const { return static_cast<float>(TTF_FontLineSkip(font_)); }

Vector2 Font::Measure(std::string_view text) {
  // Renderers measure every frame for culling: each line goes through one kept buffer.
  int widest = 0, lines = 0;
  for (size_t start = 0;; ++lines) {
    size_t nl = text.find('\n', start);
    measured_.assign(text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start));
    int w = 0, h = 0;
    if (!measured_.empty() && TTF_SizeUTF8(font_, measured_.c_str(), &w, &h) == 0) widest = std::max(widest, w);
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  float height = lineHeight() * static_cast<float>(lines) + static_cast<float>(TTF_FontHeight(font_));
  return {static_cast<float>(widest), height};
}

std::shared_ptr<Texture> Font::Rasterize(std::string_view text) {
  if (text.empty()) return nullptr;
  if (auto it = cache_.find(text); it != cache_.end()) {
    lru_.splice(lru_.end(), lru_, it->second.use);
    return it->second.texture;
  }
  Vector2 size = Measure(text);
  Image image(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)), Rgba8{255, 255, 255, 0});
  int y = 0;
  for (const std::string& line : Lines(text)) {
    if (!line.empty()) {
      SDL_Surface* s = TTF_RenderUTF8_Blended(font_, line.c_str(), SDL_Color{255, 255, 255, 255});
      if (s) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(s);
        if (rgba) {
          SDL_LockSurface(rgba);
          for (int row = 0; row < rgba->h && y + row < image.height(); ++row) {
            const auto* src = static_cast<const Rgba8*>(rgba->pixels) + row * (rgba->pitch / 4);
            for (int x = 0; x < rgba->w && x < image.width(); ++x) image.at(x, y + row).a = src[x].a;
          }
          SDL_UnlockSurface(rgba);
          SDL_FreeSurface(rgba);
        }
      }
    }
    y += static_cast<int>(lineHeight());
  }
  auto texture = Texture::FromImage(std::move(image));
  lru_.emplace_back(text);
  cache_[lru_.back()] = {texture, std::prev(lru_.end())};
  while (cache_.size() > kCacheLimit) {
    cache_.erase(lru_.front());
    lru_.pop_front();
  }
  return texture;
}

}  // namespace Engine
