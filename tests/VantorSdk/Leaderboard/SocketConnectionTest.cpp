// The Socket.IO connection against a scripted TLS server speaking the
// protocol by hand: garbage packets ignored without losing the connection,
// broken handshakes and refusals retried, pings answered and their absence
// counted as a loss, the back-off's growth, cap and jitter, and
// acknowledgements both ways with events queued while not connected.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Net/Http.h"
#include "Engine/Net/WebSocket.h"
#include "VantorSdk/Leaderboard/ServerLogger.h"
#include "VantorSdk/Leaderboard/SocketConnection.h"
#include "support/RawWebSocketServer.h"
#include "support/TempAssets.h"
#include "support/TempDataFolder.h"

namespace {

using test::RawWebSocketServer;
using Session = RawWebSocketServer::Session;
using Vantor::ConnectionEvent;
using Vantor::SocketConnection;

// The server's side of a good start: the Engine.IO open and the namespace join.
void Open(Session& s, int pingInterval = 25000, int pingTimeout = 20000) {
  // The leading 0 is the Engine.IO open packet and the rest is its JSON handshake, with both times
  // in milliseconds.
  s.SendText(R"(0{"sid":"e1","upgrades":[],"pingInterval":)" + std::to_string(pingInterval) +
             R"(,"pingTimeout":)" + std::to_string(pingTimeout) + R"(,"maxPayload":1000000})");
  // The join is confirmed only when the client's first text is exactly "40", the Socket.IO connect
  // for the default namespace. After anything else the client stays unjoined and the waiting test
  // runs into its time limit.
  if (s.ReadText() == "40") s.SendText(R"(40{"sid":"n1"})");
}

// Runs a client in a headless host on the test's own thread, while the scripted server answers
// from its session callbacks. The client moves only when the host steps, so a test sets up its
// socket after Make() and before RunUntil() without racing the first connection attempt.
struct SocketConnectionTest : ::testing::Test {
  SocketConnectionTest() {
    // The client checks the server's certificate, so the loopback authority has to be known before
    // the first connection. The setting is global, which is why the destructor puts it back to
    // empty.
    Engine::Http::SetCaBundle(test::LoopbackHttps::ca());
    // The host is given this folder and loads scene 0 from it, so the scene list and the scene it
    // names must be on disk before the host is made.
    assets.Write("scenes/build.json", R"(["Empty"])");
    assets.Write("scenes/Empty.scene.json", R"({"objects": []})");
    host = std::make_unique<Engine::HeadlessHost>(Engine::HostOptions{assets.root(), 1, 1.0f / 60.0f});
    EXPECT_TRUE(host->LoadScene(0));
    // The handler holds `this` and sits in a process-wide event. It must be cleared before the
    // fixture dies, or a later log line would write into freed memory.
    Engine::Debug::messageLogged().Add([this](Engine::LogType type, std::string_view line) {
      if (type == Engine::LogType::Warning) warnings.emplace_back(line);
    });
  }
  ~SocketConnectionTest() override {
    // Cleared first, so that nothing logged during the rest of the teardown reaches `warnings`.
    Engine::Debug::messageLogged().Clear();
    // The host goes before the sockets are closed and before the CA bundle is emptied, so no
    // component is still stepping while the global state changes.
    host.reset();
    Engine::WebSocket::CloseAll();
    Engine::Http::SetCaBundle({});
  }

