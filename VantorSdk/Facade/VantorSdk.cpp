/*
 * Starts the SDK's services once and turns the game's calls into reports and leaderboard requests.
 * RuntimeInit restores the first-open time and play count, then brings the services up;
 * isInitialized becomes true only if none of them throws, and the reports and leaderboard calls
 * depend on it. Play and advert reports pass a throttle with a separate clock for each family,
 * then go to VantorLog with the play count added. Leaderboard calls register a listener on
 * ServerLogger before sending the request.
 */
#include "VantorSdk/Facade/VantorSdk.h"

#include <charconv>
#include <string>

#include <exception>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Net/Http.h"
#include "VantorSdk/Adjust/AdjustManager.h"
#include "VantorSdk/Config/VantorConfig.h"
#include "VantorSdk/Firebase/FirebaseManager.h"
#include "VantorSdk/Ads/VantorAdsSdk.h"
#include "VantorSdk/Leaderboard/ServerLogger.h"
#include "VantorSdk/Log/VantorLog.h"
#include "VantorSdk/Utils/AppUtils.h"

namespace Vantor {

std::string_view ToString(GameLoggerLevelPlayState state) {
  switch (state) {
    case GameLoggerLevelPlayState::PLAY: return "PLAY";
    case GameLoggerLevelPlayState::WIN: return "WIN";
    case GameLoggerLevelPlayState::LOSE: return "LOSE";
  }
  // Reached only by a value cast from outside the enumerators.
  return "";
}

std::string_view ToString(GameLoggerAdsType type) {
  switch (type) {
    case GameLoggerAdsType::INTERSTITIAL: return "INTERSTITIAL";
    case GameLoggerAdsType::REWARDED: return "REWARDED";
    case GameLoggerAdsType::REWARDED_INTER: return "REWARDED_INTER";
    case GameLoggerAdsType::OPEN_ADS: return "OPEN_ADS";
  }
  return "";
}

std::string_view ToString(GameLoggerAdsState state) {
  switch (state) {
    case GameLoggerAdsState::SHOW: return "SHOW";
    case GameLoggerAdsState::COMPLETE: return "COMPLETE";
    case GameLoggerAdsState::FAIL: return "FAIL";
  }
  return "";
}

void VantorSdk::RuntimeInit() {
  if (s_started) return;
  // Set before the work, so a start that fails is not tried again until Shutdown clears it.
  s_started = true;
  Engine::Debug::Log("Vantor SDK RuntimeInit");

  const std::string stored = Engine::Preferences::GetString(PREF_TIME_FIRST_OPEN, "0");
  int64_t firstOpen = 0;
  // Text that does not start with a number leaves firstOpen at 0, just like a missing entry, and
  // the current time is then stored as the first launch. For example, a clock of 1700000000123 ms
  // is saved as "1700000000".
  std::from_chars(stored.data(), stored.data() + stored.size(), firstOpen);
  if (firstOpen == 0) {
    firstOpen = AppUtils::CurrentTimeMiliseconds() / 1000;
    Engine::Preferences::SetString(PREF_TIME_FIRST_OPEN, std::to_string(firstOpen));
  }
  timeFirstOpen = firstOpen;
  countPlay = Engine::Preferences::GetInt(PREF_COUNT_PLAY, 0);

  // Set before the services start, so their first requests already use this bundle.
  if (const VantorConfig* config = VantorConfig::CONFIG(); config && !config->caBundle.empty())
    Engine::Http::SetCaBundle(config->caBundle);
  try {
    VantorLog::Init();
    AdjustManager::Init();
    FirebaseManager::Init();
    VantorAdsSdk::InitAds();
    if (const VantorConfig* config = VantorConfig::CONFIG(); config && !config->leaderboardUrl.empty())
      ServerLogger::Init(config->leaderboardUrl);
  } catch (const std::exception& e) {
    // The later services stay off and every report is ignored, so a broken
    // configuration shows at once rather than as missing data later.
    Engine::Debug::LogError(e.what());
    return;
  }
  // Set last, so anything reported while the services are still starting is dropped.
  isInitialized = true;
}

// Clears only memory: the first-open time and play count stay in the preferences, and the next
// RuntimeInit reads them back.
void VantorSdk::Shutdown() {
  if (VantorLog* log = VantorLog::Instance()) Engine::Object::DestroyImmediate(log->gameObject());
  if (ServerLogger* logger = ServerLogger::Instance()) Engine::Object::DestroyImmediate(logger->gameObject());
  AdjustManager::Reset();
  FirebaseManager::Shutdown();
  VantorAdsSdk::Shutdown();
  timeFirstOpen = 0;
  isInitialized = false;
  abTestId = -1;
  countPlay = 0;
  lastTimeLogAds.reset();
  lastTimeLogPlay.reset();
  s_started = false;
}

// Tests and records in one step, so call it only for a report that will be sent if it passes. A
// dropped report does not move lastTime: after one accepted at 10.0 s, one at 12.0 s is dropped
// and one at 13.0 s passes, because the gap is measured from 10.0.
bool VantorSdk::Throttled(std::optional<double>& lastTime) {
  const double now = Engine::Time::unscaledTimeAsDouble();
  if (lastTime && now - *lastTime < LOG_THROTTLE_SECONDS) return true;
  lastTime = now;
  return false;
}

void VantorSdk::LogPlay(GameLoggerLevelPlayState state, const KeyValues& keyValues) {
  // Counted and saved ahead of the checks below, and before the report is built. With 7 stored,
  // this play is saved and reported as 8.
  if (state == GameLoggerLevelPlayState::PLAY) {
    ++countPlay;
    Engine::Preferences::SetInt(PREF_COUNT_PLAY, countPlay);
  }
  // The initialised test comes first, so a report ignored for that reason does not start the
  // throttle interval.
  if (!isInitialized || Throttled(lastTimeLogPlay)) return;
  KeyValues values = keyValues;
  // Names and values alternate in one flat list, so each name must be followed directly by its
  // value. The caller's pairs stay in front.
  values.insert(values.end(), {std::string("countPlay"), countPlay, std::string("state"), std::string(ToString(state))});
  VantorLog::Log("log_play", values);
}

void VantorSdk::LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state, std::string_view placement,
                       const KeyValues& keyValues) {
  // Returning here also skips analytics and attribution, so a throttled advert event reaches none
  // of the three.
  if (!isInitialized || Throttled(lastTimeLogAds)) return;
  KeyValues values = keyValues;
  values.insert(values.end(), {std::string("type"), std::string(ToString(adsType)), std::string("state"),
                               std::string(ToString(state)), std::string("placement"), std::string(placement),
                               std::string("countPlay"), countPlay});
  VantorLog::Log("log_ads", values);
  // Three combinations are forwarded: interstitial SHOW, rewarded SHOW and rewarded COMPLETE.
  // Everything else, such as FAIL or OPEN_ADS, stops at the event log.
  if (adsType == GameLoggerAdsType::INTERSTITIAL && state == GameLoggerAdsState::SHOW) {
    FirebaseManager::Log("ad_show_interstitial");
    AdjustManager::ShowInterstitial();
  } else if (adsType == GameLoggerAdsType::REWARDED && state == GameLoggerAdsState::SHOW) {
    FirebaseManager::Log("ad_show_rewarded");
    AdjustManager::ShowRewarded();
  } else if (adsType == GameLoggerAdsType::REWARDED && state == GameLoggerAdsState::COMPLETE) {
    FirebaseManager::Log("ad_complete_rewarded");
    AdjustManager::CompleteRewarded();
  }
}

