#pragma once
// The SDK's settings, a catalogue asset ("Vantor.VantorConfig" in the
// "VantorSdk" asset folder), loaded on the first read of CONFIG(). A run may
// override any field with a JSON object of the same fields (--sdk-config).
// The service addresses are empty in a fresh asset: a client without an
// address works offline on its built-in default.
#include <filesystem>
#include <string>

#include "Engine/Assets/ScriptableObject.h"

namespace Vantor {

class VantorConfig : public Engine::ScriptableObject {
 public:
  static constexpr const char* kAssetName = "Vantor.VantorConfig";

  // The loaded settings with the run's overrides; null when the asset is
  // missing or broken (the log says why, once).
  static VantorConfig* CONFIG();
  // Reads the run's overrides from `file` (checked now, applied when CONFIG()
  // loads). False with the reason in `error` when the file cannot be used.
  static bool LoadOverrides(const std::filesystem::path& file, std::string& error);
  // Forgets the loaded settings and the overrides (tests, a new asset folder).
  static void Reset();

  void Fields(Engine::FieldVisitor& v) override;

  std::string appToken = "qewt";  // event-log application token
  bool freeAds = false;           // every advert request succeeds at once, showing nothing
  std::string admobBanner, admobInterstitial, admobRewarded, admobAppOpen;  // empty: format off
  // Settings of other builds and advert networks; this game does not read them.
  std::string admobBannerIos, admobInterstitialIos, admobRewardedIos, admobAppOpenIos;
  std::string maxSdkKey, maxBanner, maxInterstitial, maxRewarded, maxMREC, maxAppOpen, maxBannerIos,
      maxInterstitialIos, maxRewardedIos, maxMRECIos, maxAppOpenIos, maxBannerBottom, maxBannerBottomIos, ironKey,
      ironRewarded;
  std::string adjustAppToken;  // attribution
  std::string adjustEventShowInterstitial, adjustEventShowRewarded, adjustEventCompleteRewarded;

  // Service addresses (https URLs) and the CA bundle their certificates are
  // checked against (empty: the system's store).
  std::string eventLogUrl;      // the event log's base URL, ending in /log/v1
  std::string remoteConfigUrl;  // answers one JSON object of text values
  std::string analyticsUrl;     // takes batched analytics events by POST
  std::string attributionUrl;   // takes one GET per attribution event
  std::string advertServerUrl;  // serves advert creatives
  std::string leaderboardUrl;   // the leaderboard socket (wss)
  std::string caBundle;
  // The testers' debug panel entry code, only as its salted hash
  // ("pbkdf2-sha256$ITERATIONS$SALT$HASH", hex); empty: the panel stays shut.
  std::string debugPanelCode;
};

}  // namespace Vantor
