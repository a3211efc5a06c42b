#pragma once
// Text on SDL2_ttf with the DejaVu faces. A string is rasterised once, white
// on transparent, into a cached texture; draws tint it with the vertex colour,
// so one picture serves every colour.
#include <SDL_ttf.h>

#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "Engine/Core/Vector2.h"
#include "Engine/Render/Texture.h"

namespace Engine {

class Font {
 public:
  // A face by file name without extension ("DejaVuSans", "DejaVuSans-Bold") at a
  // pixel size; shared and kept for the process. Null (with a logged error) when
  // the face cannot be opened.
  static Font* Get(std::string_view face = "DejaVuSans", int pixelSize = 24);
  static std::filesystem::path FontFolder();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  int pixelSize() const { return pixelSize_; }
  float ascent() const;
  float descent() const;  // negative: below the baseline
  float lineHeight() const;

  // Size in pixels of the text as drawn ('\n' breaks lines).
  Vector2 Measure(std::string_view text);
  // The text's picture; null for empty text. Valid until the cache drops it
  // (many frames; draw lists hold a share while they need it).
  std::shared_ptr<Texture> Rasterize(std::string_view text);
  // A number, a time or a score (digits and ".:,-+ " on one line), which
  // changes from frame to frame, put together into `into` from glyphs
  // rasterised once, in the storage `into` already has: the picture Rasterize
  // would make, without rasterising the string or keeping it. False when the
  // text is not of that kind, or its glyphs would overlap; then rasterise it.
  bool Compose(std::string_view text, Texture& into);

 private:
  Font(TTF_Font* font, int pixelSize) : font_(font), pixelSize_(pixelSize) {}
  // What Rasterize shows: white, the glyphs' coverage in the alpha.
  Image Picture(std::string_view text);
  TTF_Font* font_;
  int pixelSize_;
  std::string measured_;  // the line being measured
  // Glyphs of the characters Compose takes, alpha only, made on first use.
  struct Glyph {
    Image picture;
    bool made = false;
  };
  const Glyph* GlyphOf(char c);
  std::unordered_map<char, Glyph> glyphs_;
  // The first composed pictures are checked against the rasterised ones;
  // one that differs turns composing off for this face and size.
  int composeChecks_ = 0;
  bool composeTrusted_ = true;
  // Least recently used first; bounded so changing texts (timers) do not pile up.
  std::list<std::string> lru_;
  struct Entry {
    std::shared_ptr<Texture> texture;
    std::list<std::string>::iterator use;
  };
  // Looked up by the text as given, so a hit makes no copy of it.
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, Entry, TextHash, std::equal_to<>> cache_;
};

}  // namespace Engine
