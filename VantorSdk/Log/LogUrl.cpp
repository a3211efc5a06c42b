/*
 * Builds request URLs whose query carries typed log values. BuildUrl joins the base and path and
 * appends what BuildParams makes of the key and value list. Keys pass through KeyText as bare
 * text, while values pass through ConvertValue, which puts a type prefix before the text of
 * anything but a single string.
 */
#include "VantorSdk/Log/LogUrl.h"

#include <algorithm>
#include <charconv>
#include <type_traits>

#include "Engine/Net/Http.h"

namespace Vantor {

namespace {

// Numbers in their shortest text that reads back to the same value.
template <class T>
std::string NumberText(T value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else {
    // 64 bytes are ample: the longest int64_t takes 20 characters and the shortest form of a
    // double at most 24.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
  }
}

template <class T>
std::string Joined(const std::vector<T>& values) {
  std::string out;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i) out += ';';
    // Strings are escaped one by one before joining, so the separators added here are not escaped
    // themselves.
    if constexpr (std::is_same_v<T, std::string>) out += Engine::Http::EscapeQueryComponent(values[i]);
    else out += NumberText(static_cast<T>(values[i]));
  }
  return out;
}

// A lower-case letter marks a single value and the upper-case one a list of the same type. The
// letter is the only type information sent, so it must match what the receiver expects.
template <class T>
constexpr const char* Prefix() {
  if constexpr (std::is_same_v<T, int32_t>) return "_i";
  else if constexpr (std::is_same_v<T, float>) return "_f";
  else if constexpr (std::is_same_v<T, bool>) return "_b";
  else if constexpr (std::is_same_v<T, int64_t>) return "_l";
  else if constexpr (std::is_same_v<T, double>) return "_d";
  else if constexpr (std::is_same_v<T, std::vector<int32_t>>) return "_I";
  else if constexpr (std::is_same_v<T, std::vector<float>>) return "_F";
  else if constexpr (std::is_same_v<T, std::vector<bool>>) return "_B";
  else if constexpr (std::is_same_v<T, std::vector<int64_t>>) return "_L";
  else if constexpr (std::is_same_v<T, std::vector<double>>) return "_D";
  else if constexpr (std::is_same_v<T, std::vector<std::string>>) return "_S";
  else return "";
}

template <class T>
std::string Text(const T& value) {
  if constexpr (std::is_same_v<T, std::string>) return value;
  else if constexpr (std::is_same_v<T, std::vector<bool>>) {
    std::string out;
    // The cast gives NumberText a plain bool instead of the element proxy that vector<bool> may
    // return.
    for (size_t i = 0; i < value.size(); ++i) out += (i ? ";" : "") + NumberText(static_cast<bool>(value[i]));
    return out;
  } else if constexpr (requires { value.size(); }) return Joined(value);
  else return NumberText(value);
}

}  // namespace

// An int64_t of 5 becomes "_l5", and a list of true and false becomes "_BTrue;False".
std::string ConvertValue(const LogValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::string>) return Engine::Http::EscapeQueryComponent(v);
        else return Prefix<T>() + Text(v);
      },
      value);
}

// Keys get no type prefix: the int32_t 7 gives "7" as a key but "_i7" as a value.
std::string KeyText(const LogValue& key) {
  return std::visit([](const auto& v) { return Text(v); }, key);
}

// Takes the list two items at a time; a last key without a value is left out. A repeated key keeps
// its first position and takes its latest value, so a, 1, b, 2, a, 3 gives "a=_i3&b=_i2". The
// entries point into `keyValues`, which must not change during the call.
std::optional<std::string> BuildParams(const KeyValues& keyValues) {
  std::vector<std::pair<std::string, const LogValue*>> entries;
  for (size_t i = 0; i + 1 < keyValues.size(); i += 2) {
    std::string key = KeyText(keyValues[i]);
    auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.first == key; });
    if (it != entries.end()) it->second = &keyValues[i + 1];
    else entries.emplace_back(std::move(key), &keyValues[i + 1]);
  }
  // No result, as opposed to an empty string, tells BuildUrl to leave out the "?".
  if (entries.empty()) return std::nullopt;
  std::string query;
  for (const auto& [key, value] : entries) {
    if (!query.empty()) query += '&';
    query += key;
    query += '=';
    query += ConvertValue(*value);
  }
  return query;
}

std::string BuildUrl(std::string_view baseUrl, std::string_view path, const KeyValues& keyValues) {
  // The slash is added regardless of what the parts contain, so the base should not end with one
  // nor the path begin with one.
  std::string url = std::string(baseUrl) + "/" + std::string(path);
  if (auto query = BuildParams(keyValues)) url += "?" + *query;
  return url;
}

}  // namespace Vantor
