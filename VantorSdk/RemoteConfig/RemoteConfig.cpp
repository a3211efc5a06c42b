/*
 * Turns remote key and text pairs into typed settings and answers questions about advert pacing.
 * PublicFields is the single list of keys, used both to fill a configuration in FromValues and to
 * write one in ToJson. Two of the fields are themselves encoded texts, so DecodeData must run
 * after they change; the pacing getters and IsBlockAds read its results, not the texts.
 */
#include "VantorSdk/RemoteConfig/RemoteConfig.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "VantorSdk/Facade/VantorSdk.h"
#include "VantorSdk/Utils/AppUtils.h"

namespace Vantor {

namespace {

// The start time and the gap used when the pacing or its lists are missing, or when no stage has
// been reached.
constexpr float kDefaultSeconds = 60.0f;

// Strips both ends and keeps inner spaces: " a b " gives "a b". A text of nothing but spaces gives
// an empty view.
std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Remote values arrive as text; each field takes only a text that means a value of its type.
bool Convert(std::string_view text, std::string& field) {
  field = std::string(text);
  return true;
}

// The whole trimmed text must be a number in range: "12.5", an empty text and "3000000000" are
// refused, and the field then keeps its value.
bool Convert(std::string_view text, int32_t& field) {
  text = Trim(text);
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return false;
  field = value;
  return true;
}

bool Convert(std::string_view text, float& field) {
  text = Trim(text);
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also reads "inf" and "nan"; isfinite keeps them out of the thresholds.
  if (ec != std::errc() || end != text.data() + text.size() || text.empty() || !std::isfinite(value)) return false;
  field = value;
  return true;
}

bool Convert(std::string_view text, bool& field) {
  text = Trim(text);
  // Lowers the incoming text only, so the words compared with must be lower case. "1" and "yes"
  // are refused.
  auto equalsIgnoringCase = [text](std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
      if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
  };
  if (equalsIgnoringCase("true")) field = true;
  else if (equalsIgnoringCase("false")) field = false;
  else return false;
  return true;
}

}  // namespace

RemoteConfig& RemoteConfig::CONFIG() {
  static RemoteConfig config;
  return config;
}

// Self is deduced as const or not, so one list serves both writing and reading. A new public field
// must be added here, or it is neither filled from remote values nor written out.
template <class Self, class Visitor>
void RemoteConfig::PublicFields(Self& self, Visitor&& visit) {
  visit("appVersion", self.appVersion);
  visit("adsConfigStr", self.adsConfigStr);
  visit("blockAdsStr", self.blockAdsStr);
  visit("adsCheatInter", self.adsCheatInter);
  visit("levelReviveAdsStart", self.levelReviveAdsStart);
  visit("levelReviveFreeCount", self.levelReviveFreeCount);
  visit("levelShowInterWhenDieStart", self.levelShowInterWhenDieStart);
  visit("levelShowDoubleCoinStart", self.levelShowDoubleCoinStart);
  visit("levelFinishShowInterChance", self.levelFinishShowInterChance);
  visit("ratingTimeStart", self.ratingTimeStart);
  visit("ratingTimeBetween", self.ratingTimeBetween);
}

// An empty text leaves the matching result as it was. The JSON text null leaves adsConfig without
// a value, and the getters then return their fallbacks.
void RemoteConfig::DecodeData() {
  if (!adsConfigStr.empty()) {
    try {
      adsConfig = AdsConfig::FromJson(adsConfigStr);
    } catch (const std::exception& e) {
      Engine::Debug::LogError(std::string("RemoteConfig: adsConfigStr is not valid advert pacing (") + e.what() +
                              "); the default pacing is used");
      adsConfig = AdsConfig();
    }
  }
  if (!blockAdsStr.empty()) {
    // Built aside and moved in whole, replacing the earlier set. "a, b" gives "a" and "b"; two
    // commas in a row also add an empty name.
    std::set<std::string, std::less<>> pieces;
    std::string_view rest = blockAdsStr;
    for (;;) {
      const size_t comma = rest.find(',');
      pieces.emplace(Trim(rest.substr(0, comma)));
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    setBlockAds = std::move(pieces);
  }
}

// The set's transparent comparison lets it search by string_view without building a string.
bool RemoteConfig::IsBlockAds(std::string_view placement) const { return setBlockAds.contains(placement); }

bool RemoteConfig::IsShowAppOpenFirst() const { return adsConfig && adsConfig->showAppOpenFirst; }

float RemoteConfig::GetTimeStartToShowBanner() const { return adsConfig ? adsConfig->timeStartToShowBanner : 0.0f; }

float RemoteConfig::GetTimeStartToShowMREC() const { return adsConfig ? adsConfig->timeStartToShowMREC : 0.0f; }

float RemoteConfig::GetTimeStartToShowAppOpen() const { return adsConfig ? adsConfig->timeStartToShowAppOpen : 0.0f; }

float RemoteConfig::GetTimeStartToShowInterstitial() const {
  if (!adsConfig || adsConfig->listTimeStartToShowInterstitial.empty()) return kDefaultSeconds;
  return adsConfig->listTimeStartToShowInterstitial.front();
}

float RemoteConfig::GetTimeBetweenShowInterstitial() const {
  // The difference is taken before the cast, because a float holds a short span more exactly than
  // a large clock value.
  return TimeBetweenShowInterstitialAt(static_cast<float>(AppUtils::CurrentTimeSeconds() - VantorSdk::timeFirstOpen));
}

// Searches from the last stage back, which expects the thresholds in ascending order. With starts
// 60 and 300 and gaps 40 and 22, 400 seconds gives 22 and 100 seconds gives 40. The comparison is
// strict, so exactly 60 has passed no stage yet and gives the default of 60.
float RemoteConfig::TimeBetweenShowInterstitialAt(float secondsSinceFirstOpen) const {
  if (!adsConfig) return kDefaultSeconds;
  const auto& starts = adsConfig->listTimeStartToShowInterstitial;
  const auto& gaps = adsConfig->listTimeBetweenShowInterstitial;
  // The check on gaps also protects the loop below: size() - 1 would wrap around on an empty list,
  // and back() needs an element.
  if (starts.empty() || gaps.empty()) return kDefaultSeconds;
  // The latest stage the player has passed; a stage past the last gap uses the last gap.
  for (size_t j = starts.size(); j-- > 0;) {
    if (starts[j] < secondsSinceFirstOpen) return j < gaps.size() - 1 ? gaps[j] : gaps.back();
  }
  return kDefaultSeconds;
}

std::optional<RemoteConfig> RemoteConfig::FromValues(const std::map<std::string, std::string>& values,
                                                     std::string& error) {
  RemoteConfig config;
  bool ok = true;
  PublicFields(config, [&](const char* key, auto& field) {
    auto it = values.find(key);
    // After the first failure the remaining fields are skipped, so the error names the first bad
    // one in list order.
    if (!ok || it == values.end()) return;
    if (!Convert(it->second, field)) {
      ok = false;
      error = std::string("the value of ") + key + " (\"" + it->second + "\") is not of its type";
    }
  });
  if (!ok) return std::nullopt;
  // The two encoded texts are still undecoded here; the caller has to run DecodeData on the
  // result.
  return config;
}

std::string RemoteConfig::ToJson() const {
  nlohmann::json json = nlohmann::json::object();
  PublicFields(*this, [&](const char* key, const auto& field) { json[key] = field; });
  // Replacement keeps a text that is not UTF-8 from making the log line throw.
  return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Vantor
