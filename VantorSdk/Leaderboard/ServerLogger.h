#pragma once
// The leaderboard and user-record client: a socket connection that opens a
// session with the server each time it connects (init_session), reports a
// game session when the app loses focus or pauses, sends the player's
// properties and asks for boards, ranks and user records. Each answer is
// logged and handed to every listener of its kind; listeners are never
// removed. Made by VantorSdk::RuntimeInit only when the configuration names a
// leaderboard server; it lives on a persistent object to the end of the run.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Debug.h"
#include "VantorSdk/Leaderboard/RemotePref.h"
#include "VantorSdk/Leaderboard/SocketConnection.h"
#include "VantorSdk/Leaderboard/SocketMessages.h"
#include "VantorSdk/Log/KeyValues.h"

namespace Vantor {

// A log report made while no connection was open, kept to send later.
struct EventCache {
  std::string eventName;
  KeyValues parameters;
};

class ServerLogger : public SocketConnection {
 public:
  template <class Record>
  using Listeners = std::vector<std::function<void(const Record&)>>;

  static constexpr int32_t PLATFORM = 4;

  static ServerLogger* Instance();
  // Writes "Init ServerLogger" and makes the persistent client of `serverUrl`
  // with appId -1 and the version number of the running version (0, and the
  // version error logged, when that is not "1.N").
  static void Init(std::string serverUrl);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  // Sends the key, value… pairs as texts; nothing for an empty list.
  void UpdateProperty(const KeyValues& keyValues);
  void GetUserInfo(std::optional<std::string> userId, OptionalStrings properties);
  void GetLeaderBoard(int32_t leaderBoardId, int32_t from, int32_t to, OptionalStrings properties);
  void GetMyRank(int32_t leaderBoardId, int32_t above, int32_t below, OptionalStrings properties);
  // One "log" event of the key, value… pairs plus "event"; an empty or odd
  // list is ignored. Without a connection it is kept in listEventLogOffline.
  void Log(std::string_view eventName, const KeyValues& parameters);
  void AddGameSession(const std::vector<int32_t>& actions);

  // Emits the record as its event; a record type without one is not sent.
  template <class Record>
  void Send(const Record* record) {
    if (!record) return;
    if constexpr (HasEventIO<Record>) {
      Emit(Record::EVENT_IO.Name, ToJson(*record));
    } else {
      Engine::Debug::Log("Emit unknown event: " + RecordText(*record));
    }
  }

  const RemotePref& remotePref() const { return _remotePref; }

  std::vector<int32_t> sessionActions;
  float sessionTime = 0;
  std::string sessionId;
  int32_t appVersion = 0;
  int32_t appId = 0;
  OptionalStrings userProperties;
  Listeners<SCLeaderBoard> OnLeaderBoard;
  Listeners<SCMyRank> OnMyRank;
  Listeners<SCRangeBoard> OnRangeBoard;
  Listeners<SCRankNotify> OnRankNotify;
  Listeners<SCUpdateRank> OnUpdateRank;
  Listeners<SCUserInfo> OnUserInfo;
  std::vector<EventCache> listEventLogOffline;

 private:
  template <class Record>
  static std::string RecordText(const Record& record) {
    if constexpr (requires { ToJson(record); }) return ToJson(record).dump();
    else return typeid(Record).name();
  }
  template <class Record>
  void Receive(std::string_view logPrefix, Listeners<Record>& listeners);
  void SendInitSession();
  void SendGameSession();

  RemotePref _remotePref;
  bool _started = false;
};

}  // namespace Vantor
