// The leaderboard client against the real development server: the session
// start with every field, properties, boards, ranks and user records reaching
// the facade's callbacks (and staying subscribed), the record without an
// event name, the server going away and coming back, and what the facade
// answers when it cannot ask.
#include "Engine/Core/Application.h"
#include "Engine/Platform/Preferences.h"
#include "LeaderboardFixture.h"
#include "VantorSdk/Facade/VantorSdk.h"

namespace {

using namespace Vantor;

// Compares both ends of the leaderboard connection: the messages the server recorded, by event
// name, and what the client's callbacks, stored data and log lines show. Apart from the last test,
// each first calls LaunchAndOpen, because requests need a session that has been answered. Answers
// come back asynchronously, so a test waits with RunUntil for the record or callback it needs. Log
// lines pile up over relaunches and reconnections, so the second session is recognised by a count
// of 2.
struct ServerLoggerTest : sdk::LeaderboardFixture {};

TEST_F(ServerLoggerTest, EachConnectionOpensASessionWithEveryField) {
  LaunchAndOpen();
  const std::vector<nlohmann::ordered_json> first = leaderboard->received("init_session");
  ASSERT_EQ(first.size(), 1u);
  const nlohmann::ordered_json& init = first[0]["data"];
  std::vector<std::string> keys;
  // The ordered JSON type keeps the keys as they were sent, so this comparison covers their order
  // as well as their names.
  for (const auto& [key, value] : init.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"accessToken", "platform", "version", "timeZone", "advertId",
                                            "remoteConfigId", "launchCount", "packageName", "appId", "properties"}));
  EXPECT_EQ(init["accessToken"], "") << "a new installation has no token yet";
  EXPECT_EQ(init["platform"], 4);
  // Only the part after the dot is sent: 1.12 gives 12.
  EXPECT_EQ(init["version"], 12) << "version 1.12";
  EXPECT_FALSE(init["timeZone"].get<std::string>().empty());
  EXPECT_EQ(init["advertId"], "");
  EXPECT_EQ(init["remoteConfigId"], 0);
  EXPECT_EQ(init["launchCount"], 1);
  EXPECT_EQ(init["packageName"], "com.flipride.game");
  EXPECT_EQ(init["appId"], -1);
  EXPECT_TRUE(init["properties"].is_null());

  // The answer's token and user are kept; the next launch presents the token and is the same user.
  const RemotePref kept = Logger()->remotePref();
  // kept is a copy, taken before the relaunch, so that it can be compared with the state of the
  // next launch.
  ASSERT_FALSE(kept.AccessToken.empty());
  ASSERT_TRUE(kept.UserInfo.has_value());
  // Reads the token back from storage, which is where the next launch has to find it.
  EXPECT_EQ(RemotePref::Load().AccessToken, kept.AccessToken);
  Relaunch();
  // Shortened again after the relaunch, because this path does not go through LaunchAndOpen.
  Logger()->reconnectDelay = 0.1f;
  ASSERT_TRUE(RunUntil([&] { return Count("OnInitSession: ") == 2; }));
  const nlohmann::ordered_json second = leaderboard->received("init_session").back()["data"];
  EXPECT_EQ(second["accessToken"], kept.AccessToken);
  EXPECT_EQ(second["launchCount"], 2);
  EXPECT_EQ(Logger()->remotePref().UserInfo->userId, kept.UserInfo->userId);
}

