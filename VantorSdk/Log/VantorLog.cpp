/*
 * Runs the event log's client side. Awake settles the client id, the service address and the
 * version, then opens a session; the session id it receives is the switch that lets reports go out
 * directly instead of into the queue. Log and SetProperties build a URL and hand it to Send, while
 * GetProperties bypasses queue and retries. Requests pass through DoRequest, whose callbacks drive
 * the next step: session start, retry, or the next queued entry. The queue and its busy flag are
 * shared by these callbacks without locks, which relies on everything running on one thread.
 */
#include "VantorSdk/Log/VantorLog.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <random>

#include "Engine/Core/Application.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Tween/Routine.h"
#include "VantorSdk/Config/VantorConfig.h"
#include "VantorSdk/Facade/VantorSdk.h"
#include "VantorSdk/Log/LogUrl.h"

namespace Vantor {

namespace {

constexpr int32_t kPlatform = 4;
constexpr int kConnectTimeoutMs = 5000;
constexpr size_t kMaxAnswerBytes = 64 * 1024;

Engine::Ref<VantorLog> s_instance;

// Succeeds when the whole text is one number: from_chars stops at the first foreign character, so
// "12a" is caught by comparing the end pointer. It skips no spaces and takes no plus sign, but a
// minus passes, so callers check the sign.
bool ParseInt(std::string_view text, int64_t& value) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

bool IsClientId(std::string_view id) {
  return id.size() == VantorLog::CLIENT_ID_LENGTH && id.find_first_not_of(VantorLog::CHARS) == std::string_view::npos;
}

// Both parameters are taken by value, so the coroutine frame owns the action during the wait; a
// reference could dangle once the caller returns.
Engine::Routine Delayed(float seconds, std::function<void()> action) {
  co_await Engine::Wait::Seconds(seconds);
  action();
}

}  // namespace

void VantorLog::Init() {
  Engine::GameObject::Create("VantorLog")->AddComponent<VantorLog>();
}

VantorLog* VantorLog::Instance() { return s_instance.get(); }

// With version "1.12" the result is 12 while abTestId is negative, and 12 * 1000 + 3 = 12003 for
// test id 3. Texts such as "2.1" and "1.2.3" are refused. The dot is tested first because the
// substr calls depend on it. The cap on the minor number is 2147482, so the multiplied value stays
// within int32_t and leaves room for a test id up to 1647.
std::optional<int32_t> VantorLog::TryGetAppVersion() {
  const std::string& version = Engine::Application::version();
  const size_t dot = version.find('.');
  int64_t major = 0, minor = 0;
  const bool valid = dot != std::string::npos && version.find('.', dot + 1) == std::string::npos &&
                     ParseInt(std::string_view(version).substr(0, dot), major) && major == 1 &&
                     ParseInt(std::string_view(version).substr(dot + 1), minor) && minor >= 0 &&
                     minor <= std::numeric_limits<int32_t>::max() / 1000 - 1;
  if (!valid) return std::nullopt;
  if (VantorSdk::abTestId < 0) return static_cast<int32_t>(minor);
  return static_cast<int32_t>(minor * 1000 + VantorSdk::abTestId);
}

int32_t VantorLog::GetAppVersion() {
  if (std::optional<int32_t> version = TryGetAppVersion()) return *version;
  Engine::Debug::LogError(VERSION_ERROR);
  return 1;
}

std::string VantorLog::NewClientId() {
  // The system's entropy, not the engine's seeded source: that one repeats
  // from run to run by design, and every installation would share an id.
  std::random_device device;
  // The bounds are inclusive, hence size() - 1: the picks run from 0 to 35 over the 36 characters.
  std::uniform_int_distribution<size_t> pick(0, CHARS.size() - 1);
  std::string id;
  for (size_t i = 0; i < CLIENT_ID_LENGTH; ++i) id += CHARS[pick(device)];
  return id;
}

// The scheme is compared exactly, so an upper-case one is refused too. Spaces and control
// characters are refused anywhere in the address, since it becomes the front part of later request
// URLs.
bool VantorLog::IsAcceptableBaseUrl(std::string_view url) {
  constexpr std::string_view kScheme = "https://";
  if (url.substr(0, kScheme.size()) != kScheme) return false;
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) return false;
  const std::string_view rest = url.substr(kScheme.size());
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  return !authority.empty() && authority.find('@') == std::string_view::npos && authority.front() != ':';
}

