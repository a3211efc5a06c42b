/*
 * Turns advert shows, completions and revenue into attribution records. The tracking calls reduce
 * each one to key and value pairs, and Track alone decides where they go: a web request when the
 * config has an address, otherwise one JSON line appended to a local file. Init must succeed
 * first, because the shared `s_started` flag gates Track, and an event that comes earlier is
 * dropped, not queued.
 */
#include "VantorSdk/Adjust/AdjustManager.h"

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Net/Http.h"
#include "Engine/Platform/DataFolder.h"
#include "VantorSdk/Config/VantorConfig.h"
#include "VantorSdk/Utils/AppUtils.h"

namespace Vantor {

namespace {

constexpr size_t kMaxAnswerBytes = 16 * 1024;

}  // namespace

void AdjustManager::Init() {
  Engine::Debug::Log("AdjustManager Init");
  const VantorConfig* config = VantorConfig::CONFIG();
  if (!config) return;
  // Throwing before the flag is set leaves tracking off when one of the four tokens is empty.
  if (config->adjustAppToken.empty() || config->adjustEventShowInterstitial.empty() ||
      config->adjustEventShowRewarded.empty() || config->adjustEventCompleteRewarded.empty())
    throw std::runtime_error("You mush config Adjust in VantorConfig class");
  s_started = true;  // production environment, quietest log level: nothing to set on the desktop
}

void AdjustManager::ShowInterstitial() {
  if (const VantorConfig* c = VantorConfig::CONFIG()) TrackEvent(c->adjustEventShowInterstitial);
}

void AdjustManager::ShowRewarded() {
  if (const VantorConfig* c = VantorConfig::CONFIG()) TrackEvent(c->adjustEventShowRewarded);
}

void AdjustManager::CompleteRewarded() {
  if (const VantorConfig* c = VantorConfig::CONFIG()) TrackEvent(c->adjustEventCompleteRewarded);
}

void AdjustManager::TrackEvent(const std::string& eventToken) { Track({{"event_token", eventToken}}); }

void AdjustManager::TrackAdRevenue(const std::string& source, float revenue, const std::string& currency) {
  char amount[32];
  // Six decimals keep millionths of a unit: 0.0123 is sent as "0.012300".
  std::snprintf(amount, sizeof amount, "%.6f", static_cast<double>(revenue));
  Track({{"ad_revenue_source", source}, {"revenue", amount}, {"currency", currency}});
}

void AdjustManager::Track(const std::vector<std::pair<std::string, std::string>>& fields) {
  const VantorConfig* config = VantorConfig::CONFIG();
  if (!s_started || !config) return;
  if (!config->attributionUrl.empty()) {
    std::string url = config->attributionUrl + "?app_token=" + Engine::Http::EscapeQueryComponent(config->adjustAppToken);
    // Only the values are escaped, as the keys are literals from the callers above; a new key must
    // need no escaping.
    for (const auto& [key, value] : fields) url += "&" + key + "=" + Engine::Http::EscapeQueryComponent(value);
    Engine::Http::Send({.url = url, .maxResponseBytes = kMaxAnswerBytes}, [](const Engine::HttpResponse& r) {
      if (!r.ok()) Engine::Debug::LogWarning("AdjustManager: an event was not delivered: " + r.error);
    });
    return;
  }
  nlohmann::json line = {{"time", AppUtils::CurrentTimeMiliseconds()}, {"app_token", config->adjustAppToken}};
  for (const auto& [key, value] : fields) line[key] = value;
  std::ofstream out(Engine::DataFolder::Path() / LocalFileName(), std::ios::app | std::ios::binary);
  // The -1 keeps each record on one line. Invalid UTF-8 is replaced, where the default handler
  // would throw.
  out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
  // A failed open shows up here too, since the write then fails.
  if (!out) Engine::Debug::LogWarning("AdjustManager: could not write " + LocalFileName());
}

}  // namespace Vantor