  // A connection to `url` that records its connection events; connects on its first frame.
  SocketConnection* Make(const std::string& url) {
    // The game object owns the component and `socket` is only a borrowed pointer. It dangles once
    // that object is destroyed, until the next Make() replaces it.
    socket = Engine::GameObject::Create("socket")->AddComponent<SocketConnection>();
    socket->serverUrl = url;
    // Short waits let several failed attempts fit well inside RunUntil's ten seconds.
    socket->reconnectDelay = 0.05f;
    socket->reconnectDelayMax = 0.2f;
    // All four kinds go into one list, so `events` keeps their order relative to each other as
    // well as their number.
    for (ConnectionEvent e :
         {ConnectionEvent::Connect, ConnectionEvent::Reconnect, ConnectionEvent::Disconnect, ConnectionEvent::ConnectError})
      socket->On(e, [this, e](const nlohmann::ordered_json& data) {
        events.push_back(e);
        // Only payloads that are text are kept, so `reasons` can be shorter than `events` and the
        // two must not be matched by index.
        if (data.is_string()) reasons.push_back(data.get<std::string>());
      });
    return socket;
  }
  // Steps the host until `done` holds. The condition is tested before the clock and before a step,
  // so one that already holds returns true without running a frame. The limit is real time, not
  // game time.
  bool RunUntil(const std::function<bool()>& done, double seconds = 10.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      host->Step();
      // The pause leaves the server's thread time to answer and keeps the loop from spinning
      // through frames.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  size_t Seen(ConnectionEvent e) const { return static_cast<size_t>(std::count(events.begin(), events.end(), e)); }

  // Members are destroyed in reverse order, so the two temporary folders outlive the host that
  // uses them.
  test::TempDataFolder dataFolder;
  test::TempAssets assets;
  std::unique_ptr<Engine::HeadlessHost> host;
  SocketConnection* socket = nullptr;
  std::vector<ConnectionEvent> events;
  std::vector<std::string> reasons;
  std::vector<std::string> warnings;
};

// Each garbage packet is followed by a numbered good event. Receiving all the numbers in order
// shows that the packet before each one neither dropped the connection nor swallowed its
// neighbour.
TEST_F(SocketConnectionTest, GarbagePacketsAreIgnoredAndTheConnectionGoesOn) {
  const std::vector<std::string> garbage = {
      "",                                  // nothing at all
      "9",                                 // no such Engine.IO packet
      "4",                                 // a message without its Socket.IO type
      "49",                                // no such Socket.IO packet
      "42",                                // an event without its list
      R"(42["after")",                     // truncated JSON
      "42{}",                              // not a list
      "42[1,2]",                           // a name that is not text
      "42[]",                              // no name
      "43[]",                              // an acknowledgement without its id
      "4399[]",                            // an acknowledgement nobody waits for
      R"(451-["e",{"_placeholder":true,"num":0}])",  // binary attachments
      R"(4/chat,2["e"])",                  // another namespace
      R"(4/chat2["e"])",                   // a namespace without its comma
      R"(40{"sid":"again"})",              // a second join
      R"(4299999999999999999999999["e"])",  // an id past 64 bits
  };
  RawWebSocketServer server([&](Session& s) {
    Open(s);
    for (size_t i = 0; i < garbage.size(); ++i) {
      s.SendText(garbage[i]);
      // For i = 3 this sends 42["after",3], a plain event whose only argument is the index of the
      // garbage just sent.
      s.SendText(R"(42["after",)" + std::to_string(i) + "]");
    }
    s.WaitClosed();
  });
  Make(server.Url());
  std::vector<int> after;
  socket->On("after", [&](const nlohmann::ordered_json& n) { after.push_back(n.get<int>()); });
  ASSERT_TRUE(RunUntil([&] { return after.size() == garbage.size(); })) << after.size();
  for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], static_cast<int>(i));
  EXPECT_TRUE(socket->connected());
  // The list holds a second "40" join, so a count of one also shows that a repeated join does not
  // announce the connection again.
  EXPECT_EQ(Seen(ConnectionEvent::Connect), 1u);
  EXPECT_EQ(Seen(ConnectionEvent::Disconnect), 0u);
  // Exact equality works both ways: a packet dropped silently and a warning about one of the good
  // events would each break it.
  EXPECT_EQ(warnings.size(), garbage.size()) << "each one logged";
}

// Each broken start is a failed attempt; the next attempt, answered properly, connects.
TEST_F(SocketConnectionTest, ABrokenStartIsRetriedUntilItConnects) {
  // Each script plays the server's part on the first connection only. Some of them fail the
  // Engine.IO handshake and others the namespace join that follows it.
  const std::vector<std::pair<const char*, std::function<void(Session&)>>> starts = {
      {"a handshake that is not JSON", [](Session& s) { s.SendText("0{bad"); }},
      {"a handshake without its session id",
       [](Session& s) { s.SendText(R"(0{"sid":1,"pingInterval":100,"pingTimeout":100})"); }},
      {"a negative ping interval",
       [](Session& s) { s.SendText(R"(0{"sid":"a","pingInterval":-5,"pingTimeout":100})"); }},
      {"the namespace refused",
       [](Session& s) {
         s.SendText(R"(0{"sid":"a","pingInterval":1000,"pingTimeout":1000})");
         // Waits for the client's join request, so that the refusal (44) arrives as the answer to
         // it and not ahead of it.
         s.ReadText();
         s.SendText(R"(44{"message":"not allowed"})");
       }},
      {"the session closed at once", [](Session& s) { s.SendText("1"); }},
      {"a message before the handshake", [](Session& s) { s.SendText(R"(42["e"])"); s.SendText("1"); }},
  };
  for (const auto& [what, start] : starts) {
    SCOPED_TRACE(what);
    // The fixture is shared by all the cases of this loop, so the counts below would otherwise
    // include the earlier ones.
    events.clear();
    // The structured binding is copied into the capture under its own name, because not all
    // compilers let a lambda capture one directly.
    RawWebSocketServer server([&, start = start](Session& s) {
      // Connections are numbered from 0, so the first attempt gets the broken start and the retry
      // gets the good one.
      if (s.index() == 0) start(s);
      else Open(s);
      s.WaitClosed();
    });
    Make(server.Url());
    ASSERT_TRUE(RunUntil([&] { return socket->connected(); }));
    // Exactly two connections: one that failed and one retry, with no further attempt after the
    // success.
    EXPECT_EQ(server.connections(), 2);
    EXPECT_GE(Seen(ConnectionEvent::ConnectError), 1u);
    EXPECT_EQ(Seen(ConnectionEvent::Connect), 1u);
    // The client must go before its server leaves scope at the end of this pass. Otherwise it
    // would see a loss, keep retrying a dead address and add its events to the next case.
    Engine::Object::DestroyImmediate(socket->gameObject());
  }
}