// The order matters: SessionStart writes the client id, token, address and version into its URL,
// so all of them must be set before it runs. Without a configuration the token keeps its default,
// which is also the one that turns on the diagnostic lines.
void VantorLog::Awake() {
  s_instance = this;
  Engine::SceneManager::DontDestroyOnLoad(gameObject());
  platform_ = kPlatform;
  clientId_ = Engine::Preferences::GetString(CLIENT_ID);
  if (!IsClientId(clientId_)) {
    // A stored id that is not one of ours would change the request paths it is written into.
    if (!clientId_.empty()) Engine::Debug::LogWarning("VantorLog: the stored client id is malformed; a new one is made");
    clientId_ = NewClientId();
    Engine::Preferences::SetString(CLIENT_ID, clientId_);
  }
  if (const VantorConfig* config = VantorConfig::CONFIG()) {
    appToken = config->appToken;
    baseUrl_ = config->eventLogUrl;
  }
  appVersion = GetAppVersion();
  if (autoStart) SessionStart();
}

// The request callbacks capture this, so those still running are cancelled here. The instance
// reference is cleared only if it still points here, because a later client's Awake may have
// replaced it.
void VantorLog::OnDestroy() {
  for (Engine::HttpHandle h : inFlight_) Engine::Http::Cancel(h);
  inFlight_.clear();
  if (s_instance.get() == this) s_instance.reset();
}

void VantorLog::DelayCall(float seconds, std::function<void()> action) {
  Engine::Routines::Start(this, Delayed(seconds, std::move(action)));
}

void VantorLog::DoRequest(std::string url, std::function<void(const std::string*)> done) {
  if (verbose()) Engine::Debug::Log(url);
  Engine::HttpRequest request{.url = std::move(url),
                              .connectTimeoutMs = std::min(kConnectTimeoutMs, requestTimeoutMs),
                              .totalTimeoutMs = requestTimeoutMs,
                              .maxResponseBytes = kMaxAnswerBytes};
  // The callback has to know its own handle to leave inFlight_, but the handle exists only once
  // Send returns. The shared cell is captured first and filled in afterwards.
  auto id = std::make_shared<uint64_t>(0);
  const Engine::HttpHandle handle =
      Engine::Http::Send(std::move(request), [this, id, done = std::move(done)](const Engine::HttpResponse& r) {
        // The finished request is removed before done runs, because done may start another request
        // and add to the same list.
        std::erase_if(inFlight_, [&](Engine::HttpHandle h) { return h.id == *id; });
        if (!r.ok()) {
          // Retries follow on their own; only the verbose log lists each failure.
          if (verbose()) Engine::Debug::LogWarning("VantorLog: request failed: " + r.error);
          done(nullptr);
          return;
        }
        if (verbose()) Engine::Debug::Log(r.body);
        // The pointer leads into the response, so done must use the body during the call and not
        // keep it.
        done(&r.body);
      });
  *id = handle.id;
  inFlight_.push_back(handle);
}

// Does nothing once a session is open or while no address is set. A failed request, an unreadable
// answer, a refused redirect, another status or an empty session id all end in the delayed retry
// at the bottom, which repeats until a session opens.
void VantorLog::SessionStart() {
  if (sessionId_ || baseUrl_.empty()) return;
  const std::string url = baseUrl_ + "/session_start/" + appToken + "/" + clientId_ +
                          "?version=_i" + std::to_string(appVersion) + "&platform=_i" + std::to_string(platform_);
  DoRequest(url, [this](const std::string* body) {
    std::optional<SessionStartResponse> answer;
    if (body) {
      answer = ParseSessionStartResponse(*body);
      if (!answer) Engine::Debug::LogError("VantorLog: the session-start answer is unreadable");
    }
    if (answer && answer->status == SessionStartResponse::STATUS_REDIRECT) {
      if (IsAcceptableBaseUrl(answer->baseUrl)) {
        baseUrl_ = answer->baseUrl;
        // sessionId_ is still empty here, so the call passes the guard and asks the new address at
        // once, without the retry delay.
        SessionStart();
        return;
      }
      // Following it could send the installation's id in the clear, or to a user-named host.
      Engine::Debug::LogError("VantorLog: refused a session redirect that is not a plain https address");
    } else if (answer && answer->status == SessionStartResponse::STATUS_OK && !answer->sessionId.empty()) {
      sessionId_ = answer->sessionId;
      if (verbose()) Engine::Debug::Log("sessionId: " + *sessionId_);
      // Reports queued before the session opened start to go out here.
      ProcessPending();
      return;
    }
    DelayCall(SESSION_START_RETRY_TIME, [this] { SessionStart(); });
  });
}

