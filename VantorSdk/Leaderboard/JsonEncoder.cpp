#include "VantorSdk/Leaderboard/JsonEncoder.h"

namespace Vantor {

std::string JsonEncoder::Encode(const std::vector<nlohmann::ordered_json>& objects) {
  // Invalid UTF-8 in a text is replaced, never thrown on: a bad name must not stop a send.
  return nlohmann::ordered_json(objects).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::optional<std::vector<nlohmann::ordered_json>> JsonEncoder::Decode(std::string_view text) {
  nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
  return parsed.get<std::vector<nlohmann::ordered_json>>();
}

}  // namespace Vantor
