// The event-log client against a real HTTPS service on loopback: the client
// id, the version number, session start with its redirect and retries, the
// queue with its attempts, direct sends, and property reads.
#include <algorithm>
#include <atomic>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Time.h"
#include "Engine/Platform/Preferences.h"
#include "VantorSdk/SdkFixture.h"

namespace {

using Vantor::VantorLog;
using Vantor::VantorSdk;

// Adds nothing to the SDK fixture and only gives these tests their own suite name.
struct VantorLogTest : sdk::SdkFixture {};

TEST_F(VantorLogTest, TheClientIdIsMadeOnceAndSentEveryLaunch) {
  // The route has to be in place before Launch(), because the session start goes out without being
  // asked for.
  ServeSession();
  Launch();
  ASSERT_TRUE(RunUntil([&] { return SessionOpen(); }));
  const std::string id = ClientId();
  EXPECT_EQ(id.size(), VantorLog::CLIENT_ID_LENGTH);
  // Finding no character outside CHARS means that the id can be put into a URL path without any
  // encoding.
  EXPECT_EQ(id.find_first_not_of(VantorLog::CHARS), std::string::npos) << id;

  // The second launch has to read the stored id back, since nothing else carries it over.
  Relaunch();
  ASSERT_TRUE(RunUntil([&] { return SessionOpen(); }));
  EXPECT_EQ(ClientId(), id);
  const std::string start = "/log/v1/session_start/tok/" + id + "?version=_i12&platform=_i4";
  // Comparing the full list also shows that each launch asks for its session exactly once.
  EXPECT_EQ(server.received(), (std::vector<std::string>{start, start}));

  // A stored id that is not one of ours is replaced rather than written into paths.
  Engine::Preferences::SetString(VantorLog::CLIENT_ID, "../../admin?x=");
  Relaunch();
  EXPECT_EQ(ClientId().size(), VantorLog::CLIENT_ID_LENGTH);
  // The replacement must be stored too, or the next launch would find the bad id again.
  EXPECT_EQ(Engine::Preferences::GetString(VantorLog::CLIENT_ID), ClientId());
}

// The number comes from the part after "1.": 1.12 gives 12, and with an A/B test id of 5 it gives
// 12 * 1000 + 5 = 12005. A version of any other shape gives 1 and logs an error, whatever the test
// id.
TEST_F(VantorLogTest, VersionNumbers) {
  struct Case {
    const char* version;
    int abTestId;
    int number;
  };
  const Case cases[] = {{"1.12", -1, 12}, {"1.12", 5, 12005}, {"1.7", 3, 7003}, {"1.0", -1, 0},
                        {"2.0", -1, 1},   {"1", -1, 1},        {"1.2.3", -1, 1}, {"1.x", 5, 1}, {"", -1, 1}};
  int errors = 0;
  // Only the version message is counted, so other errors logged on the way do not disturb the
  // result.
  Engine::Debug::messageLogged().Add([&](Engine::LogType type, std::string_view line) {
    if (type == Engine::LogType::Error && line.find("Version Code format invalid") != std::string_view::npos) ++errors;
  });
  int expectedErrors = 0;
  for (const Case& c : cases) {
    Engine::Application::Configure("com.flipride.game", c.version, "flipride", true);
    VantorSdk::abTestId = c.abTestId;
    EXPECT_EQ(VantorLog::GetAppVersion(), c.number) << c.version << " / " << c.abTestId;
    // A result of 1 stands for the fallback here. A valid row such as 1.1 without a test id would
    // also give 1 and upset this count, so keep such a row out of the table.
    if (c.number == 1) ++expectedErrors;
  }
  // This is static and would carry over into later tests.
  VantorSdk::abTestId = -1;
  // The handler refers to the local `errors`, so it must be removed before the test returns.
  Engine::Debug::messageLogged().Clear();
  EXPECT_EQ(errors, expectedErrors);
}

TEST_F(VantorLogTest, EventsBeforeTheSessionAreSentInOrderOnceItOpens) {
  // Written by the test's thread and read by the server's, hence atomic.
  std::atomic<bool> open{false};
  server.server().Get(R"(/log/v1/session_start/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    // Recorded before the handler starts to wait, so the test can see that the request has arrived
    // while its answer is still held back.
    server.Record(req);
    while (!open) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    res.set_content(R"({"status":0,"sessionId":"s1"})", "application/json");
  });
  ServeEvents();
  Launch();
  for (const char* e : {"e1", "e2", "e3"}) VantorLog::Log(e, {std::string("n"), 1});
  VantorLog::Log("plain", {});
  ASSERT_TRUE(RunUntil([&] { return Received() == 1; }));
  // Runs some more frames with the session still closed, giving an event sent too early the time
  // to show up.
  RunFor(0.2f);
  EXPECT_EQ(Received(), 1u) << "nothing but the session start goes out before the session opens";
  EXPECT_EQ(VantorLog::Instance()->pendingRequests().size(), 4u);
  open = true;
  // Five requests: the session start and the four queued events.
  ASSERT_TRUE(RunUntil([&] { return Received() == 5; }));
  const std::string base = "/log/v1/log/tok/" + ClientId() + "/";
  const auto got = server.received();
  // Skips the session start. The order of the rest is compared too, so the queue must be sent
  // first in, first out.
  EXPECT_EQ(std::vector<std::string>(got.begin() + 1, got.end()),
            (std::vector<std::string>{base + "e1?n=_i1", base + "e2?n=_i1", base + "e3?n=_i1", base + "plain"}));
}

