#pragma once
// The event-log client. It gives the installation a stable random id, opens a
// session with the service when created, and turns every report into one
// HTTPS GET whose path names the app and the client and whose query carries
// typed values (LogUrl.h). Reports made before the session is open wait in a
// queue; failed ones are retried from it, at most six attempts per URL.
// It lives on a persistent object; everything runs on the main thread from
// network callbacks and timed routines, and nothing waits.
//
// With no service address configured (VantorConfig::eventLogUrl) no session
// is started: reports stay queued in memory and nothing leaves the machine.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Net/Http.h"
#include "VantorSdk/Log/KeyValues.h"
#include "VantorSdk/Log/LogResponses.h"

namespace Vantor {

class VantorLog : public Engine::Behaviour {
 public:
  static constexpr std::string_view CLIENT_ID = "VantorSdk.Log.clientId";  // preferences key
  static constexpr size_t CLIENT_ID_LENGTH = 24;
  static constexpr std::string_view CHARS = "abcdefghijklmnopqrstuvwxyz0123456789";
  static constexpr float SESSION_START_RETRY_TIME = 5.0f;  // seconds
  static constexpr int32_t MAX_LOG_RETRIES = 5;
  static constexpr float LOG_RETRY_TIME = 2.0f;  // seconds of game time
  // The token under which the client writes its diagnostic lines.
  static constexpr std::string_view VERBOSE_TOKEN = "zuvo";
  // How long one request may take, connecting included.
  static inline int requestTimeoutMs = 10000;

  using PropertiesDone = std::function<void(const GetPropertiesResponse*)>;

  // Makes a persistent object "VantorLog" with a new client, which becomes Instance().
  static void Init();
  static VantorLog* Instance();
  // The version number sent at session start: N for a version text "1.N",
  // N × 1000 + the A/B test id when there is one; 1 (and an error line) for
  // any other text.
  static int32_t GetAppVersion();
  // The same number, or empty for a version text that is not "1.N".
  static std::optional<int32_t> TryGetAppVersion();
  static constexpr std::string_view VERSION_ERROR =
      "Version Code format invalid. You murst use format: 1.1, 1.2, 1.3, ...";

  // Sends (or queues) one event; does nothing before Init().
  static void Log(std::string_view eventName, const KeyValues& keyValues);
  static void SetProperties(const KeyValues& keyValues);
  // `done` gets the answer, or null when the request failed. Before the
  // session opens it gets status 1 at once; with no keys nothing happens.
  static void GetProperties(PropertiesDone done, const std::vector<std::string>& keys);

  void Awake() override;
  void OnDestroy() override;

  std::string appToken{VERBOSE_TOKEN};
  int32_t appVersion = 1;
  bool autoStart = true;

  const std::string& baseUrl() const { return baseUrl_; }
  const std::optional<std::string>& sessionId() const { return sessionId_; }
  const std::string& clientId() const { return clientId_; }
  const std::deque<UrlEntry>& pendingRequests() const { return pendingRequests_; }

 private:
  static std::string NewClientId();
  // Whether a redirect may move the base URL there: https, with a host and no user information.
  static bool IsAcceptableBaseUrl(std::string_view url);

  bool verbose() const { return appToken == VERBOSE_TOKEN; }
  void SessionStart();
  void Send(std::string url);
  void ProcessPending();
  void DelayCall(float seconds, std::function<void()> action);
  // Sends a GET; `done` gets the body of a successful answer, or null.
  void DoRequest(std::string url, std::function<void(const std::string*)> done);

  std::string baseUrl_;
  std::optional<std::string> sessionId_;
  std::string clientId_;
  int32_t platform_ = 0;
  bool processPending_ = false;
  std::deque<UrlEntry> pendingRequests_;
  std::vector<Engine::HttpHandle> inFlight_;
};

}  // namespace Vantor
