#pragma once
// A text in one of the DejaVu faces: size in canvas units, colour, alignment
// in its rectangle, word wrapping, line spacing and colour tags. It is
// rasterised at the size it has on screen, so it stays sharp at any canvas scale.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/TextAnchor.h"

namespace Engine {
class Font;
}

namespace Engine::UI {

class Text : public Graphic {
 public:
  enum class FontStyle { Normal = 0, Bold = 1 };
  enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
  enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

  const std::string& text() const { return text_; }
  void set_text(std::string t) { text_ = std::move(t); }
  const std::string& font() const { return font_; }
  void set_font(std::string face) { font_ = std::move(face); }
  int fontSize() const { return fontSize_; }
  void set_fontSize(int s) { fontSize_ = s < 1 ? 1 : s; }
  FontStyle fontStyle() const { return fontStyle_; }
  void set_fontStyle(FontStyle s) { fontStyle_ = s; }
  TextAnchor alignment() const { return alignment_; }
  void set_alignment(TextAnchor a) { alignment_ = a; }
  HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
  void set_horizontalOverflow(HorizontalWrapMode m) { horizontalOverflow_ = m; }
  VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
  void set_verticalOverflow(VerticalWrapMode m) { verticalOverflow_ = m; }
  float lineSpacing() const { return lineSpacing_; }
  void set_lineSpacing(float s) { lineSpacing_ = s; }
  bool supportRichText() const { return supportRichText_; }
  void set_supportRichText(bool v) { supportRichText_ = v; }

  // One laid-out line: its runs, and its width in canvas units.
  struct Line {
    std::vector<TextRun> runs;
    float width = 0;
  };
  // The lines as they would be drawn in a rectangle `width` wide, at `pixelsPerUnit` screen pixels a unit.
  std::vector<Line> LayoutLines(float width, float pixelsPerUnit = 1.0f) const;
  // The unwrapped size of the text in canvas units.
  Vector2 PreferredSize() const;

  void PopulateMesh(UIMesh& out) override;
  void Fields(FieldVisitor& v) override;

 private:
  Font* FontAt(float pixelsPerUnit) const;
  // LayoutLines into this text's own buffers: the first returned lines of
  // layout_ are the lines, and nothing is allocated once they have grown.
  size_t Layout(float width, float pixelsPerUnit) const;
  // The picture of the `slot`th run: composed from glyphs into this text's own
  // texture when the font can (numbers that change every frame), else rasterised.
  std::shared_ptr<Texture> Picture(Font& font, const std::string& run, size_t slot);
  void BuildMesh(UIMesh& out, const Rect& r, float ppu);

  // The last mesh and what it was built from: most texts do not change between frames.
  struct MeshKey {
    std::string text, font;
    int fontSize;
    FontStyle fontStyle;
    TextAnchor alignment;
    HorizontalWrapMode horizontalOverflow;
    VerticalWrapMode verticalOverflow;
    float lineSpacing;
    bool supportRichText;
    Color color;
    Rect rect;
    float ppu;
  };
  MeshKey builtFor_{};
  UIMesh built_;
  std::vector<std::shared_ptr<Texture>> composed_;  // per run, reused as the text changes
  // Layout's buffers.
  mutable std::vector<Line> layout_;
  mutable std::vector<TextRun> runs_;
  mutable std::string plain_;
  mutable std::vector<int> runOf_;
  mutable std::vector<std::pair<size_t, size_t>> spans_;

  std::string text_;
  std::string font_ = "DejaVuSans";
  int fontSize_ = 32;
  FontStyle fontStyle_ = FontStyle::Normal;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
  float lineSpacing_ = 1.0f;
  bool supportRichText_ = true;
};

}  // namespace Engine::UI
