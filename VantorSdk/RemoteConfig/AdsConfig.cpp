/*
 * Parses advert pacing from JSON into an AdsConfig that starts with its defaults. FromJson checks
 * the outer shape, then passes each field to Read, which picks its conversion from the field's
 * type at compile time. Errors travel as exceptions to the caller, so a partly read configuration
 * is never returned.
 */
#include "VantorSdk/RemoteConfig/AdsConfig.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Vantor {

namespace {

template <class T>
void Read(const nlohmann::json& json, const char* key, T& field) {
  // A missing key leaves the default in place. Null is accepted for lists alone; for a number or a
  // flag it counts as a wrong type and throws.
  auto it = json.find(key);
  if (it == json.end()) return;
  if constexpr (std::is_same_v<T, std::vector<float>>) {
    if (it->is_null()) {
      field.clear();
      return;
    }
    if (!it->is_array()) throw std::runtime_error(std::string(key) + " is not a list");
    // Collected aside first, so a bad element throws before the field is touched.
    std::vector<float> values;
    for (const auto& element : *it) {
      if (!element.is_number()) throw std::runtime_error(std::string(key) + " holds a value that is not a number");
      values.push_back(element.get<float>());
    }
    field = std::move(values);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!it->is_boolean()) throw std::runtime_error(std::string(key) + " is not true or false");
    field = it->get<bool>();
  } else {
    // Whole numbers pass as well: 40 is read as 40.0.
    if (!it->is_number()) throw std::runtime_error(std::string(key) + " is not a number");
    field = it->get<float>();
  }
}

}  // namespace

std::optional<AdsConfig> AdsConfig::FromJson(std::string_view text) {
  // parse throws on malformed text; its exception derives from std::exception, as do the ones
  // thrown below.
  const nlohmann::json json = nlohmann::json::parse(text);
  if (json.is_null()) return std::nullopt;
  if (!json.is_object()) throw std::runtime_error("advert pacing is not a JSON object");
  AdsConfig config;
  Read(json, "timeStartToShowBanner", config.timeStartToShowBanner);
  Read(json, "timeStartToShowMREC", config.timeStartToShowMREC);
  Read(json, "timeStartToShowAppOpen", config.timeStartToShowAppOpen);
  Read(json, "levelStartToShowBanner", config.levelStartToShowBanner);
  Read(json, "levelStartToShowAppOpen", config.levelStartToShowAppOpen);
  Read(json, "showAppOpenFirst", config.showAppOpenFirst);
  Read(json, "levelStartToShowInterstitial", config.levelStartToShowInterstitial);
  Read(json, "listTimeBetweenShowInterstitial", config.listTimeBetweenShowInterstitial);
  Read(json, "listTimeStartToShowInterstitial", config.listTimeStartToShowInterstitial);
  return config;
}

}  // namespace Vantor
