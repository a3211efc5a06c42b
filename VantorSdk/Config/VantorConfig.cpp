/*
 * Keeps one process-wide record of the loaded settings asset, the run's overrides and whether a
 * load failure was logged. LoadOverrides only validates and stores the JSON; CONFIG() writes it
 * over the asset on its next load and then returns the cached pointer. Overrides should therefore
 * be read before the first service asks for its settings.
 */
#include "VantorSdk/Config/VantorConfig.h"

#include <optional>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Debug.h"

namespace Vantor {

namespace {

struct ConfigState {
  Engine::Ref<VantorConfig> loaded;
  bool reported = false;  // a missing or broken asset is logged once
  std::optional<Engine::Json> overrides;
};

ConfigState& S() {
  static ConfigState state;
  return state;
}

}  // namespace

// The quoted names are the JSON keys, and LoadOverrides refuses a key that this list does not
// visit. A new setting needs a line here before a settings file can carry it.
void VantorConfig::Fields(Engine::FieldVisitor& v) {
  v("appToken", appToken);
  v("freeAds", freeAds);
  v("admobBanner", admobBanner);
  v("admobInterstitial", admobInterstitial);
  v("admobRewarded", admobRewarded);
  v("admobAppOpen", admobAppOpen);
  v("admobBannerIos", admobBannerIos);
  v("admobInterstitialIos", admobInterstitialIos);
  v("admobRewardedIos", admobRewardedIos);
  v("admobAppOpenIos", admobAppOpenIos);
  v("maxSdkKey", maxSdkKey);
  v("maxBanner", maxBanner);
  v("maxInterstitial", maxInterstitial);
  v("maxRewarded", maxRewarded);
  v("maxMREC", maxMREC);
  v("maxAppOpen", maxAppOpen);
  v("maxBannerIos", maxBannerIos);
  v("maxInterstitialIos", maxInterstitialIos);
  v("maxRewardedIos", maxRewardedIos);
  v("maxMRECIos", maxMRECIos);
  v("maxAppOpenIos", maxAppOpenIos);
  v("maxBannerBottom", maxBannerBottom);
  v("maxBannerBottomIos", maxBannerBottomIos);
  v("ironKey", ironKey);
  v("ironRewarded", ironRewarded);
  v("adjustAppToken", adjustAppToken);
  v("adjustEventShowInterstitial", adjustEventShowInterstitial);
  v("adjustEventShowRewarded", adjustEventShowRewarded);
  v("adjustEventCompleteRewarded", adjustEventCompleteRewarded);
  v("eventLogUrl", eventLogUrl);
  v("remoteConfigUrl", remoteConfigUrl);
  v("analyticsUrl", analyticsUrl);
  v("attributionUrl", attributionUrl);
  v("advertServerUrl", advertServerUrl);
  v("leaderboardUrl", leaderboardUrl);
  v("caBundle", caBundle);
  v("debugPanelCode", debugPanelCode);
}

VantorConfig* VantorConfig::CONFIG() {
  ConfigState& s = S();
  if (s.loaded) return s.loaded.get();
  std::string error;
  Engine::Asset* asset = Engine::AssetDatabase::Find(kAssetName, error);
  // A null asset also casts to null, so a missing asset and one of the wrong type share the branch
  // below; an empty error text tells them apart.
  auto* config = dynamic_cast<VantorConfig*>(asset);
  if (!config) {
    if (!s.reported) Engine::Debug::LogError("VantorConfig: " + (error.empty() ? "the asset is of the wrong kind" : error));
    s.reported = true;
    return nullptr;
  }
  if (s.overrides) {
    // Checked when read; applied to the loaded asset once.
    Engine::FieldVisitor v = Engine::FieldVisitor::Reading(*s.overrides);
    config->Fields(v);
  }
  s.loaded = config;
  return config;
}

bool VantorConfig::LoadOverrides(const std::filesystem::path& file, std::string& error) {
  try {
    Engine::Json json = Engine::ReadJsonFile(file);
    if (!json.is_object()) throw Engine::LoadError(file.string() + ": the SDK settings must be one JSON object");
    // A trial read against a fresh object finds wrong types and unknown names now, not mid-run.
    VantorConfig trial;
    Engine::FieldVisitor v = Engine::FieldVisitor::Reading(json);
    try {
      trial.Fields(v);
      v.RejectUnknown({});
    } catch (const Engine::LoadError& e) {
      // The field error alone does not say which file it came from, so the path is put in front.
      throw Engine::LoadError(file.string() + ": " + e.what());
    }
    // A relative CA bundle is found beside the settings file, wherever the game is started from.
    if (auto it = json.find("caBundle"); it != json.end() && it->is_string() && !it->get<std::string>().empty()) {
      const std::filesystem::path bundle = it->get<std::string>();
      // With settings in /opt/game/sdk.json, "certs/ca.pem" becomes /opt/game/certs/ca.pem.
      if (bundle.is_relative()) *it = (std::filesystem::absolute(file).parent_path() / bundle).string();
    }
    // Reached only after every check has passed, so a refused file leaves the earlier overrides
    // and loaded settings as they were. Clearing the loaded pointer makes the next CONFIG() apply
    // the new values.
    S().overrides = std::move(json);
    S().loaded = {};
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

// Also clears the reported flag, so a later load failure is logged again.
void VantorConfig::Reset() { S() = ConfigState(); }

}  // namespace Vantor