TEST_F(ServerLoggerTest, AnswersReachEveryCallbackAskedBefore) {
  LaunchAndOpen();
  // The list alternates names and values. Numbers travel as text: 21.5f becomes "21.5" and 7
  // becomes "7".
  VantorSdk::UpdateUserInfo({std::string("board_3"), 21.5f, std::string("skin"), 7});
  // The lambda runs at once; it lets the message be a constant although it must be waited for
  // first.
  const nlohmann::ordered_json update = [&] {
    EXPECT_TRUE(RunUntil([&] { return !leaderboard->received("update_property").empty(); }));
    return leaderboard->received("update_property").at(0)["data"];
  }();
  EXPECT_EQ(update, nlohmann::ordered_json::parse(R"({"keyValues":{"board_3":"21.5","skin":"7"},"properties":null})"));

  std::vector<SCLeaderBoard> first, second;
  VantorSdk::GetTopRank(3, 10, {"skin"}, [&](const SCLeaderBoard* b) { first.push_back(*b); });
  ASSERT_TRUE(RunUntil([&] { return first.size() == 1; }));
  ASSERT_EQ(first[0].userInfos.size(), 1u);
  EXPECT_EQ(first[0].leaderBoardId, 3);
  EXPECT_EQ(first[0].userInfos[0].userId, Logger()->remotePref().UserInfo->userId);
  EXPECT_DOUBLE_EQ(first[0].userInfos[0].score, 21.5);
  EXPECT_EQ(first[0].userInfos[0].rank, 1);
  EXPECT_EQ(first[0].userInfos[0].GetIntProperty("skin"), 7);
  const nlohmann::ordered_json asked = leaderboard->received("leader_board").at(0)["data"];
  // The count 10 is turned into a range, from 0 to 10.
  EXPECT_EQ(asked, nlohmann::ordered_json::parse(R"({"leaderBoardId":3,"from":0,"to":10,"properties":["skin"]})"));

  // A later board answer reaches the earlier callback too: listeners stay.
  VantorSdk::GetTopRank(3, 5, {}, [&](const SCLeaderBoard* b) { second.push_back(*b); });
  ASSERT_TRUE(RunUntil([&] { return second.size() == 1; }));
  // One answer to its own request and one to the later request.
  EXPECT_EQ(first.size(), 2u);

  std::vector<SCMyRank> near, mine;
  VantorSdk::GetNearbyMyRank(3, 2, 2, {}, [&](const SCMyRank* r) { near.push_back(*r); });
  VantorSdk::GetMyRank(3, {}, [&](const SCMyRank* r) { mine.push_back(*r); });
  // Both requests are made before any answer can be handled, so both callbacks are in place for
  // both answers and each list reaches two.
  ASSERT_TRUE(RunUntil([&] { return mine.size() == 2 && near.size() == 2; }));
  ASSERT_EQ(mine[0].userInfos.size(), 1u);
  EXPECT_EQ(mine[0].userInfos[0].rank, 1);
  const std::vector<nlohmann::ordered_json> rankAsks = leaderboard->received("my_rank");
  ASSERT_EQ(rankAsks.size(), 2u);
  EXPECT_EQ(rankAsks[0]["data"]["above"], 2);
  // A plain rank request is the nearby request with no neighbours: above and below are both 0.
  EXPECT_EQ(rankAsks[1]["data"]["above"], 0);
  EXPECT_EQ(rankAsks[1]["data"]["below"], 0);

  std::vector<SCUserInfo> me;
  VantorSdk::GetMyUserInfo({"skin", "board_3"}, [&](const SCUserInfo* u) { me.push_back(*u); });
  ASSERT_TRUE(RunUntil([&] { return me.size() == 1; }));
  ASSERT_TRUE(me[0].userInfo.has_value());
  EXPECT_EQ(me[0].userInfo->GetProperty("skin"), "7");
  // Properties are kept as text and converted on reading, so "21.5" comes back as 21.5.
  EXPECT_FLOAT_EQ(me[0].userInfo->GetFloatProperty("board_3"), 21.5f);
  // No user id is sent; the server takes the null to mean the user of this session.
  EXPECT_TRUE(leaderboard->received("user_info").at(0)["data"]["userId"].is_null()) << "my own record";
  // The rank update and the rank notice have no request of their own in this test; the server
  // sends them unasked.
  for (const char* line :
       {"ReceiveLeaderBoard: ", "ReceiveMyRank: ", "ReceiveUserInfo: ", "ReceiveUpdateRank: ", "ReceiveRankNotify: "})
    EXPECT_GE(Count(line), 1u) << line;
}