// Before the session opens, the URL is queued with no attempts counted. Afterwards it is sent
// directly, beside whatever the queue is doing, so reports may arrive out of order.
void VantorLog::Send(std::string url) {
  if (!sessionId_) {
    if (verbose()) Engine::Debug::Log("add queue: " + url);
    pendingRequests_.push_back({std::move(url), 0});
    return;
  }
  DoRequest(url, [this, url](const std::string* body) {
    // Any readable answer counts as delivered, whatever its status.
    if (body && ParseResponse(*body)) return;
    // The direct attempt counts as the first. With the count at 1, five more may follow from the
    // queue before it passes MAX_LOG_RETRIES, six in all, the same as for an entry that was queued
    // at 0.
    pendingRequests_.push_back({url, 1});
    ProcessPending();
  });
}

// Sends one queued entry at a time: processPending_ is up while a request is out, and its callback
// lowers it and calls back in here until the queue is empty.
void VantorLog::ProcessPending() {
  if (processPending_) return;
  if (verbose()) Engine::Debug::Log("queue: " + std::to_string(pendingRequests_.size()));
  if (pendingRequests_.empty()) return;
  UrlEntry entry = std::move(pendingRequests_.front());
  pendingRequests_.pop_front();
  processPending_ = true;
  // Copied out first because the entry moves into the callback within the same call, and the order
  // in which arguments are evaluated is not fixed.
  const std::string url = entry.url;
  DoRequest(url, [this, entry = std::move(entry)](const std::string* body) mutable {
    processPending_ = false;
    if (!body || !ParseResponse(*body)) {
      ++entry.retryCount;
      if (entry.retryCount <= MAX_LOG_RETRIES) {
        // Back at the front, so the entry keeps its place ahead of later ones. The flag is down
        // during the delay, so a failed direct send may restart the queue sooner.
        pendingRequests_.push_front(std::move(entry));
        DelayCall(LOG_RETRY_TIME, [this] { ProcessPending(); });
        return;
      }
      if (verbose()) Engine::Debug::Log("discard log: " + entry.url);
    }
    // Reached after a delivery and after a discard alike, so one lost report does not hold up the
    // rest.
    ProcessPending();
  });
}

void VantorLog::Log(std::string_view eventName, const KeyValues& keyValues) {
  VantorLog* self = Instance();
  if (!self) return;
  // Built now and never again: a later redirect leaves queued URLs as they are.
  self->Send(BuildUrl(self->baseUrl_,
                      "log/" + self->appToken + "/" + self->clientId_ + "/" + std::string(eventName), keyValues));
}

// Goes through Send like an event, so it is queued and retried in the same way.
void VantorLog::SetProperties(const KeyValues& keyValues) {
  VantorLog* self = Instance();
  if (!self) return;
  self->Send(BuildUrl(self->baseUrl_, "set/" + self->appToken + "/" + self->clientId_, keyValues));
}

// The session is checked before the keys: an empty list gets status 1 while no session is open,
// and no callback at all once there is one.
void VantorLog::GetProperties(PropertiesDone done, const std::vector<std::string>& keys) {
  VantorLog* self = Instance();
  if (!self) return;
  if (!self->sessionId_) {
    if (done) {
      GetPropertiesResponse answer;
      answer.status = 1;
      answer.message = "Session null. Call Start first";
      done(&answer);
    }
    return;
  }
  if (keys.empty()) {
    if (self->verbose()) Engine::Debug::Log("Empty keys. Ignore request!");
    return;
  }
  const std::string url =
      BuildUrl(self->baseUrl_, "get/" + self->appToken + "/" + self->clientId_, {std::string("keys"), keys});
  // An unreadable answer gives null, just like a failed request. The answer is local to this
  // callback, so done must copy what it wants to keep.
  self->DoRequest(url, [done = std::move(done)](const std::string* body) {
    std::optional<GetPropertiesResponse> answer;
    if (body) answer = ParseGetPropertiesResponse(*body);
    if (done) done(answer ? &*answer : nullptr);
  });
}

}  // namespace Vantor
