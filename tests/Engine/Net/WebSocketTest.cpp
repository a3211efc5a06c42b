// WebSocket connections over TLS to a scripted server on loopback: messages
// both ways with the extra headers on the handshake, certificates checked,
// and every broken or oversized frame ending the connection with a reason,
// never a crash and never a message made of it.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Engine/Net/Http.h"
#include "Engine/Net/WebSocket.h"
#include "support/RawWebSocketServer.h"

namespace {

using Engine::WebSocket;
using test::RawWebSocketServer;

// Each test scripts its own server, while the fixture records what the three callbacks report. The
// CA bundle is set through Http because the WebSocket connections use the same one.
struct WebSocketTest : ::testing::Test {
  WebSocketTest() { Engine::Http::SetCaBundle(test::LoopbackHttps::ca()); }
  ~WebSocketTest() override {
    // The callbacks write into this object, so the connections must end before its members are
    // destroyed.
    WebSocket::CloseAll();
    Engine::Http::SetCaBundle({});
  }

  Engine::WebSocketHandle Open(const std::string& url, Engine::WebSocketRequest request = {}) {
    request.url = url;
    // The callbacks get string views, so the text is copied for use after the call.
    return WebSocket::Open(std::move(request), {.onOpen = [this] { opened = true; },
                                                .onMessage = [this](std::string_view m) { messages.emplace_back(m); },
                                                .onClose = [this](std::string_view r) { closed = std::string(r); }});
  }
  bool PollUntil(const std::function<bool()>& done, double seconds = 10.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is tested before each poll, so one that already holds returns true at once.
    // State left from an earlier connection must therefore be cleared first.
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      WebSocket::Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  bool opened = false;
  std::vector<std::string> messages;
  // Optional, so that a close with an empty reason still differs from no close.
  std::optional<std::string> closed;
};

TEST_F(WebSocketTest, MessagesTravelBothWaysWithTheExtraHeaders) {
  RawWebSocketServer server([&](RawWebSocketServer::Session& s) {
    s.SendText("hello");
    // 0x01 is a text frame without the final bit, and 0x80 is a continuation with it, so the
    // client must join the two and deliver one message.
    s.SendFrame(0x01, "frag");  // a message in two frames
    s.SendFrame(0x80, "mented");
    // Holds the script until the client has sent. Without it the large message could arrive early,
    // and the wait for exactly two messages could miss its moment.
    s.ReadText();
    // The 16-bit length form ends at 65535, so 70000 needs the longer one.
    s.SendText(std::string(70000, 'x'));  // a 64-bit length header
    s.WaitClosed();
  });
  Engine::WebSocketRequest request;
  request.headers = {"X-Flip-Client: test 1"};
  const Engine::WebSocketHandle ws = Open(server.Url("/io/?a=1"), request);
  ASSERT_TRUE(PollUntil([&] { return messages.size() == 2; })) << closed.value_or("");
  EXPECT_TRUE(opened);
  EXPECT_EQ(messages, (std::vector<std::string>{"hello", "fragmented"}));
  EXPECT_TRUE(WebSocket::Send(ws, "from the client"));
  ASSERT_TRUE(PollUntil([&] { return messages.size() == 3; }));
  EXPECT_EQ(messages[2].size(), 70000u);
  EXPECT_EQ(server.heard(), std::vector<std::string>{"from the client"});
  const std::string request0 = server.requests().at(0);
  EXPECT_EQ(request0.substr(0, request0.find("\r\n")), "GET /io/?a=1 HTTP/1.1");
  EXPECT_NE(request0.find("X-Flip-Client: test 1"), std::string::npos);
  EXPECT_FALSE(closed);
  WebSocket::Close(ws);
  // Sending on a closed handle returns false, and the connection leaves the open count without
  // another poll.
  EXPECT_FALSE(WebSocket::Send(ws, "after close"));
  EXPECT_EQ(WebSocket::openCount(), 0u);
}

TEST_F(WebSocketTest, AServerTheCaDoesNotVouchForIsRefused) {
  RawWebSocketServer server([&](RawWebSocketServer::Session& s) { s.SendText("should not arrive"); });
  Engine::Http::SetCaBundle({});  // the system's store knows nothing of the test CA
  Open(server.Url());
  ASSERT_TRUE(PollUntil([&] { return closed.has_value(); }));
  // The refusal comes through onClose alone; onOpen is kept for connections that were really
  // established.
  EXPECT_FALSE(opened);
  EXPECT_TRUE(messages.empty());
}

TEST_F(WebSocketTest, FailuresBeforeTheConnectionOpensAreReportedAsCloses) {
  {
    SCOPED_TRACE("a stalled handshake times out");
    RawWebSocketServer silent([](RawWebSocketServer::Session&) {}, false);
    Engine::WebSocketRequest request;
    request.connectTimeoutMs = 300;
    Open(silent.Url(), request);
    ASSERT_TRUE(PollUntil([&] { return closed.has_value(); }, 5.0));
    // The reason quotes the configured limit, which tells this timeout from other failures.
    EXPECT_NE(closed->find("300 ms"), std::string::npos) << *closed;
  }
  // A scheme that is not a WebSocket one, user information in the address, a port above 65535 and
  // a missing host each end in onClose.
  for (const char* url : {"https://127.0.0.1:1/", "ws://user@127.0.0.1:1/", "wss://127.0.0.1:99999/", "wss://:5/"}) {
    SCOPED_TRACE(url);
    // The last reason is still stored, and PollUntil would return on it at once.
    closed.reset();
    Open(url);
    ASSERT_TRUE(PollUntil([&] { return closed.has_value(); }));
  }
  EXPECT_FALSE(opened);
}

// Each broken frame, after one good message: the good one arrives, then the
// connection ends with a reason; nothing of the broken one is delivered.
TEST_F(WebSocketTest, BrokenAndOversizedFramesEndTheConnection) {
  struct Case {
    const char* what;
    std::string bytes;
    size_t limit = 1 << 20;
    const char* reason = "";  // a part of the close reason, when ours
  };
  using S = RawWebSocketServer::Session;
  // The first header byte holds the final bit and the opcode. The 2 MiB and 8 GiB frames send only
  // 64 KiB, so they must be refused by their announced length; 8 GiB is 2 to the 33rd and does not
  // fit in 32 bits. The two 600-byte fragments each stay under the limit of 1000 but make 1200
  // together, so the limit covers the whole message.
  const std::vector<Case> cases = {
      {"a frame announcing 2 MiB", S::Header(0x81, 2 << 20) + std::string(64 << 10, 'x'), 1 << 20, "larger than"},
      {"a frame announcing 8 GiB", S::Header(0x81, 1ull << 33) + std::string(64 << 10, 'x'), 1 << 20, "larger than"},
      {"a message past the limit in fragments", S::Header(0x01, 600) + std::string(600, 'a') + S::Header(0x80, 600) +
                                                    std::string(600, 'b'),
       1000, "larger than"},
      {"a binary frame", S::Header(0x82, 3) + "\x01\x02\x03", 1 << 20, "binary"},
      {"invalid UTF-8 text", S::Header(0x81, 2) + "\xc3\x28"},
      {"a reserved bit set", S::Header(0xC1, 2) + "hi"},
      {"an unknown opcode", S::Header(0x83, 2) + "hi"},
      {"a continuation with nothing to continue", S::Header(0x80, 2) + "hi"},
      {"a fragmented control frame", S::Header(0x09, 2) + "hi"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    opened = false;
    messages.clear();
    closed.reset();
    RawWebSocketServer server([&](S& s) {
      s.SendText("good");
      s.SendRaw(c.bytes);
      // The server keeps its end open, so the close has to come from the client's own check.
      s.WaitClosed();
    });
    Engine::WebSocketRequest request;
    request.maxMessageBytes = c.limit;
    Open(server.Url(), request);
    ASSERT_TRUE(PollUntil([&] { return closed.has_value(); }));
    // The exact match also shows that no part of the broken frame was delivered.
    EXPECT_EQ(messages, std::vector<std::string>{"good"});
    EXPECT_NE(closed->find(c.reason), std::string::npos) << *closed;
  }
}

}  // namespace
