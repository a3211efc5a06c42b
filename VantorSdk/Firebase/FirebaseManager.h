#pragma once
// Remote configuration and analytics on the desktop transport.
//
// Remote configuration: one HTTPS GET of `remoteConfigUrl` answering a JSON
// object of text values keyed by RemoteConfig's field names. Fetched values
// are activated at once and kept in the preferences; the last activated ones
// are applied at the next start before any fetch. Every load replaces
// RemoteConfig::CONFIG() with the defaults plus the activated values, unless
// a value does not convert (then CONFIG keeps its object). Without an address,
// or when a fetch fails, the last activated values (or none) are applied.
//
// Analytics: events {name, params} batched into one HTTPS POST of
// {client_id, events} to `analyticsUrl`; without an address, or when a post
// fails, they are appended to "analytics.jsonl" in the data folder (rotated
// at 1 MiB). Nothing here waits for the network.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "Engine/Core/Event.h"

namespace Vantor {

class FirebaseManager {
 public:
  FirebaseManager() = delete;

  static constexpr std::string_view PREF_ACTIVATED = "VantorSdk.RemoteConfig.activated";
  static constexpr int MINIMUM_FETCH_INTERVAL_MS = 1000;
  // How long a fetch may take, connecting included.
  static inline int fetchTimeoutMs = 10000;
  static constexpr size_t MAX_CONFIG_BYTES = 256 * 1024;
  static constexpr size_t ANALYTICS_ROTATE_BYTES = 1 << 20;

  static inline bool firebaseInitialized = false;
  // Values of last resort for GetStringValueConfig (nothing fills it).
  static inline std::map<std::string, std::string> defaultConfig;
  // After every successful load into RemoteConfig::CONFIG().
  static inline Engine::Event<> eventRemoteConfigLoaded;

  // Checks that the configured transport can be used, then logs in and
  // starts the remote configuration.
  static void Init();
  static void EventLogin();
  // The analytics event `key` with "success" = 1; nothing before Init().
  static void Log(std::string_view key);
  static void InitRemoteConfig();
  static void FetchDataAsync();
  static void LoadRemoteConfig();

  // The activated values, read directly; `def` when a value is missing,
  // empty or (for the typed reads) does not convert.
  static std::string GetStringValueConfig(std::string_view key, std::string_view def);
  static int32_t GetIntValueConfig(std::string_view key, int32_t def);
  static bool GetBoolValueConfig(std::string_view key, bool def);
  static float GetFloatValueConfig(std::string_view key, float def);

  // Where the configuration in force came from: the code's defaults, the
  // values activated at an earlier launch, or a fetch of this one.
  enum class ConfigSource { Default, Stored, Fetched };
  static ConfigSource RemoteConfigSource();
  // The activated values (remote keys to texts) the configuration in force was made from.
  static const std::map<std::string, std::string>& ActivatedValues();

  // Stops requests in flight, writes queued analytics locally and forgets
  // the process state (SDK shutdown, tests).
  static void Shutdown();
  static std::string AnalyticsFileName() { return "analytics.jsonl"; }
};

}  // namespace Vantor
