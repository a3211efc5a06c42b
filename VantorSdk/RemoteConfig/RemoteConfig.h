#pragma once
// The remotely tuned thresholds. Seam: until the remote fetch joins the build,
// CONFIG holds the built-in defaults. Readers fetch CONFIG() afresh each time,
// because a fetch replaces the whole object.
namespace Vantor {

class RemoteConfig {
 public:
  static RemoteConfig& CONFIG();

  bool adsCheatInter = true;
  int levelReviveAdsStart = 5;
  int levelReviveFreeCount = 1;
  int levelShowInterWhenDieStart = 5;
  int levelShowDoubleCoinStart = 3;
  int levelFinishShowInterChance = 100;  // percent
  float ratingTimeStart = 1800.0f;       // seconds
  float ratingTimeBetween = 172800.0f;   // seconds
};

}  // namespace Vantor
