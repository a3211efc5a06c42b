#pragma once
// A list of values as one JSON array text and back: the form a socket
// event's name and arguments travel in. Decoding refuses anything that is not
// a well-formed array (invalid UTF-8, truncated text, another kind of value)
// rather than guessing.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

class JsonEncoder {
 public:
  JsonEncoder() = delete;

  static std::string Encode(const std::vector<nlohmann::ordered_json>& objects);
  static std::optional<std::vector<nlohmann::ordered_json>> Decode(std::string_view text);
};

}  // namespace Vantor
