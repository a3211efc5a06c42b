#pragma once
// The SDK facade the game calls: start-up, and the level-play, advert and
// free-form reports that become event-log requests (adverts also go to
// analytics and attribution). Main thread only; no call waits for the network.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "VantorSdk/Log/KeyValues.h"

namespace Vantor {

struct SCLeaderBoard;
struct SCMyRank;
struct SCUserInfo;

// Names are sent as text ("PLAY", "REWARDED", "SHOW").
enum class GameLoggerLevelPlayState : int { PLAY = 0, WIN = 1, LOSE = 2 };
enum class GameLoggerAdsType : int { INTERSTITIAL = 0, REWARDED = 1, REWARDED_INTER = 2, OPEN_ADS = 3 };
enum class GameLoggerAdsState : int { SHOW = 0, COMPLETE = 1, FAIL = 2 };

std::string_view ToString(GameLoggerLevelPlayState state);
std::string_view ToString(GameLoggerAdsType type);
std::string_view ToString(GameLoggerAdsState state);

class VantorSdk {
 public:
  using KeyValues = Vantor::KeyValues;

  VantorSdk() = delete;

  // Preferences keys.
  static constexpr std::string_view PREF_TIME_FIRST_OPEN = "pref_time_first_open";
  static constexpr std::string_view PREF_COUNT_PLAY = "pref_count_play";
  // Reports of one family (plays, adverts) closer together than this are dropped.
  static constexpr float LOG_THROTTLE_SECONDS = 3.0f;

  static inline int64_t timeFirstOpen = 0;  // Unix seconds of the installation's first launch
  static inline bool isInitialized = false;
  static inline int32_t abTestId = -1;  // negative: no A/B test group
  static inline int32_t countPlay = 0;  // level plays started, ever
  // Unscaled engine time of the last accepted report; empty before the first.
  static inline std::optional<double> lastTimeLogAds;
  static inline std::optional<double> lastTimeLogPlay;

  // Reads or stores the first-open time and the play counter, then starts the
  // event-log client, attribution, remote configuration and analytics, and
  // the adverts, in that order. A failure there (missing attribution tokens)
  // leaves the SDK uninitialised: reports are then ignored. Only the first
  // call of a process does anything.
  static void RuntimeInit();
  // Counts a PLAY even when the report itself is not sent.
  static void LogPlay(GameLoggerLevelPlayState state, const KeyValues& keyValues);
  static void LogAds(GameLoggerAdsType adsType, GameLoggerAdsState state, std::string_view placement,
                     const KeyValues& keyValues = {});
  static void LogEvent(std::string_view eventName, const KeyValues& keyValues);
  static void SetAbTestId(int32_t id) { abTestId = id; }

  // User records and leaderboards, through the leaderboard client. Each
  // callback gets every later answer of its kind (listeners stay), or null at
  // once when the SDK is not initialised or no leaderboard server is configured.
  using Keys = std::vector<std::string>;
  static void UpdateUserInfo(const KeyValues& keyValues);
  static void GetMyUserInfo(const Keys& keys, std::function<void(const SCUserInfo*)> callback);
  static void GetUserInfo(std::optional<std::string> userId, const Keys& keys,
                          std::function<void(const SCUserInfo*)> callback);
  static void GetTopRank(int32_t boardId, int32_t numRow, const Keys& keys,
                         std::function<void(const SCLeaderBoard*)> callback);
  static void GetNearbyMyRank(int32_t boardId, int32_t numAbove, int32_t numBelow, const Keys& keys,
                              std::function<void(const SCMyRank*)> callback);
  static void GetMyRank(int32_t boardId, const Keys& keys, std::function<void(const SCMyRank*)> callback);

  // Stops every service RuntimeInit started and forgets the process state, so
  // the next RuntimeInit starts afresh (the host at exit, tests between runs).
  static void Shutdown();

 private:
  static bool Throttled(std::optional<double>& lastTime);
  static inline bool s_started = false;
};

}  // namespace Vantor
