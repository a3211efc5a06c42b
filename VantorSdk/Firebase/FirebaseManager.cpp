/*
 * Fetches the remote configuration and delivers analytics events, with one request of each kind in
 * flight at most. Configuration text goes from the stored preference or a fetch into the activated
 * values, and LoadRemoteConfig turns those into RemoteConfig::CONFIG() and raises the loaded
 * event. Events queue in pendingEvents, move to postingEvents while a batch is being sent, and end
 * in a local file when there is no address or delivery fails. Both paths share one state record,
 * which Init must fill before events are tracked and Shutdown empties.
 */
#include "VantorSdk/Firebase/FirebaseManager.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "Engine/Core/Debug.h"
#include "Engine/Net/Http.h"
#include "Engine/Platform/DataFolder.h"
#include "Engine/Platform/Preferences.h"
#include "VantorSdk/Config/VantorConfig.h"
#include "VantorSdk/Log/VantorLog.h"
#include "VantorSdk/RemoteConfig/RemoteConfig.h"
#include "VantorSdk/Utils/AppUtils.h"

namespace Vantor {

namespace {

using Values = std::map<std::string, std::string>;
using Clock = std::chrono::steady_clock;

struct FirebaseState {
  Values activated;
  // Where the activated values came from. It can differ from inForce: fetched values that
  // RemoteConfig refuses are still activated while the older configuration stays in force.
  FirebaseManager::ConfigSource activatedSource = FirebaseManager::ConfigSource::Default;
  FirebaseManager::ConfigSource inForce = FirebaseManager::ConfigSource::Default;
  std::optional<Clock::time_point> lastFetch;
  Engine::HttpHandle fetch;
  Engine::HttpHandle post;
  // Events waiting for the next batch; those in postingEvents belong to the request in flight and
  // are kept until its result is known.
  nlohmann::json pendingEvents = nlohmann::json::array();
  nlohmann::json postingEvents = nlohmann::json::array();
  std::string clientId;
};

FirebaseState& S() {
  static FirebaseState state;
  return state;
}

// Missing settings give an empty address, so callers treat them like a service that is not
// configured.
std::string ConfigUrl(std::string VantorConfig::*field) {
  const VantorConfig* config = VantorConfig::CONFIG();
  return config ? config->*field : std::string();
}

// A JSON object of texts, or nothing.
std::optional<Values> ParseValues(std::string_view body) {
  // With exceptions turned off, malformed text gives a discarded value instead of throwing.
  const nlohmann::json json = nlohmann::json::parse(body, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  Values values;
  for (const auto& [key, value] : json.items()) {
    // One value that is not text refuses the whole object, so a partly usable configuration is
    // never activated.
    if (!value.is_string()) return std::nullopt;
    values[key] = value.get<std::string>();
  }
  return values;
}

// Writes everything on one line, which the local file's one-event-per-line format needs. Invalid
// UTF-8 is replaced, where the default handler would throw.
std::string Dump(const nlohmann::json& json) { return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

void AppendLocal(const nlohmann::json& events) {
  if (events.empty()) return;
  const std::filesystem::path file = Engine::DataFolder::Path() / FirebaseManager::AnalyticsFileName();
  std::error_code ec;
  // For a file that does not exist yet, file_size returns the largest possible value and sets ec,
  // so the second test is what prevents a rotation then.
  if (std::filesystem::file_size(file, ec) >= FirebaseManager::ANALYTICS_ROTATE_BYTES && !ec) {
    std::filesystem::path older = file;
    older.replace_extension(".1.jsonl");
    // There is one older generation: a file already under that name is replaced.
    std::filesystem::rename(file, older, ec);
  }
  std::ofstream out(file, std::ios::app | std::ios::binary);
  for (const nlohmann::json& event : events) {
    nlohmann::json line = event;
    // Each line carries the client id itself, since the file has no batch envelope to hold it.
    line["client_id"] = S().clientId;
    out << Dump(line) << '\n';
  }
  if (!out) Engine::Debug::LogWarning("FirebaseManager: could not write " + FirebaseManager::AnalyticsFileName());
}

void FlushAnalytics() {
  FirebaseState& s = S();
  // While a post is in flight new events just wait; its callback calls this function again and
  // sends them as one batch.
  if (s.post || s.pendingEvents.empty()) return;
  const std::string url = ConfigUrl(&VantorConfig::analyticsUrl);
  if (url.empty()) {
    AppendLocal(s.pendingEvents);
    s.pendingEvents = nlohmann::json::array();
    return;
  }
  s.postingEvents = std::exchange(s.pendingEvents, nlohmann::json::array());
  const nlohmann::json batch = {{"client_id", s.clientId}, {"events", s.postingEvents}};
  s.post = Engine::Http::Send(
      {.url = url, .method = "POST", .body = Dump(batch), .headers = {"Content-Type: application/json"},
       .maxResponseBytes = 16 * 1024},
      [](const Engine::HttpResponse& r) {
        FirebaseState& state = S();
        // Must be cleared before the FlushAnalytics call below, which would otherwise return at
        // once and leave the queue waiting for the next event.
        state.post = {};
        if (!r.ok()) {
          Engine::Debug::LogWarning("FirebaseManager: analytics not delivered (" + r.error + "); kept in " +
                                    FirebaseManager::AnalyticsFileName());
          // A failed batch is written to the file and not queued again, so an unreachable server
          // cannot make the queue grow with old batches.
          AppendLocal(state.postingEvents);
        }
        state.postingEvents = nlohmann::json::array();
        FlushAnalytics();
      });
}

void Track(std::string_view name, nlohmann::json params) {
  if (!FirebaseManager::firebaseInitialized) return;
  // The time is taken when the event happens, so waiting behind another request does not shift it.
  S().pendingEvents.push_back({{"name", name}, {"params", std::move(params)}, {"time", AppUtils::CurrentTimeMiliseconds()}});
  FlushAnalytics();
}

// What the platform's dependency check reports: every configured address must be usable.
std::string DependencyStatus() {
  for (auto field : {&VantorConfig::remoteConfigUrl, &VantorConfig::analyticsUrl}) {
    const std::string url = ConfigUrl(field);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // An empty address passes, as it just means the service is off.
    if (!url.empty() && url.rfind("https://", 0) != 0) return "UnavailableInvalid";
  }
  return "Available";
}

}  // namespace

void FirebaseManager::Init() {
  Engine::Debug::Log("FirebaseManager Init");
  const std::string status = DependencyStatus();
  Engine::Debug::Log("InitFirebase Success: " + status);
  if (status != "Available") {
    firebaseInitialized = false;
    Engine::Debug::LogError("Could not resolve all Firebase dependencies: " + status);
    return;
  }
  // Must be set before EventLogin, because Track drops events while it is false.
  firebaseInitialized = true;
  FirebaseState& s = S();
  s.clientId = Engine::Preferences::GetString(VantorLog::CLIENT_ID);
  if (auto stored = ParseValues(Engine::Preferences::GetString(PREF_ACTIVATED, "{}"))) {
    s.activated = std::move(*stored);
    // Also set when the "{}" fallback gave no values; LoadRemoteConfig then reports Default,
    // because it looks at whether the map is empty.
    s.activatedSource = FirebaseManager::ConfigSource::Stored;
  } else {
    Engine::Debug::LogWarning("FirebaseManager: the stored remote configuration is unreadable; it is dropped");
    s.activated.clear();
  }
  EventLogin();
  InitRemoteConfig();
}

void FirebaseManager::EventLogin() { Track("login", nlohmann::json::object()); }

void FirebaseManager::Log(std::string_view key) { Track(key, {{"success", int64_t{1}}}); }

void FirebaseManager::InitRemoteConfig() {
  Engine::Debug::Log("InitRemoteConfig");
  // The last activated values rule from the start, however long the fetch takes.
  if (!S().activated.empty() && !ConfigUrl(&VantorConfig::remoteConfigUrl).empty()) LoadRemoteConfig();
  // Without an address this call loads the configuration itself, which is why the early load above
  // is skipped in that case.
  FetchDataAsync();
}

void FirebaseManager::FetchDataAsync() {
  Engine::Debug::Log("Firebase Fetching Data...");
  FirebaseState& s = S();
  const std::string url = ConfigUrl(&VantorConfig::remoteConfigUrl);
  const auto now = Clock::now();
  const bool tooSoon = s.lastFetch && now - *s.lastFetch < std::chrono::milliseconds(MINIMUM_FETCH_INTERVAL_MS);
  if (url.empty() || tooSoon || s.fetch) {
    // With no address, or too soon after the last fetch, the values at hand are loaded now. If a
    // fetch is running, its callback will do the loading.
    if (!s.fetch) LoadRemoteConfig();
    return;
  }
  // Recorded when the request starts, so a failed fetch also counts towards the minimum interval.
  s.lastFetch = now;
  s.fetch = Engine::Http::Send(
      {.url = url, .connectTimeoutMs = fetchTimeoutMs, .totalTimeoutMs = fetchTimeoutMs,
       .maxResponseBytes = MAX_CONFIG_BYTES},
      [](const Engine::HttpResponse& r) {
        FirebaseState& state = S();
        state.fetch = {};
        if (!r.ok()) {
          Engine::Debug::LogWarning("FirebaseManager: fetch failed (" + r.error + "); the activated values stay");
        } else if (auto values = ParseValues(r.body)) {
          state.activated = std::move(*values);
          state.activatedSource = ConfigSource::Fetched;
          // Saved so that the next start can use these values before its own fetch answers.
          Engine::Preferences::SetString(PREF_ACTIVATED, Dump(nlohmann::json(state.activated)));
        } else {
          Engine::Debug::LogError(
              "FirebaseManager: the remote configuration is not a JSON object of texts; the activated values stay");
        }
        // Runs after a failed or unreadable fetch too, so listeners still hear of a load as long
        // as the activated values are valid.
        LoadRemoteConfig();
      });
}

FirebaseManager::ConfigSource FirebaseManager::RemoteConfigSource() { return S().inForce; }

const std::map<std::string, std::string>& FirebaseManager::ActivatedValues() { return S().activated; }

void FirebaseManager::LoadRemoteConfig() {
  Engine::Debug::Log("LoadRemoteConfig");
  std::string error;
  // Built apart from the configuration in force, so a refusal returns without changing it and
  // without raising the event.
  std::optional<RemoteConfig> config = RemoteConfig::FromValues(S().activated, error);
  if (!config) {
    Engine::Debug::LogError("LoadRemoteConfig: " + error + "; the configuration in force stays");
    return;
  }
  RemoteConfig::CONFIG() = std::move(*config);
  RemoteConfig::CONFIG().DecodeData();
  S().inForce = S().activated.empty() ? ConfigSource::Default : S().activatedSource;
  Engine::Debug::Log("LoadRemoteConfig Complete: " + RemoteConfig::CONFIG().ToJson());
  eventRemoteConfigLoaded.Invoke();
}

std::string FirebaseManager::GetStringValueConfig(std::string_view key, std::string_view def) {
  const Values& values = S().activated;
  // An empty text counts as missing and falls through to the built-in default, then to the
  // caller's.
  if (auto it = values.find(std::string(key)); it != values.end() && !it->second.empty()) return it->second;
  if (auto it = defaultConfig.find(std::string(key)); it != defaultConfig.end() && !it->second.empty()) return it->second;
  return std::string(def);
}

int32_t FirebaseManager::GetIntValueConfig(std::string_view key, int32_t def) {
  const std::string text = GetStringValueConfig(key, "");
  int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12" gives 12, while "12a", " 12" and "+12" give the default,
  // as does a number beyond 64 bits.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return def;
  // For example, 4294967297 becomes 1.
  return static_cast<int32_t>(value);  // cut to 32 bits, as the platform's read does
}

bool FirebaseManager::GetBoolValueConfig(std::string_view key, bool def) {
  std::string text = GetStringValueConfig(key, "");
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
    if (text == yes) return true;
  for (const char* no : {"0", "false", "f", "no", "n", "off"})
    if (text == no) return false;
  return def;
}

float FirebaseManager::GetFloatValueConfig(std::string_view key, float def) {
  const std::string text = GetStringValueConfig(key, "");
  double value = 0.0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts "inf" and "nan", so the finite test is needed to turn those into the
  // default.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return def;
  return static_cast<float>(value);
}

void FirebaseManager::Shutdown() {
  FirebaseState& s = S();
  Engine::Http::Cancel(s.fetch);
  Engine::Http::Cancel(s.post);
  // Both lists are saved before the state is reset, which would discard them along with the client
  // id that AppendLocal writes. The batch in flight goes first because its events are older.
  AppendLocal(s.postingEvents);
  AppendLocal(s.pendingEvents);
  s = FirebaseState();
  firebaseInitialized = false;
}

}  // namespace Vantor
