/*
 * Keeps a server session going on top of SocketConnection. Awake loads the stored record and
 * registers the handlers, Start connects and counts the launch, and each Connect event sends an
 * init_session whose answer brings the token and user record to store. Requests go out through
 * Send, and their answers come back through the handlers made by Receive to the listener lists.
 * Log reports made without a connection wait in listEventLogOffline until a game_session answer
 * arrives.
 */
#include "VantorSdk/Leaderboard/ServerLogger.h"

#include <map>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "VantorSdk/Log/LogUrl.h"
#include "VantorSdk/Log/VantorLog.h"

namespace Vantor {

namespace {

Engine::Ref<ServerLogger> s_instance;

}  // namespace

ServerLogger* ServerLogger::Instance() { return s_instance.get(); }

void ServerLogger::Init(std::string serverUrl) {
  Engine::Debug::Log("Init ServerLogger");
  auto* logger = Engine::GameObject::Create("ServerLogger")->AddComponent<ServerLogger>();
  // The address is filled in only after AddComponent returns, so connecting is left to Start and
  // not done in Awake.
  logger->serverUrl = std::move(serverUrl);
  logger->appId = -1;
  if (std::optional<int32_t> version = VantorLog::TryGetAppVersion()) {
    logger->appVersion = *version;
  } else {
    logger->appVersion = 0;
    Engine::Debug::LogError(VantorLog::VERSION_ERROR);
  }
}

void ServerLogger::Awake() {
  s_instance = this;
  Engine::SceneManager::DontDestroyOnLoad(gameObject());
  _remotePref = RemotePref::Load();
  // A reconnection raises Connect too, so every new connection opens a session.
  On(ConnectionEvent::Connect, [this](const nlohmann::ordered_json&) { SendInitSession(); });
  On(std::string(Events::INIT_SESSION), [this](const nlohmann::ordered_json& data) {
    std::string error;
    std::optional<SCInitSession> answer = FromJson<SCInitSession>(data, &error);
    if (!answer) return Engine::Debug::LogWarning("ServerLogger: a malformed init_session answer (" + error + ")");
    // Saved at once, so the next init_session, in this run or a later one, presents this token. A
    // malformed answer returns above and leaves the stored record as it was.
    _remotePref.AccessToken = answer->accessToken;
    _remotePref.UserInfo = answer->userInfo;
    _remotePref.Save();
    Engine::Debug::Log("OnInitSession: " + ToJson(*answer).dump());
  });
  On(std::string(Events::GAME_SESSION), [this](const nlohmann::ordered_json& data) {
    std::string error;
    std::optional<SCGameSession> answer = FromJson<SCGameSession>(data, &error);
    if (!answer) return Engine::Debug::LogWarning("ServerLogger: a malformed game_session answer (" + error + ")");
    Engine::Debug::Log("ServerLogger: OnGameSession, sessionId=" + answer->id);
    sessionId = answer->id;
    // Sent once each: an entry that cannot go out now is kept again by Log.
    std::vector<EventCache> offline = std::move(listEventLogOffline);
    // A moved-from vector has no guaranteed content. It must be empty before the loop, because Log
    // may append to it again.
    listEventLogOffline.clear();
    for (const EventCache& entry : offline) Log(entry.eventName, entry.parameters);
  });
  Receive("ReceiveLeaderBoard: ", OnLeaderBoard);
  Receive("ReceiveMyRank: ", OnMyRank);
  Receive("ReceiveRankNotify: ", OnRankNotify);
  Receive("ReceiveUpdateRank: ", OnUpdateRank);
  Receive("ReceiveRangeBoard: ", OnRangeBoard);
  Receive("ReceiveUserInfo: ", OnUserInfo);
}

// Registers the handler for one kind of answer: a record that converts is logged and passed to the
// listeners, a malformed one reaches none of them. The handler keeps logPrefix as a view, so it
// must outlive this object, as the literals given in Awake do.
template <class Record>
void ServerLogger::Receive(std::string_view logPrefix, Listeners<Record>& listeners) {
  On(std::string(Record::EVENT_IO.Name), [logPrefix, &listeners](const nlohmann::ordered_json& data) {
    std::string error;
    std::optional<Record> record = FromJson<Record>(data, &error);
    if (!record) {
      Engine::Debug::LogWarning("ServerLogger: a malformed " + std::string(Record::EVENT_IO.Name) + " answer (" +
                                error + ")");
      return;
    }
    Engine::Debug::Log(std::string(logPrefix) + ToJson(*record).dump());
    // By index: a listener may add another.
    for (size_t i = 0; i < listeners.size(); ++i) listeners[i](*record);
  });
}

void ServerLogger::Start() {
  // A second call would count the same launch twice.
  if (_started) return;
  _started = true;
  SocketConnection::Start();
  ++_remotePref.LaunchCount;
  _remotePref.Save();
}

void ServerLogger::Update() {
  sessionTime += Engine::Time::unscaledDeltaTime();
  // The base Update notices ping timeouts and starts due reconnections, so this override has to
  // pass the call on.
  SocketConnection::Update();
}

void ServerLogger::OnDestroy() {
  SocketConnection::OnDestroy();
  // Cleared only when it still refers to this object, so destroying an older instance does not
  // unregister a newer one.
  if (s_instance.get() == this) s_instance.reset();
}

void ServerLogger::OnApplicationPause(bool paused) {
  if (paused) SendGameSession();
}

void ServerLogger::OnApplicationFocus(bool focused) {
  if (!focused) SendGameSession();
}

// Must be sent only on an open connection: Emit would otherwise queue the record, and it would go
// out later beside the fresh one that the next Connect event makes.
void ServerLogger::SendInitSession() {
  CSInitSession init;
  init.appId = appId;
  init.accessToken = _remotePref.AccessToken;
  init.platform = PLATFORM;
  init.properties = userProperties;
  init.version = appVersion;
  init.advertId = "";  // the desktop has no attribution device id
  init.launchCount = _remotePref.LaunchCount;
  init.remoteConfigId = _remotePref.RemoteConfigId;
  // Ahead of anything queued while the connection was down.
  if (connected()) Send(&init);
}

// Reports running totals: neither the actions nor the time is reset here, so a later report covers
// the earlier ones too. Without a connection, Emit queues it.
void ServerLogger::SendGameSession() {
  CSGameSession session;
  session.sessionId = sessionId;
  session.actions = sessionActions;
  session.sessionTime = sessionTime;
  session.launchCount = _remotePref.LaunchCount;
  Send(&session);
}

void ServerLogger::AddGameSession(const std::vector<int32_t>& actions) {
  sessionActions.insert(sessionActions.end(), actions.begin(), actions.end());
}

void ServerLogger::UpdateProperty(const KeyValues& keyValues) {
  if (keyValues.empty()) return;
  CSUpdateProperty update;
  // Pairs are read two at a time, so a trailing key without a value is left out: three entries
  // give one property. A repeated key keeps its last value.
  for (size_t i = 0; i + 1 < keyValues.size(); i += 2) update.keyValues[KeyText(keyValues[i])] = KeyText(keyValues[i + 1]);
  Send(&update);
}

void ServerLogger::GetUserInfo(std::optional<std::string> userId, OptionalStrings properties) {
  CSUserInfo request;
  request.userId = std::move(userId);
  request.properties = std::move(properties);
  Send(&request);
}

void ServerLogger::GetLeaderBoard(int32_t leaderBoardId, int32_t from, int32_t to, OptionalStrings properties) {
  CSLeaderBoard request;
  request.leaderBoardId = leaderBoardId;
  request.from = from;
  request.to = to;
  request.properties = std::move(properties);
  Send(&request);
}

void ServerLogger::GetMyRank(int32_t leaderBoardId, int32_t above, int32_t below, OptionalStrings properties) {
  CSMyRank request;
  request.leaderBoardId = leaderBoardId;
  request.above = above;
  request.below = below;
  request.properties = std::move(properties);
  Send(&request);
}

void ServerLogger::Log(std::string_view eventName, const KeyValues& parameters) {
  if (parameters.empty() || parameters.size() % 2 != 0) return;
  if (!connected()) {
    listEventLogOffline.push_back({std::string(eventName), parameters});
    return;
  }
  nlohmann::ordered_json map = nlohmann::ordered_json::object();
  for (size_t i = 0; i + 1 < parameters.size(); i += 2) map[KeyText(parameters[i])] = KeyText(parameters[i + 1]);
  // Written last, so a parameter that is itself named "event" is overwritten by the event name:
  // "buy" with the pairs item, sword and event, x goes out with item "sword" and event "buy".
  map["event"] = std::string(eventName);
  Emit(Events::LOG, map);
}

}  // namespace Vantor
