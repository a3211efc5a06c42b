/*
 * Reads typed values out of a user's properties and converts whole user records to and from JSON.
 * The typed getters look the key up with Property; the numeric ones then pass the result to
 * Number, which accepts a JSON number or numeric text, and apply their own range test. Nothing is
 * cached, so each call looks at the current properties.
 */
#include "VantorSdk/Leaderboard/UserInfo.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Vantor {

namespace {

// The result points into `properties` and holds only while that object is unchanged. A
// `properties` that is not an object behaves as if every key were missing.
const nlohmann::ordered_json* Property(const nlohmann::ordered_json& properties, std::string_view key) {
  if (!properties.is_object()) return nullptr;
  auto it = properties.find(key);
  return it == properties.end() ? nullptr : &*it;
}

std::optional<double> Number(const nlohmann::ordered_json* value) {
  if (!value) return std::nullopt;
  if (value->is_number()) return value->get<double>();
  if (!value->is_string()) return std::nullopt;
  const std::string& text = value->get_ref<const std::string&>();
  double number = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text must be consumed: "12" gives 12, while "12abc", " 12" and an empty text give
  // nothing. Text such as "inf" or "nan" does parse, so the getters have to deal with values that
  // are not finite.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

}  // namespace

int32_t UserInfo::GetIntProperty(std::string_view key, int32_t defaultValue) const {
  const std::optional<double> n = Number(Property(properties, key));
  // 12.0 and "12" give 12, while 12.5 and 3000000000 give the default. NaN fails the comparison
  // with its truncated self and infinity fails the range test, so the cast below only sees values
  // that fit.
  if (!n || *n != std::trunc(*n) || *n < std::numeric_limits<int32_t>::min() ||
      *n > std::numeric_limits<int32_t>::max())
    return defaultValue;
  return static_cast<int32_t>(*n);
}

float UserInfo::GetFloatProperty(std::string_view key, float defaultValue) const {
  const std::optional<double> n = Number(Property(properties, key));
  // Finiteness is tested after narrowing, so 1e39, finite as a double, also gives the default.
  return n && std::isfinite(static_cast<float>(*n)) ? static_cast<float>(*n) : defaultValue;
}

double UserInfo::GetDoubleProperty(std::string_view key, double defaultValue) const {
  const std::optional<double> n = Number(Property(properties, key));
  return n && std::isfinite(*n) ? *n : defaultValue;
}

bool UserInfo::GetBooleanProperty(std::string_view key, bool defaultValue) const {
  const nlohmann::ordered_json* value = Property(properties, key);
  if (!value) return defaultValue;
  if (value->is_boolean()) return value->get<bool>();
  // Only these exact spellings count: "TRUE" gives the default, and so does the JSON number 1,
  // although the text "1" is true.
  if (value->is_string()) {
    const std::string& text = value->get_ref<const std::string&>();
    if (text == "true" || text == "True" || text == "1") return true;
    if (text == "false" || text == "False" || text == "0") return false;
  }
  return defaultValue;
}

std::string UserInfo::GetProperty(std::string_view key, std::string_view defaultValue) const {
  const nlohmann::ordered_json* value = Property(properties, key);
  // A null property counts as missing here, whereas GetObjectProperty returns null for both cases.
  if (!value || value->is_null()) return std::string(defaultValue);
  return value->is_string() ? value->get<std::string>() : value->dump();
}

nlohmann::ordered_json UserInfo::GetObjectProperty(std::string_view key) const {
  const nlohmann::ordered_json* value = Property(properties, key);
  if (!value) return nullptr;
  if (value->is_string()) {
    // With exceptions turned off, text that is not JSON yields a discarded value and the original
    // string is returned below. The text "12" comes back as the number 12, and "hello" stays a
    // string.
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(value->get_ref<const std::string&>(), nullptr, false);
    if (!parsed.is_discarded()) return parsed;
  }
  return *value;
}

nlohmann::ordered_json ToJson(const UserInfo& user) {
  // A list made up only of pairs that begin with a string becomes a JSON object, with its keys in
  // this order.
  return {{"userId", user.userId}, {"name", user.name},   {"country", user.country},
          {"rank", user.rank},     {"score", user.score}, {"properties", user.properties}};
}

std::optional<UserInfo> UserInfoFromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object()) return std::nullopt;
  auto field = [&](const char* name) -> const nlohmann::ordered_json* {
    auto it = json.find(name);
    return it == json.end() ? nullptr : &*it;
  };
  const nlohmann::ordered_json *userId = field("userId"), *name = field("name"), *country = field("country"),
                       *rank = field("rank"), *score = field("score"), *properties = field("properties");
  // Everything is checked before anything is copied, so the conversions below cannot throw for a
  // wrong type. A rank of 3.0 is refused because it is not stored as an integer, while a score may
  // be either 12 or 12.5.
  if (!userId || !userId->is_string() || !name || !name->is_string() || !country || !country->is_string() ||
      !rank || !rank->is_number_integer() || !score || !score->is_number() || !properties ||
      !properties->is_object())
    return std::nullopt;
  UserInfo user;
  user.userId = userId->get<std::string>();
  user.name = name->get<std::string>();
  user.country = country->get<std::string>();
  user.rank = rank->get<int64_t>();
  user.score = score->get<double>();
  user.properties = *properties;
  return user;
}

}  // namespace Vantor