TEST_F(VantorLogTest, ARedirectMovesLaterRequestsButNotQueuedOnes) {
  // A second service on its own port, with another base path, so each request shows which base it
  // was built on.
  test::LoopbackHttps moved;
  moved.server().Get(R"(/v2/session_start/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    moved.Record(req);
    res.set_content(R"({"status":0,"sessionId":"s2"})", "application/json");
  });
  moved.server().Get(R"(/v2/log/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    moved.Record(req);
    res.set_content(R"({"status":0})", "application/json");
  });
  server.server().Get(R"(/log/v1/session_start/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    server.Record(req);
    // Status 1 together with a baseUrl tells the client to start its session again at the new
    // address.
    res.set_content(nlohmann::json{{"status", 1}, {"baseUrl", moved.Url("/v2")}}.dump(), "application/json");
  });
  ServeEvents();
  Launch();
  VantorLog::Log("early", {});
  // The old server sees the first session start and the queued event. "early" was logged before
  // the redirect, and its URL keeps the base that was in force then.
  ASSERT_TRUE(RunUntil([&] { return SessionOpen() && Received() == 2; }));
  VantorLog::Log("late", {});
  ASSERT_TRUE(RunUntil([&] { return moved.received().size() == 2; }));
  const std::string id = ClientId();
  EXPECT_EQ(server.received()[1], "/log/v1/log/tok/" + id + "/early");
  // rfind with position 0 can match only at the start, so this is a prefix test that leaves the
  // query open.
  EXPECT_EQ(moved.received()[0].rfind("/v2/session_start/tok/" + id + "?", 0), 0u) << moved.received()[0];
  EXPECT_EQ(moved.received()[1], "/v2/log/tok/" + id + "/late");
  EXPECT_EQ(VantorLog::Instance()->baseUrl(), moved.Url("/v2"));
}

TEST_F(VantorLogTest, UnsafeRedirectsAndBadAnswersAreRetriedEveryFiveSeconds) {
  // Each answer below is a failed session start: the client stays on its base and tries again 5 s later.
  const std::string answers[] = {
      nlohmann::json{{"status", 1}, {"baseUrl", "http://127.0.0.1:1/log/v1"}}.dump(),
      nlohmann::json{{"status", 1}, {"baseUrl", "https://user:pw@127.0.0.1/log/v1"}}.dump(),
      nlohmann::json{{"status", 1}, {"baseUrl", "https://@evil/log/v1"}}.dump(),
      nlohmann::json{{"status", 1}}.dump(),
      R"({"status":0})",                  // no session id
      R"({"status":"0","sessionId":"s"})",  // a status that is not a number
      R"({"status":7,"sessionId":"s"})",
      "<html>oops</html>",
      "{\"status\":0,\"sessionId\":\"\xff\xfe\"}",  // not UTF-8
      std::string(200 * 1024, '{'),                // larger than any answer may be
  };
  // Counts the attempts and picks the answer for each. It is atomic because the handler runs on
  // the server's threads.
  std::atomic<size_t> next{0};
  server.server().Get(R"(/log/v1/session_start/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    server.Record(req);
    const size_t i = next++;
    // Once the list is used up, the next attempt gets a proper session, which ends the wait below.
    if (i < std::size(answers)) res.set_content(answers[i], "application/json");
    else res.set_content(R"({"status":0,"sessionId":"finally"})", "application/json");
  });
  Launch();
  VantorLog::Log("kept", {});
  const float started = Engine::Time::time();
  ASSERT_TRUE(RunUntil([&] { return SessionOpen(); }, 30.0));
  EXPECT_EQ(*VantorLog::Instance()->sessionId(), "finally");
  // One request for each bad answer and one for the good one. No log route is served here, so the
  // queued event adds nothing to the record.
  EXPECT_EQ(Received(), std::size(answers) + 1);
  // With ten bad answers this asks for at least 50 seconds on the game's clock.
  EXPECT_GE(Engine::Time::time() - started, 5.0f * std::size(answers)) << "five seconds between attempts";
  // None of the offered addresses was taken over, not even for a while: all the attempts were
  // recorded by this same server.
  EXPECT_EQ(VantorLog::Instance()->baseUrl(), server.Url("/log/v1"));
}