// Not throttled, unlike plays and adverts, so events in quick succession all reach VantorLog.
void VantorSdk::LogEvent(std::string_view eventName, const KeyValues& keyValues) {
  if (!isInitialized) return;
  KeyValues values = keyValues;
  values.insert(values.end(), {std::string("eventName"), std::string(eventName), std::string("countPlay"), countPlay});
  VantorLog::Log("log_evt", values);
}

namespace {

// The client to ask, or null when answers cannot come (the callback then gets null at once).
ServerLogger* Leaderboard() { return VantorSdk::isInitialized ? ServerLogger::Instance() : nullptr; }

}  // namespace

void VantorSdk::UpdateUserInfo(const KeyValues& keyValues) {
  if (ServerLogger* logger = Leaderboard()) logger->UpdateProperty(keyValues);
}

void VantorSdk::GetMyUserInfo(const Keys& keys, std::function<void(const SCUserInfo*)> callback) {
  GetUserInfo(std::nullopt, keys, std::move(callback));
}

void VantorSdk::GetUserInfo(std::optional<std::string> userId, const Keys& keys,
                            std::function<void(const SCUserInfo*)> callback) {
  ServerLogger* logger = Leaderboard();
  if (!logger) return callback(nullptr);
  // Each call adds another listener, so a callback passed twice runs twice for each later answer.
  // The pointer refers to the answer being delivered; copy whatever must outlive the call.
  logger->OnUserInfo.push_back([callback](const SCUserInfo& answer) { callback(&answer); });
  logger->GetUserInfo(std::move(userId), keys);
}

void VantorSdk::GetTopRank(int32_t boardId, int32_t numRow, const Keys& keys,
                           std::function<void(const SCLeaderBoard*)> callback) {
  ServerLogger* logger = Leaderboard();
  if (!logger) return callback(nullptr);
  logger->OnLeaderBoard.push_back([callback](const SCLeaderBoard& answer) { callback(&answer); });
  logger->GetLeaderBoard(boardId, 0, numRow, keys);
}

void VantorSdk::GetNearbyMyRank(int32_t boardId, int32_t numAbove, int32_t numBelow, const Keys& keys,
                                std::function<void(const SCMyRank*)> callback) {
  ServerLogger* logger = Leaderboard();
  if (!logger) return callback(nullptr);
  logger->OnMyRank.push_back([callback](const SCMyRank& answer) { callback(&answer); });
  logger->GetMyRank(boardId, numAbove, numBelow, keys);
}

// Shares the OnMyRank listeners with GetNearbyMyRank, so an answer to either request reaches the
// callbacks of both.
void VantorSdk::GetMyRank(int32_t boardId, const Keys& keys, std::function<void(const SCMyRank*)> callback) {
  GetNearbyMyRank(boardId, 0, 0, keys, std::move(callback));
}

}  // namespace Vantor
