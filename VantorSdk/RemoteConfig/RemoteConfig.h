#pragma once
// The remotely tuned thresholds and advert pacing. CONFIG starts with the
// built-in defaults; a successful remote fetch replaces the whole object, so
// readers fetch CONFIG() afresh each time and never keep a reference.
// The public fields are also the remote keys.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "VantorSdk/RemoteConfig/AdsConfig.h"

namespace Vantor {

class RemoteConfig {
 public:
  static RemoteConfig& CONFIG();

  int32_t appVersion = 0;
  std::string adsConfigStr;               // JSON of AdsConfig; empty: none given
  std::string blockAdsStr = "test1,test2";  // comma-separated placement names
  bool adsCheatInter = true;
  int32_t levelReviveAdsStart = 5;
  int32_t levelReviveFreeCount = 1;
  int32_t levelShowInterWhenDieStart = 5;
  int32_t levelShowDoubleCoinStart = 3;
  int32_t levelFinishShowInterChance = 100;  // percent
  float ratingTimeStart = 1800.0f;           // seconds
  float ratingTimeBetween = 172800.0f;       // seconds

  // Turns adsConfigStr and blockAdsStr into the pacing and the block set; a
  // broken text is logged and gives the default pacing or an empty set. Until
  // it first runs (after a remote fetch) the block set is empty.
  void DecodeData();

  bool IsBlockAds(std::string_view placement) const;  // exact, case-sensitive
  bool IsShowAppOpenFirst() const;
  float GetTimeStartToShowBanner() const;
  float GetTimeStartToShowMREC() const;
  float GetTimeStartToShowAppOpen() const;
  float GetTimeStartToShowInterstitial() const;
  // The least gap between two full-screen adverts at the player's current
  // stage (seconds since the first launch, VantorSdk::timeFirstOpen).
  float GetTimeBetweenShowInterstitial() const;
  // The same gap for a player `secondsSinceFirstOpen` after the first launch.
  float TimeBetweenShowInterstitialAt(float secondsSinceFirstOpen) const;

  // A configuration made of the defaults and then every key that names a
  // public field, converted from its text (keys naming no field are ignored).
  // A value that does not convert gives nothing, with the reason in `error`.
  static std::optional<RemoteConfig> FromValues(const std::map<std::string, std::string>& values, std::string& error);
  // The public fields as one indented JSON object.
  std::string ToJson() const;

 private:
  // Calls visit(key, field) for every public field, in declaration order.
  template <class Self, class Visitor>
  static void PublicFields(Self& self, Visitor&& visit);

  std::optional<AdsConfig> adsConfig = AdsConfig();
  std::set<std::string, std::less<>> setBlockAds;
};

}  // namespace Vantor
