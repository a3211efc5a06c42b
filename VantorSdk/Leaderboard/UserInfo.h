#pragma once
// One user as the leaderboard server describes them: who, where, their place
// and score on the board that was asked about, and the properties the
// request named. Property values arrive as text or as JSON values; the typed
// readers accept either and give the default for a missing or unfitting one.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor {

struct UserInfo {
  std::string userId;
  std::string name;
  std::string country;
  int64_t rank = 0;   // place on the board asked about, from 1; 0: not on it
  double score = 0;   // the score on that board (a time: lower is better)
  nlohmann::ordered_json properties = nlohmann::ordered_json::object();

  int32_t GetIntProperty(std::string_view key, int32_t defaultValue = 0) const;
  float GetFloatProperty(std::string_view key, float defaultValue = 0) const;
  double GetDoubleProperty(std::string_view key, double defaultValue = 0) const;
  bool GetBooleanProperty(std::string_view key, bool defaultValue = false) const;
  // The value as text (a number or flag written as JSON writes it).
  std::string GetProperty(std::string_view key, std::string_view defaultValue = {}) const;
  // The value as it arrived; null when missing. A text holding JSON is parsed.
  nlohmann::ordered_json GetObjectProperty(std::string_view key) const;

  bool operator==(const UserInfo&) const = default;
};

nlohmann::ordered_json ToJson(const UserInfo& user);
// Empty when `json` is not a user record with every field of the right type.
std::optional<UserInfo> UserInfoFromJson(const nlohmann::ordered_json& json);

}  // namespace Vantor
