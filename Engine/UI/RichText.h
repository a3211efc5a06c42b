#pragma once
// Colour tags inside a text, as the debug log writes them:
// "<color=#RRGGBB>...</color>" (also #RRGGBBAA), nestable. A tag that is not
// well formed stays in the text as typed, so nothing the player sees is lost.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"

namespace Engine::UI {

struct TextRun {
  std::string text;
  std::optional<Color> color;  // none: the text's own colour
  bool operator==(const TextRun&) const = default;
};

// The text split into runs of one colour each; with rich text off, one run.
std::vector<TextRun> ParseRichText(std::string_view text, bool richText = true);
// The same into `runs`, reusing its storage (a text rebuilt every frame allocates nothing).
void ParseRichText(std::string_view text, bool richText, std::vector<TextRun>& runs);

}  // namespace Engine::UI
