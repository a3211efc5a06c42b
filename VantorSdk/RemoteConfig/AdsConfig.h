#pragma once
// Advert pacing, carried as JSON text in RemoteConfig::adsConfigStr (the JSON
// keys are the field names). Times are seconds.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor {

struct AdsConfig {
  float timeStartToShowBanner = 0.0f;  // after the first launch
  float timeStartToShowMREC = 0.0f;
  float timeStartToShowAppOpen = 0.0f;
  float levelStartToShowBanner = 0.0f;
  float levelStartToShowAppOpen = 0.0f;
  bool showAppOpenFirst = false;  // an app-open advert at the first chance after start
  float levelStartToShowInterstitial = 0.0f;
  // Per stage: the least gap between full-screen adverts, and the stages'
  // thresholds in seconds since the first launch. A list given as null is empty.
  std::vector<float> listTimeBetweenShowInterstitial{40.0f, 22.0f};
  std::vector<float> listTimeStartToShowInterstitial{60.0f, 300.0f};

  // Fields absent from the text keep their defaults; the JSON null gives no
  // configuration at all. Malformed text or a value of the wrong type throws
  // std::exception with the reason.
  static std::optional<AdsConfig> FromJson(std::string_view text);
};

}  // namespace Vantor