TEST_F(ServerLoggerTest, BoardsRankTheBestTimesOfTwoPlayersInOrder) {
  LaunchAndOpen();
  VantorSdk::UpdateUserInfo({std::string("board_5"), 30.25f});
  VantorSdk::UpdateUserInfo({std::string("board_5"), 41.0f});  // slower: the best stays
  // Both times must have reached the server before the relaunch ends this connection.
  ASSERT_TRUE(RunUntil([&] { return leaderboard->received("update_property").size() == 2; }));
  const std::string firstPlayer = Logger()->remotePref().UserInfo->userId;

  // The open preferences belong to the first installation. They are closed before the data folder
  // changes, so the relaunch finds no token there and the server creates a new user.
  Engine::Preferences::Close();
  test::TempDataFolder other;  // another installation
  Relaunch();
  Logger()->reconnectDelay = 0.1f;
  ASSERT_TRUE(RunUntil([&] { return Count("OnInitSession: ") == 2; }));
  const std::string secondPlayer = Logger()->remotePref().UserInfo->userId;
  ASSERT_NE(secondPlayer, firstPlayer);
  std::vector<SCRankNotify> notices;
  // Added after the relaunch, so that the listener sits on the logger now in use.
  Logger()->OnRankNotify.push_back([&](const SCRankNotify& n) { notices.push_back(n); });
  VantorSdk::UpdateUserInfo({std::string("board_5"), 28.5f});
  ASSERT_TRUE(RunUntil([&] { return notices.size() == 1; }));
  // 28.5 beats 30.25, so nobody is above the second player and the first player, just passed, is
  // below.
  EXPECT_FALSE(notices[0].above) << "first now";
  ASSERT_TRUE(notices[0].below);
  EXPECT_EQ(notices[0].below->userId, firstPlayer) << "the one passed";
  EXPECT_EQ(notices[0].rankAboveTo, 1);
  std::optional<SCLeaderBoard> board;
  VantorSdk::GetTopRank(5, 10, {}, [&](const SCLeaderBoard* b) { board = *b; });
  ASSERT_TRUE(RunUntil([&] { return board.has_value(); }));
  ASSERT_EQ(board->userInfos.size(), 2u);
  EXPECT_EQ(board->userInfos[0].userId, secondPlayer);
  EXPECT_DOUBLE_EQ(board->userInfos[0].score, 28.5);
  EXPECT_EQ(board->userInfos[1].userId, firstPlayer);
  // The slower 41.0 sent later did not replace 30.25. Ranks count from 1, so this second entry has
  // rank 2.
  EXPECT_DOUBLE_EQ(board->userInfos[1].score, 30.25);
  EXPECT_EQ(board->userInfos[1].rank, 2);
}

// A record that can list its fields but says nothing about which event it belongs to.
struct NoEventName {
  int32_t level = 4;
  template <class V> void Fields(V& v) { v("level", level); }
};

TEST_F(ServerLoggerTest, ARecordWithoutAnEventNameIsNotSent) {
  LaunchAndOpen();
  const NoEventName record;
  // The record is written to the log as JSON and dropped. The null one that follows must not reach
  // the server either.
  Logger()->Send(&record);
  Logger()->Send<NoEventName>(nullptr);
  EXPECT_EQ(Count("Emit unknown event: {\"level\":4}"), 1u);
  // What was sent after it arrives, and nothing before it did.
  Logger()->GetUserInfo(std::string("nobody"), std::nullopt);
  // The request just made is a marker: messages on one connection keep their order, so once it has
  // arrived, anything sent before it must be in the list too.
  ASSERT_TRUE(RunUntil([&] { return !leaderboard->received("user_info").empty(); }));
  std::vector<std::string> events;
  for (const nlohmann::ordered_json& e : leaderboard->received()) events.push_back(e["event"]);
  EXPECT_EQ(events, (std::vector<std::string>{"connect", "init_session", "user_info"}));
}