TEST_F(SocketConnectionTest, PingsAreAnsweredAndTheirAbsenceIsALoss) {
  RawWebSocketServer server([&](Session& s) {
    if (s.index() == 0) {
      // 150 ms for both times makes the loss show in a fraction of a second. With the defaults of
      // 25 s and 20 s it would not come within RunUntil's ten seconds.
      Open(s, 150, 150);
      // "2" is the Engine.IO ping, and the read after it takes the client's pong, "3".
      s.SendText("2");
      s.ReadText();
      s.WaitClosed();  // and then silence
    } else {
      // The second connection uses the long default times, so its own silence does not count as
      // another loss while the test is still checking.
      Open(s);
      s.WaitClosed();
    }
  });
  Make(server.Url());
  ASSERT_TRUE(RunUntil([&] { return Seen(ConnectionEvent::Disconnect) == 1; }));
  // Compared before another frame runs, so the list holds the first connection's join and pong and
  // not yet the join of the second.
  EXPECT_EQ(server.heard(), (std::vector<std::string>{"40", "3"}));
  EXPECT_EQ(reasons.back(), "ping timeout");
  ASSERT_TRUE(RunUntil([&] { return Seen(ConnectionEvent::Reconnect) == 1; }));
  EXPECT_TRUE(socket->connected());
  // A reconnection raises Connect as well as Reconnect, which makes two Connects for one
  // Reconnect.
  EXPECT_EQ(Seen(ConnectionEvent::Connect), 2u);
}

TEST_F(SocketConnectionTest, RetriesBackOffExponentiallyUpToTheCapWithJitter) {
  Make("wss://127.0.0.1:1");  // refused at once, every time
  // These replace the values from Make() before the first frame, so the first failure already uses
  // them.
  socket->reconnectDelay = 0.02f;
  socket->reconnectDelayMax = 0.16f;
  socket->randomizationFactor = 0.5f;
  std::vector<double> delays;
  // The handler only leaves a mark of -1. The polling condition below swaps it for the real wait
  // after the frame, so the test does not depend on whether the wait is set before or after the
  // event is raised.
  socket->On(ConnectionEvent::ConnectError, [&](const nlohmann::ordered_json&) { delays.push_back(-1); });
  ASSERT_TRUE(RunUntil([&] {
    // With no retry scheduled yet the entry becomes -2, which is still negative, so the next poll
    // tries again.
    if (!delays.empty() && delays.back() < 0) delays.back() = socket->reconnectIn().value_or(-2);
    return delays.size() >= 7 && delays.back() >= 0;
  }));
  for (size_t k = 0; k < delays.size(); ++k) {
    // The wait doubles from 0.02 s: 0.02, 0.04, 0.08, 0.16, and from k = 3 on it stays at the cap
    // of 0.16.
    const double nominal = std::min(0.16, 0.02 * std::pow(2.0, static_cast<double>(k)));
    // A factor of 0.5 may halve the nominal wait. The extra 0.02 s allows for a wait that has
    // begun to run down before it is read; at k = 0 this puts the bound below zero, so only the
    // later values are really tested.
    EXPECT_GE(delays[k], nominal * 0.5 - 0.02) << k;
    // The cap applies after the jitter. At k = 2 the limit is 0.08 * 1.5 = 0.12, but at k = 3 it
    // is 0.16 and not 0.24.
    EXPECT_LE(delays[k], std::min(0.16, nominal * 1.5) + 1e-9) << k;
  }
  EXPECT_FALSE(socket->connected());
  socket->Disconnect();
  EXPECT_FALSE(socket->reconnectIn().has_value()) << "no retry after Disconnect";
}

