/*
 * Parses the event log's reply bodies into response structs. Each parser has Object turn the body
 * into a JSON object, then ReadBase fill the shared fields, then reads its own; the first failure
 * gives an empty result.
 */
#include "VantorSdk/Log/LogResponses.h"

#include <limits>

namespace Vantor {

namespace {

std::optional<nlohmann::json> Object(std::string_view body) {
  // Exceptions are off, so malformed text comes back as a discarded value.
  nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  return json;
}

bool Read(const nlohmann::json& json, const char* key, int32_t& field) {
  auto it = json.find(key);
  // Absent and null both succeed and leave the field's default. A body of {} thus parses with
  // status 0, the value of STATUS_OK.
  if (it == json.end() || it->is_null()) return true;
  if (!it->is_number_integer()) return false;
  const int64_t value = it->get<int64_t>();
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return false;
  field = static_cast<int32_t>(value);
  return true;
}

bool Read(const nlohmann::json& json, const char* key, std::string& field) {
  auto it = json.find(key);
  if (it == json.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  field = it->get<std::string>();
  return true;
}

bool ReadBase(const nlohmann::json& json, Response& r) {
  return Read(json, "status", r.status) && Read(json, "message", r.message);
}

}  // namespace

std::optional<Response> ParseResponse(std::string_view body) {
  auto json = Object(body);
  Response r;
  // The order matters: `json` is tested before it is dereferenced.
  if (!json || !ReadBase(*json, r)) return std::nullopt;
  return r;
}

std::optional<SessionStartResponse> ParseSessionStartResponse(std::string_view body) {
  auto json = Object(body);
  SessionStartResponse r;
  if (!json || !ReadBase(*json, r) || !Read(*json, "sessionId", r.sessionId) || !Read(*json, "baseUrl", r.baseUrl))
    return std::nullopt;
  return r;
}

std::optional<GetPropertiesResponse> ParseGetPropertiesResponse(std::string_view body) {
  auto json = Object(body);
  GetPropertiesResponse r;
  if (!json || !ReadBase(*json, r)) return std::nullopt;
  // Copied with whatever JSON type it has; it stays null when the key is absent.
  if (auto it = json->find("clientData"); it != json->end()) r.clientData = *it;
  return r;
}

}  // namespace Vantor
