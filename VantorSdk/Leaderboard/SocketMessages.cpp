/*
 * Fills in the time zone and application identifier of a new CSInitSession and holds the Read
 * overloads that turn one JSON value into one field. The header's FromJson reaches these directly,
 * or through the list and optional templates for nested values. Each overload reports a value of
 * the wrong type by returning false instead of throwing.
 */
#include "VantorSdk/Leaderboard/SocketMessages.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "Engine/Core/Application.h"

namespace Vantor {

namespace {

// The zone's standard ("Area/City") name: from TZ, else the system's zone link.
std::string CurrentTimeZone() {
  // A leading colon is legal in TZ and is dropped, so ":Europe/Paris" gives "Europe/Paris". An
  // unset or empty TZ falls through to the link.
  if (const char* tz = std::getenv("TZ"); tz && *tz) return tz[0] == ':' ? tz + 1 : tz;
  std::error_code ec;
  // The error code overload keeps a missing or ordinary file from throwing; the condition below
  // then fails and "UTC" is used.
  const std::string target = std::filesystem::read_symlink("/etc/localtime", ec).string();
  constexpr std::string_view kZoneInfo = "zoneinfo/";
  // A target of "/usr/share/zoneinfo/Europe/Berlin" gives "Europe/Berlin".
  if (const size_t at = target.find(kZoneInfo); !ec && at != std::string::npos)
    return target.substr(at + kZoneInfo.size());
  return "UTC";
}

}  // namespace

CSInitSession::CSInitSession() : timeZone(CurrentTimeZone()), packageName(Engine::Application::identifier()) {}

namespace message_json {

bool Read(const nlohmann::ordered_json& in, int32_t& value) {
  if (!in.is_number_integer()) return false;
  // Unsigned values are compared as uint64_t first, because reading 18446744073709551615 as
  // int64_t would wrap to -1 and pass the range test.
  if (in.is_number_unsigned()) {
    if (in.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int32_t>::max())) return false;
  } else {
    const int64_t v = in.get<int64_t>();
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return false;
  }
  value = in.get<int32_t>();
  return true;
}

bool Read(const nlohmann::ordered_json& in, int64_t& value) {
  if (!in.is_number_integer()) return false;
  if (in.is_number_unsigned() && in.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
    return false;
  value = in.get<int64_t>();
  return true;
}

bool Read(const nlohmann::ordered_json& in, float& value) {
  if (!in.is_number()) return false;
  value = in.get<float>();
  // A number beyond float's range, such as 1e39, turns infinite in the conversion and is refused
  // here.
  return std::isfinite(value);
}

bool Read(const nlohmann::ordered_json& in, double& value) {
  if (!in.is_number()) return false;
  value = in.get<double>();
  return true;
}

bool Read(const nlohmann::ordered_json& in, bool& value) {
  if (!in.is_boolean()) return false;
  value = in.get<bool>();
  return true;
}

bool Read(const nlohmann::ordered_json& in, std::string& value) {
  if (!in.is_string()) return false;
  value = in.get<std::string>();
  return true;
}

bool Read(const nlohmann::ordered_json& in, UserInfo& value) {
  std::optional<UserInfo> user = UserInfoFromJson(in);
  if (!user) return false;
  value = std::move(*user);
  return true;
}

bool Read(const nlohmann::ordered_json& in, std::map<std::string, std::string>& value) {
  if (!in.is_object()) return false;
  value.clear();
  for (const auto& [k, v] : in.items()) {
    // One value that is not text refuses the whole map; entries already copied stay in `value`, so
    // a caller must discard it on false.
    if (!v.is_string()) return false;
    value[k] = v.get<std::string>();
  }
  return true;
}

}  // namespace message_json

}  // namespace Vantor