TEST_F(SocketConnectionTest, EventsWaitForTheConnectionAndAcknowledgementsGoBothWays) {
  RawWebSocketServer server([&](Session& s) {
    if (s.index() == 0) return s.SendText("0{bad");  // a failed first attempt: the waiting events wait on
    Open(s);
    // Takes the two queued events. The acknowledgement below must come after the second, since
    // that is the one it answers.
    s.ReadText();
    s.ReadText();
    // Reads as 4 (message), 3 (acknowledgement) and id 0, the id the client gave its first event
    // with a callback.
    s.SendText(R"(430["ok",5])");
    // Here the 7 is the server's own id on an event (42). The client has to send it back as 437
    // with an empty list.
    s.SendText(R"(427["ask",{}])");
    s.ReadText();
    s.WaitClosed();
  });
  Make(server.Url());
  // Optional, so that an acknowledgement with no arguments could be told from none at all.
  std::optional<std::vector<nlohmann::ordered_json>> acked;
  // Both events are emitted before the first frame, when no connection exists. The one without a
  // callback goes out without an id, and the second gets id 0.
  socket->Emit("early", 1);
  socket->Emit("early", "two", [&](const std::vector<nlohmann::ordered_json>& args) { acked = args; });
  int asked = 0;
  socket->On("ask", [&](const nlohmann::ordered_json&) { ++asked; });
  ASSERT_TRUE(RunUntil([&] { return acked.has_value() && asked == 1; }));
  EXPECT_EQ(nlohmann::ordered_json(*acked).dump(), R"(["ok",5])");
  // The client's acknowledgement reaches the server's thread some time after the handler has run,
  // so it needs a wait of its own.
  ASSERT_TRUE(RunUntil([&] { return server.heard().size() == 4; }));
  // There is a single "40" because the first attempt failed at the handshake, before any join.
  EXPECT_EQ(server.heard(), (std::vector<std::string>{"40", R"(42["early",1])", R"(420["early","two"])", "437[]"}));
}

TEST_F(SocketConnectionTest, OnlyATlsAddressIsUsed) {
  RawWebSocketServer server([](Session& s) { Open(s); });
  std::string url = server.Url();
  // Replaces the three letters "wss" with "ws" and leaves the rest of the address alone.
  url.replace(0, 3, "ws");  // the same server, in the clear
  Make(url);
  // The condition cannot hold, so this simply runs frames for 0.2 s, long enough for a connection
  // to show up. The false result is expected and ignored.
  RunUntil([] { return false; }, 0.2);
  EXPECT_EQ(server.connections(), 0);
  // The address is not treated as a failed attempt, so no retry is scheduled either.
  EXPECT_FALSE(socket->reconnectIn().has_value());
}

// A wrong answer is refused whole and logged; the next good one is delivered.
TEST_F(SocketConnectionTest, TheLeaderboardClientRefusesAWrongAnswerAndKeepsListening) {
  RawWebSocketServer server([&](Session& s) {
    Open(s);
    // Takes the client's init_session request, which it sends after joining.
    s.ReadText();
    s.SendText(R"(42["leader_board",{"userInfos":5,"leaderBoardId":1}])");
    s.SendText(R"(42["leader_board",{"userInfos":[],"leaderBoardId":"1"}])");
    s.SendText(R"(42["init_session",{"accessToken":7}])");
    // The good answer carries id 2 while the bad ones carry 1, so the value delivered tells which
    // answer got through.
    s.SendText(R"(42["leader_board",{"userInfos":[],"leaderBoardId":2}])");
    s.WaitClosed();
  });
  auto* logger = Engine::GameObject::Create("logger")->AddComponent<Vantor::ServerLogger>();
  logger->serverUrl = server.Url();
  std::vector<int32_t> boards;
  logger->OnLeaderBoard.push_back([&](const Vantor::SCLeaderBoard& b) { boards.push_back(b.leaderBoardId); });
  // Answers are handled in the order they were sent, so once this last one arrives the three bad
  // ones have been dealt with.
  ASSERT_TRUE(RunUntil([&] { return !boards.empty(); }));
  EXPECT_EQ(boards, std::vector<int32_t>{2});
  const std::vector<std::string> heard = server.heard();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_TRUE(heard[1].starts_with(R"(42["init_session",{"accessToken":"")")) << heard[1];
  EXPECT_EQ(warnings, (std::vector<std::string>{
                          "ServerLogger: a malformed leader_board answer (wrong type for userInfos)",
                          "ServerLogger: a malformed leader_board answer (wrong type for leaderBoardId)",
                          "ServerLogger: a malformed init_session answer (wrong type for accessToken)"}));
  // The refused init_session answer must not leave part of itself in the stored record.
  EXPECT_EQ(logger->remotePref().AccessToken, "");
  // The data folder starts empty, so the count goes from 0 to 1 for this one start.
  EXPECT_EQ(logger->remotePref().LaunchCount, 1);
}

}  // namespace
