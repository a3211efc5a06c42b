#include "Engine/Render/Font.h"

#include <algorithm>
#include <map>
#include <vector>

#include "Engine/Core/Debug.h"

namespace Engine {
namespace {

constexpr size_t kCacheLimit = 256;
// What Compose puts together: glyphs that sit side by side without kerning in
// these faces, each where the text before it ends.
constexpr std::string_view kComposable = "0123456789.:,-+ ";
// Below this size hinting moves glyphs by a pixel here and there; they are rasterised whole.
constexpr int kLeastComposedSize = 18;
constexpr int kComposeChecks = 8;

// A rendered surface's alpha into `image` at `x` (rows from the top), white elsewhere as Rasterize leaves it.
void CopyAlpha(SDL_Surface* surface, Image& image, int x0, int y0) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return;
  SDL_LockSurface(rgba);
  for (int row = 0; row < rgba->h && y0 + row < image.height(); ++row) {
    const auto* src = static_cast<const Rgba8*>(rgba->pixels) + row * (rgba->pitch / 4);
    for (int x = 0; x < rgba->w && x0 + x < image.width(); ++x) image.at(x0 + x, y0 + row).a = src[x].a;
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}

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

Image Font::Picture(std::string_view text) {
  Vector2 size = Measure(text);
  Image image(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)), Rgba8{255, 255, 255, 0});
  int y = 0;
  for (const std::string& line : Lines(text)) {
    if (!line.empty()) {
      if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font_, line.c_str(), SDL_Color{255, 255, 255, 255})) {
        CopyAlpha(surface, image, 0, y);
        SDL_FreeSurface(surface);
      }
    }
    y += static_cast<int>(lineHeight());
  }
  return image;
}

std::shared_ptr<Texture> Font::Rasterize(std::string_view text) {
  if (text.empty()) return nullptr;
  if (auto it = cache_.find(text); it != cache_.end()) {
    lru_.splice(lru_.end(), lru_, it->second.use);
    return it->second.texture;
  }
  // Fonts live as long as the process, so the picture can be made again
  // from this one once a window's device has its own copy.
  auto texture = Texture::FromImage(Picture(text), [this, words = std::string(text)] { return Picture(words); });
  lru_.emplace_back(text);
  cache_[lru_.back()] = {texture, std::prev(lru_.end())};
  while (cache_.size() > kCacheLimit) {
    cache_.erase(lru_.front());
    lru_.pop_front();
  }
  return texture;
}

const Font::Glyph* Font::GlyphOf(char c) {
  Glyph& g = glyphs_[c];
  if (!g.made) {
    g.made = true;
    const char one[2] = {c, 0};
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font_, one, &w, &h) == 0 && w > 0 && h > 0) {
      g.picture = Image(w, h, Rgba8{255, 255, 255, 0});
      if (SDL_Surface* surface = TTF_RenderGlyph32_Blended(font_, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255})) {
        CopyAlpha(surface, g.picture, 0, 0);
        SDL_FreeSurface(surface);
      }
    }
  }
  return g.picture.empty() ? nullptr : &g;
}

bool Font::Compose(std::string_view text, Texture& into) {
  if (!composeTrusted_ || pixelSize_ < kLeastComposedSize || text.empty()) return false;
  if (text.find_first_not_of(kComposable) != std::string_view::npos) return false;
  if (text.find_first_not_of(' ') == std::string_view::npos) return false;
  const Vector2 size = Measure(text);
  Image& image = into.EditImage();
  image.Reset(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)), Rgba8{255, 255, 255, 0});
  int end = 0;  // right edge of the last glyph placed
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    const Glyph* glyph = GlyphOf(text[i]);
    if (!glyph) return false;
    // Where the text before this glyph ends is where the whole-string rasteriser puts it.
    int x = 0;
    if (i > 0) {
      measured_.assign(text.substr(0, i));
      int h = 0;
      if (TTF_SizeUTF8(font_, measured_.c_str(), &x, &h) != 0) return false;
    }
    if (x < end) return false;  // overlapping glyphs would blend where the rasteriser keeps the strongest
    const Image& g = glyph->picture;
    for (int row = 0; row < g.height() && row < image.height(); ++row)
      for (int col = 0; col < g.width() && x + col < image.width(); ++col) image.at(x + col, row).a = g.at(col, row).a;
    end = x + g.width();
  }
  if (composeChecks_ < kComposeChecks) {
    ++composeChecks_;
    const std::shared_ptr<Texture> whole = Rasterize(text);
    const Image& w = whole->image();
    bool same = w.width() == image.width() && w.height() == image.height();
    for (int y = 0; same && y < w.height(); ++y)
      for (int x = 0; same && x < w.width(); ++x) same = w.at(x, y) == image.at(x, y);
    if (!same) {
      composeTrusted_ = false;
      Debug::Log("font: glyphs at " + std::to_string(pixelSize_) + " px do not compose exactly; texts are rasterised whole");
      return false;
    }
  }
  return true;
}

}  // namespace Engine
