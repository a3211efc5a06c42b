#pragma once
// WebSocket client connections that never block: Open() starts the connection
// and returns; its events (open, each text message, close) arrive on the main
// thread, in the FrameStart phase of later frames, like Http's answers.
// wss certificates are always verified (against the system's store, or the
// CA bundle Http::SetCaBundle() set); the handshake has a timeout; a message
// or frame larger than the limit closes the connection (status 1009), and a
// binary message closes it too, since nothing here speaks binary.
//
//   WebSocketHandle ws = WebSocket::Open({.url = "wss://example.test/io"},
//       {.onOpen = [] {...}, .onMessage = [](std::string_view m) {...},
//        .onClose = [](std::string_view reason) {...}});
//   WebSocket::Send(ws, "hello");
//
// Cost: each connection owns its own small library context; a frame with no
// connection costs one branch. Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct WebSocketRequest {
  std::string url;                   // ws:// or wss://, with path and query
  std::vector<std::string> headers;  // extra handshake headers, "Name: value"
  int connectTimeoutMs = 10000;      // until the handshake is done
  size_t maxMessageBytes = 1 << 20;  // larger messages close the connection
};

// Names one connection; 0 names none.
struct WebSocketHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const WebSocketHandle&) const = default;
};

class WebSocket {
 public:
  struct Handlers {
    std::function<void()> onOpen;
    std::function<void(std::string_view message)> onMessage;
    // Once, when the connection fails or ends for any reason but Close().
    std::function<void(std::string_view reason)> onClose;
  };

  // A URL that is not ws:// or wss:// closes at once (reported from a later poll).
  static WebSocketHandle Open(WebSocketRequest request, Handlers handlers);
  // Queues one text message; false when the connection is not open.
  static bool Send(WebSocketHandle handle, std::string text);
  // Ends the connection; its handlers are never called again.
  static void Close(WebSocketHandle handle);
  static void CloseAll();
  static size_t openCount();

  // Moves every connection on and delivers its events. The FrameStart hook
  // calls it; a caller that runs no frames may call it itself.
  static void Poll();
};

}  // namespace Engine
