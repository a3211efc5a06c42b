#pragma once
// The event log's answers, read from JSON by field name; a field the answer
// lacks keeps its zero value, a field of the wrong type makes the answer
// unreadable (handled as a failed request).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

struct Response {
  int32_t status = 0;
  std::string message;
};

struct SessionStartResponse : Response {
  static constexpr int32_t STATUS_OK = 0;
  static constexpr int32_t STATUS_REDIRECT = 1;
  std::string sessionId;
  std::string baseUrl;
};

// clientData is the caller's record, as the service sent it.
struct GetPropertiesResponse : Response {
  nlohmann::json clientData;
};

// A fully built request URL waiting in the queue, with the attempts made so far.
struct UrlEntry {
  std::string url;
  int32_t retryCount = 0;
};

// Each gives nothing for a body that is not a JSON object of the right field types.
std::optional<Response> ParseResponse(std::string_view body);
std::optional<SessionStartResponse> ParseSessionStartResponse(std::string_view body);
std::optional<GetPropertiesResponse> ParseGetPropertiesResponse(std::string_view body);

}  // namespace Vantor