TEST_F(VantorLogTest, FailingAnswersAndStallsKeepTheSessionComing) {
  std::atomic<int> calls{0};
  server.server().Get(R"(/log/v1/session_start/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    server.Record(req);
    // Numbers the attempts from 0: a server error, then a stall, then a good answer.
    const int n = calls++;
    if (n == 0) res.status = 500;
    else if (n == 1) server.Stall(2.0);  // past the client's timeout
    else res.set_content(R"({"status":0,"sessionId":"s1"})", "application/json");
  });
  // Set before Launch(), so the first request already has it. With 300 ms the stall of 2 s counts
  // as a timeout.
  VantorLog::requestTimeoutMs = 300;
  Launch();
  ASSERT_TRUE(RunUntil([&] { return SessionOpen(); }, 20.0));
  // Three calls mean that the error and the timeout each led to one new attempt.
  EXPECT_EQ(calls.load(), 3);
}

TEST_F(VantorLogTest, TheSessionStartsWhenTheServiceComesUp) {
  // Read before Stop(), because the service must come back on the very port that the client has in
  // its address.
  const int port = server.port();
  server.Stop();
  Launch();
  VantorLog::Log("offline", {std::string("k"), std::string("v")});
  RunFor(12.0f);  // at least two attempts fail on a closed port
  EXPECT_FALSE(SessionOpen());
  EXPECT_TRUE(VantorSdk::isInitialized) << "the game goes on without the service";

  // The same port, so the client finds the service without any change on its side.
  test::LoopbackHttps back(port);
  back.server().Get(R"(/log/v1/session_start/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    back.Record(req);
    res.set_content(R"({"status":0,"sessionId":"s1"})", "application/json");
  });
  back.server().Get(R"(/log/v1/log/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    back.Record(req);
    res.set_content(R"({"status":0})", "application/json");
  });
  // Two requests: the session start, and the event that had waited in the queue through the failed
  // attempts.
  ASSERT_TRUE(RunUntil([&] { return back.received().size() == 2; }, 20.0));
  EXPECT_EQ(back.received()[1], "/log/v1/log/tok/" + ClientId() + "/offline?k=v");
}

TEST_F(VantorLogTest, AFailingEventIsTriedSixTimesTwoSecondsApartThenDropped) {
  ServeSession();
  std::atomic<int> attempts{0};
  server.server().Get(R"(/log/v1/log/.*)", [&](const httplib::Request&, httplib::Response& res) {
    ++attempts;
    res.status = 500;
  });
  Launch();
  ASSERT_TRUE(RunUntil([&] { return SessionOpen(); }));
  const float sent = Engine::Time::time();
  VantorLog::Log("doomed", {});
  // Both parts are needed. The server counts the sixth attempt as it arrives, but the queue is
  // emptied only after the client has handled the answer.
  ASSERT_TRUE(RunUntil([&] { return attempts == 6 && VantorLog::Instance()->pendingRequests().empty(); }));
  // The first re-send follows the failed direct one at once; the next four wait two seconds each.
  EXPECT_GE(Engine::Time::time() - sent, 4 * VantorLog::LOG_RETRY_TIME);
  // Longer than the wait between two attempts, so a seventh would have been seen.
  RunFor(5.0f);
  EXPECT_EQ(attempts.load(), 6) << "dropped after the sixth attempt";
}