TEST_F(ServerLoggerTest, TheServerGoingAwayAndComingBackIsAReconnection) {
  LaunchAndOpen();
  Logger()->Log("ride", {std::string("level"), 2, std::string("won"), true});
  Logger()->Log("odd", {std::string("level")});  // an odd list is ignored
  ASSERT_TRUE(RunUntil([&] { return !leaderboard->received("log").empty(); }));
  // Values become text, true as "True", and the event name is added after the caller's own pairs.
  EXPECT_EQ(leaderboard->received("log")[0]["data"],
            nlohmann::ordered_json::parse(R"({"level":"2","won":"True","event":"ride"})"));

  leaderboard->Stop();
  // The client has to notice the loss first; before that, Log would still try to send instead of
  // keeping the event.
  ASSERT_TRUE(RunUntil([&] { return !Logger()->connected(); }));
  Logger()->Log("offline", {std::string("n"), 1});
  ASSERT_EQ(Logger()->listEventLogOffline.size(), 1u);
  // Added while offline, to be carried by the next game_session message as its actions.
  Logger()->AddGameSession({3, 4});
  ASSERT_TRUE(leaderboard->Start());
  // A longer limit than usual, because the server process has to start and the client has to reach
  // its next attempt.
  ASSERT_TRUE(RunUntil([&] { return Count("OnInitSession: ") == 2; }, 20.0)) << "no reconnection";
  const std::vector<nlohmann::ordered_json> inits = leaderboard->received("init_session");
  // The record of received messages survives the server's restart, so the first session is still
  // counted.
  ASSERT_EQ(inits.size(), 2u);
  EXPECT_EQ(inits[1]["data"]["accessToken"], Logger()->remotePref().AccessToken) << "the same user again";

  // The game session's answer sends what was kept while offline, once.
  Engine::Application::NotifyPause(true);
  // Pausing and coming back makes the client send its game session; the reconnection alone has not
  // sent the kept event.
  Engine::Application::NotifyPause(false);
  ASSERT_TRUE(RunUntil([&] { return leaderboard->received("log").size() == 2; }));
  EXPECT_EQ(leaderboard->received("log")[1]["data"], nlohmann::ordered_json::parse(R"({"n":"1","event":"offline"})"));
  const nlohmann::ordered_json session = leaderboard->received("game_session").at(0)["data"];
  EXPECT_EQ(session["actions"], nlohmann::ordered_json::parse("[3,4]"));
  // A reconnection is not a new launch, so the count stays at 1.
  EXPECT_EQ(session["launchCount"], 1);
  EXPECT_GT(session["sessionTime"].get<double>(), 0.0);
  EXPECT_TRUE(Logger()->listEventLogOffline.empty());
  EXPECT_EQ(Count("ServerLogger: OnGameSession, sessionId=" + Logger()->sessionId), 1u);
  // Leaves time for a second delivery of the kept event before the count is checked again.
  RunFor(0.5f);
  EXPECT_EQ(leaderboard->received("log").size(), 2u);
}

// The facade answers null at once when nothing can answer.
TEST_F(ServerLoggerTest, RequestsAnswerNullAtOnceWhenTheyCannotBeAsked) {
  struct Case {
    const char* what;
    bool withServer;
    bool initialised;
  };
  // The order matters: the first case needs an SDK that was never started, and the second one
  // starts it.
  for (const Case c : {Case{"before start-up", true, false}, Case{"with no leaderboard server", false, true}}) {
    SCOPED_TRACE(c.what);
    // Must come before the start, which decides from this address whether a logger is created.
    if (!c.withServer) config.erase("leaderboardUrl");
    if (c.initialised) Relaunch();
    EXPECT_EQ(Logger() != nullptr, c.withServer && c.initialised);
    int nulls = 0;
    VantorSdk::GetTopRank(1, 3, {}, [&](const SCLeaderBoard* b) { nulls += b == nullptr; });
    VantorSdk::GetMyRank(1, {}, [&](const SCMyRank* r) { nulls += r == nullptr; });
    VantorSdk::GetNearbyMyRank(1, 1, 1, {}, [&](const SCMyRank* r) { nulls += r == nullptr; });
    VantorSdk::GetUserInfo(std::string("x"), {}, [&](const SCUserInfo* u) { nulls += u == nullptr; });
    VantorSdk::GetMyUserInfo({}, [&](const SCUserInfo* u) { nulls += u == nullptr; });
    // An update has no callback to answer; without a logger it must simply do nothing.
    VantorSdk::UpdateUserInfo({std::string("board_1"), 3});
    // Checked without letting any time pass, so the five callbacks must have run inside the calls
    // themselves.
    EXPECT_EQ(nulls, 5);
  }
  RunFor(0.3f);
  // The server has been running since SetUp, so an empty record means that not even a connection
  // was attempted successfully.
  EXPECT_TRUE(leaderboard->received().empty());
}

}  // namespace
