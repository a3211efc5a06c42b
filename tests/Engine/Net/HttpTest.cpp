/*
 * Runs the HTTP client against a TLS server on loopback and checks what reaches the caller's
 * callback. A test registers its handlers, sends requests, and then polls, directly or through the
 * frame loop, since that is where callbacks are delivered. The CA bundle and the requests in
 * flight are static state of the client, so the fixture sets the test CA before each test and
 * cancels and clears everything after it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "Engine/Core/PlayerLoop.h"
#include "Engine/Net/Http.h"
#include "support/LoopbackHttps.h"

namespace {

using Engine::Http;
using Engine::HttpRequest;
using Engine::HttpResponse;
using Engine::HttpResult;

class HttpTest : public ::testing::Test {
 protected:
  HttpTest() { Http::SetCaBundle(test::LoopbackHttps::ca()); }
  ~HttpTest() override {
    // Callbacks hold references to locals of the finished test, so no request may stay pending.
    // This also runs before the server member is destroyed.
    Http::CancelAll();
    Http::SetCaBundle({});
  }

  // Sends one request and waits for its answer (the test may wait; a frame never does).
  std::optional<HttpResponse> Fetch(HttpRequest request, double seconds = 10.0) {
    // Stays empty if the deadline passes, so callers first assert that there is an answer at all
    // and then look at whether it succeeded.
    std::optional<HttpResponse> answer;
    Http::Send(std::move(request), [&](const HttpResponse& r) { answer = r; });
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!answer && std::chrono::steady_clock::now() < until) Http::PollWaiting(20);
    return answer;
  }

  test::LoopbackHttps server;
};

TEST_F(HttpTest, AnswersArriveThroughTheFrameLoopWithoutBlockingIt) {
  server.server().Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
    // Body and header are joined into one string, so a single comparison later shows that both
    // were sent.
    res.set_content(req.body + "|" + req.get_header_value("X-Test"), "text/plain");
  });
  std::optional<HttpResponse> answer;
  Http::Send({.url = server.Url("/echo"), .method = "POST", .body = "{\"a\":1}", .headers = {"X-Test: yes"}},
             [&](const HttpResponse& r) { answer = r; });
  // The request counts as in flight as soon as Send returns, before any frame has run.
  EXPECT_EQ(Http::inFlight(), 1u);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int frames = 0;
  while (!answer && std::chrono::steady_clock::now() < until) {
    // No poll is called by hand here: running a frame is enough to deliver the answer.
    Engine::PlayerLoop::Frame(1.0f / 60.0f);
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_TRUE(answer);
  EXPECT_GT(frames, 1) << "the answer cannot have been waited for inside the frame that sent it";
  EXPECT_TRUE(answer->ok()) << answer->error;
  EXPECT_EQ(answer->status, 200);
  EXPECT_EQ(answer->body, "{\"a\":1}|yes");
  EXPECT_EQ(Http::inFlight(), 0u);
}

TEST_F(HttpTest, FailuresAreReportedByKind) {
  server.server().Get("/500", [](const httplib::Request&, httplib::Response& res) {
    res.status = 500;
    res.set_content("broken", "text/plain");
  });
  bool targetReached = false;
  server.server().Get("/moved", [&](const httplib::Request&, httplib::Response& res) {
    res.set_redirect("/target");
  });
  server.server().Get("/target", [&](const httplib::Request&, httplib::Response& res) {
    targetReached = true;
    res.set_content("here", "text/plain");
  });
  server.server().Get("/stall", [&](const httplib::Request&, httplib::Response& res) {
    // Far longer than the 400 ms that the requests below allow, so the client's own timeout ends
    // the wait.
    server.Stall(5.0);
    res.set_content("late", "text/plain");
  });
  // 65536 bytes, four times the 16384 that the requests below accept.
  const std::string big(64 * 1024, 'x');
  server.server().Get("/big", [&](const httplib::Request&, httplib::Response& res) { res.set_content(big, "text/plain"); });
  server.server().Get("/big-chunked", [&](const httplib::Request&, httplib::Response& res) {
    // A chunked answer announces no total length, so the limit has to be applied to the bytes as
    // they arrive: 64 writes of 1024 pass 16384 after the sixteenth.
    res.set_chunked_content_provider("text/plain", [&](size_t, httplib::DataSink& sink) {
      for (int i = 0; i < 64; ++i) sink.write(big.data(), 1024);
      sink.done();
      return true;
    });
  });
  server.server().Get("/cut", [&](const httplib::Request&, httplib::Response& res) {
    // Announces 10000 bytes but delivers 100; the next call comes with offset 100 and returns
    // false, which leaves the body short.
    res.set_content_provider(10000, "text/plain", [&](size_t offset, size_t, httplib::DataSink& sink) {
      if (offset > 0) return false;  // drops the connection midway
      sink.write(big.data(), 100);
      return true;
    });
  });

  struct Case {
    const char* path;
    HttpResult result;
    // The status is kept even when the body fails: "/cut" and the two oversized answers give 200
    // because their headers arrived, while "/stall" gives 0 because nothing did.
    long status;
  };
  const Case cases[] = {
      {"/500", HttpResult::HttpError, 500},
      {"/moved", HttpResult::HttpError, 302},
      {"/stall", HttpResult::Timeout, 0},
      {"/big", HttpResult::TooLarge, 200},
      {"/big-chunked", HttpResult::TooLarge, 200},
      {"/cut", HttpResult::ConnectionError, 200},
  };
  for (const Case& c : cases) {
    auto answer = Fetch({.url = server.Url(c.path), .totalTimeoutMs = 400, .maxResponseBytes = 16 * 1024});
    ASSERT_TRUE(answer) << c.path;
    EXPECT_EQ(answer->result, c.result) << c.path << ": " << answer->error;
    EXPECT_EQ(answer->status, c.status) << c.path;
    EXPECT_FALSE(answer->ok()) << c.path;
    EXPECT_FALSE(answer->error.empty()) << c.path;
    // An HTTP error may carry the server's own body, so those rows are skipped. For the other
    // kinds, a cut or oversized body must not be handed over in part.
    if (c.result != HttpResult::HttpError) {
      EXPECT_TRUE(answer->body.empty()) << c.path;
    }
  }
  EXPECT_FALSE(targetReached) << "redirects are never followed";
}

TEST_F(HttpTest, CertificatesAreVerified) {
  server.server().Get("/", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  Http::SetCaBundle({});  // the system's store does not know the test CA
  auto untrusted = Fetch({.url = server.Url("/")});
  ASSERT_TRUE(untrusted);
  EXPECT_EQ(untrusted->result, HttpResult::ConnectionError);

  Http::SetCaBundle(test::LoopbackHttps::ca());
  // The CA is accepted again by now, so it is the address that does not fit. The check only rules
  // out success and leaves the kind of failure open.
  auto wrongName = Fetch({.url = "https://127.0.0.2:" + std::to_string(server.port()) + "/"});
  ASSERT_TRUE(wrongName);
  EXPECT_NE(wrongName->result, HttpResult::Success) << "the certificate names 127.0.0.1 only";

  // The same server and handler answer once both CA and name fit, so the two failures above did
  // not come from a broken server.
  auto trusted = Fetch({.url = server.Url("/")});
  ASSERT_TRUE(trusted);
  EXPECT_TRUE(trusted->ok()) << trusted->error;
}

TEST_F(HttpTest, RefusedAndOtherSchemes) {
  // Read before the server stops, so that the request goes to a port which was just given up.
  const int port = server.port();
  server.Stop();
  auto refused = Fetch({.url = "https://127.0.0.1:" + std::to_string(port) + "/"});
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->result, HttpResult::ConnectionError);

  // An unsupported scheme is reported through the callback like any other failure, and the empty
  // body shows that no file was read.
  auto file = Fetch({.url = "file:///etc/passwd"});
  ASSERT_TRUE(file);
  EXPECT_EQ(file->result, HttpResult::ConnectionError) << "only http and https are spoken";
  EXPECT_TRUE(file->body.empty());
}

TEST_F(HttpTest, CancelledRequestsNeverCallBackAndShutdownIsPrompt) {
  server.server().Get("/stall", [&](const httplib::Request&, httplib::Response& res) {
    server.Stall(30.0);
    res.set_content("late", "text/plain");
  });
  server.server().Get("/quick", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
  int calls = 0;
  auto one = Http::Send({.url = server.Url("/quick")}, [&](const HttpResponse&) { ++calls; });
  // Cancelled before any poll, so its callback cannot have run yet, however fast the server is.
  Http::Cancel(one);
  for (int i = 0; i < 10; ++i) Http::Send({.url = server.Url("/stall")}, [&](const HttpResponse&) { ++calls; });
  // Up to 200 ms of polling lets the stalled requests get under way. The cancelled one is no
  // longer counted, hence 10 and not 11.
  for (int i = 0; i < 20; ++i) Http::PollWaiting(10);
  EXPECT_EQ(Http::inFlight(), 10u);

  const auto start = std::chrono::steady_clock::now();
  Http::CancelAll();
  // The handlers stall for 30 seconds, so this bound fails if cancelling waits for the server's
  // answers.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_EQ(Http::inFlight(), 0u);
  // Polls once more after the cancel, so that a result still queued for delivery would show up in
  // the count.
  for (int i = 0; i < 5; ++i) Http::Poll();
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpTest, CallbacksMaySendAgain) {
  server.server().Get("/n", [](const httplib::Request& req, httplib::Response& res) {
    res.set_content(req.get_param_value("i"), "text/plain");
  });
  std::vector<std::string> bodies;
  // The lambda refers to the variable that holds it, so that variable must live until the last
  // answer.
  std::function<void(const HttpResponse&)> next = [&](const HttpResponse& r) {
    bodies.push_back(r.body);
    // The size after the push is the next index: answer "0" makes it 1 and asks for i=1, answer
    // "1" asks for i=2, and the third answer ends the chain. Each Send runs inside a callback, so
    // the client must cope with new requests while it delivers.
    if (bodies.size() < 3) Http::Send({.url = server.Url("/n?i=" + std::to_string(bodies.size()))}, next);
  };
  Http::Send({.url = server.Url("/n?i=0")}, next);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (bodies.size() < 3 && std::chrono::steady_clock::now() < until) Http::PollWaiting(20);
  EXPECT_EQ(bodies, (std::vector<std::string>{"0", "1", "2"}));
}

TEST(HttpEscape, PercentEncodesUtf8) {
  // Escaping goes byte by byte, so the two UTF-8 bytes of é become %C3%A9, and a space becomes
  // %20, not a plus sign. The NUL case gives its length explicitly, because a string built from
  // the bare literal would be empty.
  const std::pair<std::string, std::string> cases[] = {
      {"a b", "a%20b"}, {"x-y_z.~", "x-y_z.~"}, {"a&b=c;d?e/f+g", "a%26b%3Dc%3Bd%3Fe%2Ff%2Bg"},
      {"\xC3\xA9t\xC3\xA9", "%C3%A9t%C3%A9"}, {"", ""}, {std::string("\0", 1), "%00"},
  };
  for (const auto& [text, escaped] : cases) EXPECT_EQ(Http::EscapeQueryComponent(text), escaped) << text;
}

}  // namespace