// An HTTP success whose body reports a non-zero status is still an answer. The service has seen
// the event, so sending it again would not help.
TEST_F(VantorLogTest, ANonZeroStatusCountsAsDelivered) {
  ServeSession();
  std::atomic<int> attempts{0};
  // One route for both kinds of request, so `attempts` counts the event and the property update
  // together.
  server.server().Get(R"(/log/v1/(log|set)/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    server.Record(req);
    ++attempts;
    res.set_content(R"({"status":3,"message":"no such event"})", "application/json");
  });
  Launch();
  ASSERT_TRUE(RunUntil([&] { return SessionOpen(); }));
  VantorLog::Log("odd", {});
  VantorLog::SetProperties({std::string("skin"), 4, std::string("names"), std::vector<std::string>{"a b", "c"}});
  ASSERT_TRUE(RunUntil([&] { return attempts == 2; }));
  // Longer than the wait between retries, so a second try of either request would raise the count.
  RunFor(5.0f);
  EXPECT_EQ(attempts.load(), 2);
  const auto got = server.received();  // the two direct sends may arrive in either order
  // Searched for in the whole list, because its place there is not fixed. In the list value the
  // space is encoded but the ";" between the items is not.
  EXPECT_NE(std::find(got.begin(), got.end(), "/log/v1/set/tok/" + ClientId() + "?skin=_i4&names=_Sa%20b;c"), got.end());
}

TEST_F(VantorLogTest, PropertyReads) {
  std::atomic<bool> open{false};
  // This handler does not record its request, so the server's list holds only property reads and
  // can be compared as it is.
  server.server().Get(R"(/log/v1/session_start/.*)", [&](const httplib::Request&, httplib::Response& res) {
    while (!open) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    res.set_content(R"({"status":0,"sessionId":"s1"})", "application/json");
  });
  server.server().Get(R"(/log/v1/get/.*)", [&](const httplib::Request& req, httplib::Response& res) {
    server.Record(req);
    res.set_content(R"({"status":0,"clientData":{"coins":7}})", "application/json");
  });
  Launch();

  int calls = 0;
  // The callback gets a pointer that may be null, so it is checked before it is read.
  VantorLog::GetProperties([&](const Vantor::GetPropertiesResponse* r) {
    ++calls;
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 1);
    EXPECT_EQ(r->message, "Session null. Call Start first");
  }, {"coins"});
  // No frame has run since the call, so the callback must have been called from inside
  // GetProperties().
  EXPECT_EQ(calls, 1) << "answered at once, before the session opens";

  open = true;
  ASSERT_TRUE(RunUntil([&] { return SessionOpen(); }));
  VantorLog::GetProperties([&](const Vantor::GetPropertiesResponse*) { ++calls; }, {});
  RunFor(0.5f);
  EXPECT_EQ(calls, 1) << "empty keys: nothing sent, no answer";
  EXPECT_TRUE(server.received().empty());

  // Empty until the answer arrives, so that waiting can be told from a value of 0.
  std::optional<int> coins;
  VantorLog::GetProperties([&](const Vantor::GetPropertiesResponse* r) {
    ASSERT_TRUE(r);
    // The fallback of 0 lets the wait end even without "coins" in the answer, and the comparison
    // with 7 then fails clearly.
    coins = r->clientData.value("coins", 0);
  }, {"coins", "skin"});
  ASSERT_TRUE(RunUntil([&] { return coins.has_value(); }));
  EXPECT_EQ(*coins, 7);
  // The keys travel as one text list, "_S" and then the names joined by ";". "skin" is asked for
  // although the answer does not hold it.
  EXPECT_EQ(server.received(), (std::vector<std::string>{"/log/v1/get/tok/" + ClientId() + "?keys=_Scoins;skin"}));
}

TEST_F(VantorLogTest, WithoutAnAddressNothingLeavesTheMachine) {
  // The service is up and would answer, so the silence below can come only from the missing
  // address.
  ServeSession();
  // Must happen before Launch(), which is when the client gets its configuration.
  config.erase("eventLogUrl");
  Launch();
  VantorLog::Log("kept", {});
  // Longer than the five seconds between session attempts, so a retry would also have been
  // noticed.
  RunFor(6.0f);
  EXPECT_FALSE(SessionOpen());
  // The event is kept in the queue and not dropped.
  EXPECT_EQ(VantorLog::Instance()->pendingRequests().size(), 1u);
  EXPECT_TRUE(server.received().empty());
}

}  // namespace
