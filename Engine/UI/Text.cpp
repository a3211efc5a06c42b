/*
 * Turns a string into textured quads. PopulateMesh compares the current settings with those of the
 * last build and calls BuildMesh only on a difference; BuildMesh picks a font for the on-screen
 * size, has Layout split the text into coloured runs per line, and places one picture per run.
 * Layout fills mutable buffers shared by the const methods, so each call overwrites the lines of
 * the one before. Measurements come from the font in pixels and are divided by the pixels per
 * unit.
 */
#include "Engine/UI/Text.h"

#include <cmath>
#include <span>
#include <tuple>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/Font.h"
#include "Engine/UI/RectTransform.h"

namespace Engine::UI {

// The pixel size is rounded and kept at 1 or more: size 32 at 1.5 pixels a unit asks for 48. A
// face already named with "-Bold" does not get the suffix twice.
Font* Text::FontAt(float pixelsPerUnit) const {
  std::string face = font_;
  if (fontStyle_ == FontStyle::Bold && face.find("-Bold") == std::string::npos) face += "-Bold";
  int px = static_cast<int>(std::lround(static_cast<float>(fontSize_) * pixelsPerUnit));
  return Font::Get(face, px < 1 ? 1 : px);
}

std::vector<Text::Line> Text::LayoutLines(float width, float pixelsPerUnit) const {
  const size_t count = Layout(width, pixelsPerUnit);
  return {layout_.begin(), layout_.begin() + static_cast<std::ptrdiff_t>(count)};
}

// Returns how many entries at the front of layout_ are valid; entries beyond that are left over
// from longer texts. Without a font it returns 0 and leaves the buffers alone.
size_t Text::Layout(float width, float pixelsPerUnit) const {
  Font* font = FontAt(pixelsPerUnit);
  if (!font) return 0;
  // Flatten the runs, remembering which run each byte came from.
  std::vector<TextRun>& runs = runs_;
  ParseRichText(text_, supportRichText_, runs);
  std::string& plain = plain_;
  // One entry per byte of plain, so a byte offset found while wrapping leads straight back to its
  // run and colour.
  std::vector<int>& runOf = runOf_;
  plain.clear();
  runOf.clear();
  for (size_t r = 0; r < runs.size(); ++r) {
    plain += runs[r].text;
    runOf.insert(runOf.end(), runs[r].text.size(), static_cast<int>(r));
  }
  auto measure = [&](size_t from, size_t to) {
    return to > from ? font->Measure(std::string_view(plain).substr(from, to - from)).x / pixelsPerUnit : 0.0f;
  };
  std::vector<std::pair<size_t, size_t>>& spans = spans_;
  spans.clear();
  const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
  size_t p0 = 0;
  // The <= lets an empty text, or one ending in a newline, still give a last empty line: "a\n"
  // yields spans (0,1) and (2,2).
  while (p0 <= plain.size()) {
    size_t p1 = plain.find('\n', p0);
    if (p1 == std::string::npos) p1 = plain.size();
    size_t start = p0;
    do {
      size_t end = p1;
      if (wrap) {
        // Take words while the line still fits; a word longer than the line stands alone.
        end = start;
        size_t i = start;
        while (i <= p1) {
          size_t wordEnd = plain.find(' ', i);
          if (wordEnd == std::string::npos || wordEnd > p1) wordEnd = p1;
          // The test is skipped while the line is still empty, so every pass takes at least one
          // word and the loop moves on. With room for five characters, "aa bb cc" gives (0,5),
          // then (6,8) once the space is skipped.
          if (end != start && measure(start, wordEnd) > width) break;
          end = wordEnd;
          i = wordEnd + 1;
        }
      }
      spans.emplace_back(start, end);
      start = end;
      while (start < p1 && plain[start] == ' ') ++start;
    } while (start < p1);
    p0 = p1 + 1;
  }
  // Grows but never shrinks, which keeps the run storage of unused lines for later.
  if (layout_.size() < spans.size()) layout_.resize(spans.size());
  for (size_t k = 0; k < spans.size(); ++k) {
    const auto [from, to] = spans[k];
    Line& line = layout_[k];
    line.runs.clear();
    // Cuts the line wherever the run changes, so a run that wraps appears as a piece in each of
    // its lines.
    for (size_t i = from; i < to;) {
      size_t j = i;
      while (j < to && runOf[j] == runOf[i]) ++j;
      line.runs.push_back({plain.substr(i, j - i), runs[static_cast<size_t>(runOf[i])].color});
      i = j;
    }
    line.width = measure(from, to);
  }
  return spans.size();
}

Vector2 Text::PreferredSize() const {
  Font* font = FontAt(1.0f);
  if (!font) return {};
  // A width this large keeps wrapping from setting in, so only newlines break lines.
  const size_t count = Layout(1e9f, 1.0f);
  float w = 0;
  for (size_t i = 0; i < count; ++i) w = std::max(w, layout_[i].width);
  float n = static_cast<float>(count);
  return {w, n > 0 ? font->lineHeight() * lineSpacing_ * (n - 1) + font->Measure("X").y : 0.0f};
}

void Text::PopulateMesh(UIMesh& out) {
  out.Clear();
  if (text_.empty()) return;
  Rect r = rectTransform()->rect();
  float ppu = std::abs(transform()->lossyScale().y);
  if (ppu < 1e-3f) return;  // collapsed to nothing on screen
  auto current = std::tie(text_, font_, fontSize_, fontStyle_, alignment_, horizontalOverflow_, verticalOverflow_,
                          lineSpacing_, supportRichText_, color_, r, ppu);
  // The key, this comparison and the assignment below list the same values in the same order; a
  // new setting that affects the picture must join all three, or the old mesh stays on screen.
  MeshKey& k = builtFor_;
  if (built_.empty() || current != std::tie(k.text, k.font, k.fontSize, k.fontStyle, k.alignment,
                                            k.horizontalOverflow, k.verticalOverflow, k.lineSpacing,
                                            k.supportRichText, k.color, k.rect, k.ppu)) {
    BuildMesh(built_, r, ppu);
    k = {text_, font_, fontSize_, fontStyle_, alignment_, horizontalOverflow_, verticalOverflow_,
         lineSpacing_, supportRichText_, color_, r, ppu};
  }
  out.CopyFrom(built_);
}

void Text::BuildMesh(UIMesh& out, const Rect& r, float ppu) {
  out.Clear();
  Font* font = FontAt(ppu);
  if (!font) return;
  size_t count = Layout(r.width, ppu);
  const std::span<const Line> all(layout_.data(), count);
  const float lineHeight = font->lineHeight() / ppu * lineSpacing_;
  const float firstHeight = font->Measure("X").y / ppu;
  auto blockHeight = [&](size_t n) { return n == 0 ? 0.0f : lineHeight * static_cast<float>(n - 1) + firstHeight; };
  // Drops lines from the bottom until the block fits, with half a unit of tolerance; the first
  // line stays even when it is too tall.
  if (verticalOverflow_ == VerticalWrapMode::Truncate)
    while (count > 1 && blockHeight(count) > r.height + 0.5f) --count;
  const std::span<const Line> lines = all.first(count);
  // Relies on the enum's order of three columns per row: MiddleRight is 5, so row 1 and column 2.
  const int row = static_cast<int>(alignment_) / 3, column = static_cast<int>(alignment_) % 3;
  float total = blockHeight(lines.size());
  float top = row == 0 ? r.y + r.height : (row == 1 ? r.center().y + total * 0.5f : r.y + total);
  // Counts on across lines, so no two runs of one mesh share a composed texture and overwrite each
  // other's picture.
  size_t slot = 0;
  for (const Line& line : lines) {
    float x = column == 0 ? r.x : (column == 1 ? r.center().x - line.width * 0.5f : r.x + r.width - line.width);
    std::string prefix;
    for (const TextRun& run : line.runs) {
      float offset = prefix.empty() ? 0.0f : font->Measure(prefix).x / ppu;
      prefix += run.text;
      std::shared_ptr<Texture> picture = Picture(*font, run.text, slot++);
      if (!picture) continue;
      // A tag's colour replaces the text's, but its alpha is multiplied by the text's, so fading
      // the text fades tagged runs too.
      Color c = run.color ? run.color->WithAlpha(run.color->a * color_.a) : color_;
      Vector2 lo{x + offset, top - static_cast<float>(picture->height()) / ppu};
      Vector2 hi{lo.x + static_cast<float>(picture->width()) / ppu, top};
      out.AddRect(lo, hi, c, {0, 1}, {1, 0}, picture);
    }
    top -= lineHeight;
  }
}

std::shared_ptr<Texture> Text::Picture(Font& font, const std::string& run, size_t slot) {
  if (slot >= composed_.size()) composed_.resize(slot + 1);
  std::shared_ptr<Texture>& own = composed_[slot];
  if (!own) own = Texture::FromImage(Image());
  if (font.Compose(run, *own)) return own;
  return font.Rasterize(run);
}

void Text::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v("text", text_);
  v("font", font_);
  v("fontSize", fontSize_);
  v("fontStyle", fontStyle_);
  v("alignment", alignment_);
  v("horizontalOverflow", horizontalOverflow_);
  v("verticalOverflow", verticalOverflow_);
  v("lineSpacing", lineSpacing_);
  v("supportRichText", supportRichText_);
  // The visitor writes the field directly, so the setter is run afterwards to apply its minimum of
  // 1.
  if (v.reading()) set_fontSize(fontSize_);
}

}  // namespace Engine::UI
