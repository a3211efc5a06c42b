/*
 * Logs unresolved asset references and reads a colour from hex text or from an array of three or
 * four numbers, with alpha defaulting to 1.
 */
#include "Engine/Core/FieldVisitor.h"

#include "Engine/Core/Debug.h"

namespace Engine {

void detail::LogUnresolved(const std::string& error) { Debug::LogError(error + "; the entry stays empty"); }

void FieldCodec<Color>::Read(const Json& j, Color& v, FieldVisitor&) {
  if (j.is_string()) {
    std::string s = j.get<std::string>();
    bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
              s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
    // Rejecting non-hex text here keeps stoi from throwing or accepting a sign.
    if (!ok) throw LoadError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + s + "\"");
    // "#FF8000" gives 255, 128 and 0, so about (1, 0.502, 0).
    auto channel = [&](size_t at) { return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f; };
    v = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
    return;
  }
  detail::Expect(j.is_array() && (j.size() == 3 || j.size() == 4), j, "a colour");
  v = {detail::Number(j[0]), detail::Number(j[1]), detail::Number(j[2]), j.size() == 4 ? detail::Number(j[3]) : 1.0f};
}

}  // namespace Engine
