/*
 * Splits tagged text into coloured runs in one pass from left to right. Plain characters gather in
 * a buffer, and a stack holds the open colours, its top being the one in force. A valid tag
 * flushes the buffer before it changes the stack, so the text before the tag keeps its own colour.
 */
#include "Engine/UI/RichText.h"

namespace Engine::UI {

namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<Color> ParseHexColor(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 1 for the six-digit form; "FF8000" gives 1, 128/255, 0 and 1.
  float ch[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < hex.size(); i += 2) {
    int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return Color{ch[0], ch[1], ch[2], ch[3]};
}
}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, bool richText) {
  std::vector<TextRun> runs;
  ParseRichText(text, richText, runs);
  return runs;
}

void ParseRichText(std::string_view text, bool richText, std::vector<TextRun>& runs) {
  runs.clear();
  if (!richText) {
    if (!text.empty()) runs.push_back({std::string(text), std::nullopt});
    return;
  }
  std::vector<Color> stack;
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    std::optional<Color> c;
    if (!stack.empty()) c = stack.back();
    // Neighbouring runs of equal colour are joined, so a tag pair around nothing does not split
    // the text.
    if (!runs.empty() && runs.back().color == c)
      runs.back().text += current;
    else
      runs.push_back({current, c});
    current.clear();
  };
  constexpr std::string_view kOpen = "<color=#", kClose = "</color>";
  size_t i = 0;
  while (i < text.size()) {
    if (text.compare(i, kOpen.size(), kOpen) == 0) {
      size_t end = text.find('>', i);
      if (end != std::string_view::npos) {
        if (auto c = ParseHexColor(text.substr(i + kOpen.size(), end - i - kOpen.size()))) {
          flush();
          stack.push_back(*c);
          i = end + 1;
          continue;
        }
      }
    } else if (!stack.empty() && text.compare(i, kClose.size(), kClose) == 0) {
      flush();
      stack.pop_back();
      i += kClose.size();
      continue;
    }
    // A rejected tag loses nothing: its '<' is copied and scanning resumes at the next character.
    current += text[i++];
  }
  flush();
}

}  // namespace Engine::UI
