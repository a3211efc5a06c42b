/*
 * Runs each WebSocket client connection on a libwebsockets context of its own, serviced from the
 * frame loop. Open parses the address and starts connecting; OnEvent, called by the library, does
 * not run the caller's handlers but queues Pending events on the Connection. Poll services each
 * live context, drops those that ended, and then delivers the queued events, so handlers run
 * outside the library's callbacks. The `ended` flag stops further traffic, and `delivering` keeps
 * the connection list from shrinking while Poll walks it.
 */
#include "Engine/Net/WebSocket.h"

#include <libwebsockets.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>

#include "Engine/Core/PlayerLoop.h"
#include "Engine/Net/Http.h"

namespace Engine {

namespace {

using Clock = std::chrono::steady_clock;

struct Target {
  bool tls = false;
  std::string host;
  int port = 0;
  std::string path;
};

std::optional<Target> ParseUrl(std::string_view url) {
  Target t;
  if (url.starts_with("wss://")) {
    t.tls = true;
    url.remove_prefix(6);
  } else if (url.starts_with("ws://")) {
    url.remove_prefix(5);
  } else {
    return std::nullopt;
  }
  const size_t slash = url.find_first_of("/?");
  std::string_view authority = url.substr(0, slash);
  t.path = slash == std::string_view::npos ? "/" : std::string(url.substr(slash));
  if (t.path.front() == '?') t.path.insert(0, "/");
  if (authority.find('@') != std::string_view::npos) return std::nullopt;  // no user information
  std::string_view port;
  // An IPv6 address has colons of its own, so it comes in brackets, and only a colon after the
  // closing one starts the port: "[::1]:9000" gives "::1" and 9000.
  if (authority.starts_with("[")) {
    const size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    t.host = std::string(authority.substr(1, close - 1));
    authority.remove_prefix(close + 1);
    if (!authority.empty() && authority.front() != ':') return std::nullopt;
    if (!authority.empty()) port = authority.substr(1);
  } else {
    const size_t colon = authority.find(':');
    t.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) port = authority.substr(colon + 1);
  }
  if (t.host.empty()) return std::nullopt;
  t.port = t.tls ? 443 : 80;
  // An empty port, as in "host:", keeps the scheme's default. Otherwise the whole text must be a
  // number from 1 to 65535, so "80a" and "70000" are both refused.
  if (!port.empty()) {
    const auto [end, ec] = std::from_chars(port.data(), port.data() + port.size(), t.port);
    if (ec != std::errc() || end != port.data() + port.size() || t.port <= 0 || t.port > 65535) return std::nullopt;
  }
  return t;
}

enum class Kind { Open, Message, Close };
struct Pending {
  Kind kind;
  std::string text;  // the message, or why it closed
};

// One connection from Open until its last event is delivered. The library keeps a raw pointer to
// it as the context's user data, so it stays at one heap address while the list around it grows or
// shrinks.
struct Connection {
  uint64_t id = 0;
  WebSocketRequest request;
  WebSocket::Handlers handlers;
  Target target;
  lws_context* context = nullptr;
  lws* wsi = nullptr;
  // Limits only the time until the connection opens; Poll ignores it afterwards.
  Clock::time_point deadline;
  bool open = false;
  bool ended = false;  // no further events: closed, failed or timed out
  std::string partial;   // the message being received, frame by frame
  std::string failure;   // why this side is closing, reported once the library lets go
  std::deque<std::string> outgoing;
  std::vector<Pending> pending;

  ~Connection() { Drop(); }

  // Closes the socket and frees the library's state; never from inside its callbacks.
  void Drop() {
    // The members are cleared before the context is destroyed, because destroying it calls OnEvent
    // again; that call sees the null context and leaves the Connection alone.
    lws_context* doomed = context;
    context = nullptr;
    wsi = nullptr;
    if (doomed) lws_context_destroy(doomed);
  }

  // The first reason wins and later ones are ignored, so at most one Close event is queued. The
  // socket stays up until Drop, which makes this usable inside the library's callbacks.
  void End(std::string reason) {
    if (ended) return;
    ended = true;
    open = false;
    pending.push_back({Kind::Close, std::move(reason)});
  }
};

struct SocketState {
  std::vector<std::unique_ptr<Connection>> connections;
  uint64_t nextId = 1;
  bool hooked = false;
  bool delivering = false;
};

SocketState& S() {
  static SocketState state;
  return state;
}

Connection* Find(WebSocketHandle handle) {
  for (auto& c : S().connections)
    if (c->id == handle.id) return c.get();
  return nullptr;
}

// The library's single entry point for a connection's events. Returning -1 asks it to close the
// connection. Nothing here runs a handler or destroys the context.
int OnEvent(lws* wsi, lws_callback_reasons reason, void*, void* in, size_t len) {
  auto* c = static_cast<Connection*>(lws_context_user(lws_get_context(wsi)));
  if (!c || !c->context) return 0;  // being dropped
  switch (reason) {
    // Writes the request's extra headers into the handshake buffer, from *p up to end; each
    // successful call moves *p forward. A header that does not fit fails the connection.
    case LWS_CALLBACK_CLIENT_APPEND_HANDSHAKE_HEADER: {
      auto** p = static_cast<unsigned char**>(in);
      unsigned char* end = *p + len;
      for (const std::string& h : c->request.headers) {
        const size_t colon = h.find(':');
        // A line without a colon, or with nothing before it, is skipped and the handshake goes on.
        if (colon == std::string::npos || colon == 0) continue;
        // The library expects the name with its colon, so "X-Key: abc" is passed as "X-Key:" and
        // "abc".
        const std::string name = h.substr(0, colon + 1);
        std::string_view value = std::string_view(h).substr(colon + 1);
        while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
        if (lws_add_http_header_by_name(wsi, reinterpret_cast<const unsigned char*>(name.c_str()),
                                        reinterpret_cast<const unsigned char*>(value.data()),
                                        static_cast<int>(value.size()), p, end))
          return -1;
      }
      return 0;
    }
    case LWS_CALLBACK_CLIENT_ESTABLISHED:
      c->open = true;
      c->pending.push_back({Kind::Open, {}});
      if (!c->outgoing.empty()) lws_callback_on_writable(wsi);
      return 0;
    case LWS_CALLBACK_CLIENT_RECEIVE: {
      // A refused connection is dropped by the poll once the library returns
      // (closing from in here can leave it spinning on buffered TLS data);
      // until then whatever else arrives is thrown away.
      if (c->ended) return 0;
      if (lws_frame_is_binary(wsi)) {
        c->End("a binary message");
        return 0;
      }
      // The frame's announced length counts before its payload arrives, so a
      // huge frame is refused at its first bytes, not after they are buffered.
      const size_t announced = c->partial.size() + len + lws_remaining_packet_payload(wsi);
      if (announced > c->request.maxMessageBytes) {
        c->End("a message larger than " + std::to_string(c->request.maxMessageBytes) + " bytes");
        c->partial.clear();
        return 0;
      }
      c->partial.append(static_cast<const char*>(in), len);
      // A message may span several frames, and a frame several calls, so it is complete only at
      // the last byte of the last frame.
      if (lws_is_final_fragment(wsi) && lws_remaining_packet_payload(wsi) == 0) {
        c->pending.push_back({Kind::Message, std::move(c->partial)});
        // A moved-from string has no guaranteed content, so it is emptied for the next message.
        c->partial.clear();
      }
      return 0;
    }
    case LWS_CALLBACK_CLIENT_WRITEABLE: {
      if (c->outgoing.empty() || c->ended) return 0;
      std::string& text = c->outgoing.front();
      // lws_write puts the frame header in front of the payload, so LWS_PRE bytes must be free
      // before it.
      std::vector<unsigned char> buffer(LWS_PRE + text.size());
      std::copy(text.begin(), text.end(), buffer.begin() + LWS_PRE);
      const int written = lws_write(wsi, buffer.data() + LWS_PRE, text.size(), LWS_WRITE_TEXT);
      if (written < static_cast<int>(text.size())) {
        // Kept for the CLOSED event that follows the -1, which reports it instead of the general
        // text.
        c->failure = "the connection would not take a message";
        return -1;
      }
      c->outgoing.pop_front();
      // One message goes out per writable callback, so another callback is requested while any
      // remain.
      if (!c->outgoing.empty()) lws_callback_on_writable(wsi);
      return 0;
    }
    case LWS_CALLBACK_CLIENT_CONNECTION_ERROR:
      c->wsi = nullptr;
      // The text may come with a length, as a plain C string with length 0, or not at all.
      c->End(in && len ? std::string(static_cast<const char*>(in), len)
                       : (in ? std::string(static_cast<const char*>(in)) : "the connection failed"));
      return 0;
    case LWS_CALLBACK_WS_PEER_INITIATED_CLOSE:
      // An earlier failure of this side is the real cause and is not overwritten. The CLOSED event
      // reports it.
      if (c->failure.empty()) c->failure = "the server closed the connection";
      return 0;
    case LWS_CALLBACK_CLIENT_CLOSED:
      c->wsi = nullptr;
      c->End(c->failure.empty() ? "the connection was closed" : c->failure);
      return 0;
    default:
      return 0;
  }
}

// The list ends with an empty entry, as the library requires. The name is only local, since Start
// offers the server no subprotocol.
const lws_protocols kProtocols[] = {
    {"flipride-ws", &OnEvent, 0, 16 * 1024, 0, nullptr, 0},
    {nullptr, nullptr, 0, 0, 0, nullptr, 0},
};

void FrameStartHook() { WebSocket::Poll(); }

// Creates the context and begins connecting. Failures end the connection instead of being
// returned, so the caller learns of them through onClose.
void Start(Connection& c) {
  lws_context_creation_info info{};
  info.port = CONTEXT_PORT_NO_LISTEN;
  info.protocols = kProtocols;
  info.options = LWS_SERVER_OPTION_DO_SSL_GLOBAL_INIT | LWS_SERVER_OPTION_VALIDATE_UTF8;
  // Read at each start, so a changed CA bundle affects only connections opened later. The string
  // must outlive lws_create_context, which takes a pointer into it.
  const std::string ca = Http::caBundle().string();
  if (!ca.empty()) info.client_ssl_ca_filepath = ca.c_str();
  info.user = &c;
  info.gid = -1;
  info.uid = -1;
  c.context = lws_create_context(&info);
  if (!c.context) {
    c.End("the connection could not be set up (TLS or memory)");
    return;
  }
  lws_client_connect_info ci{};
  ci.context = c.context;
  ci.address = c.target.host.c_str();
  ci.port = c.target.port;
  ci.path = c.target.path.c_str();
  ci.host = ci.address;
  ci.origin = ci.address;
  ci.ssl_connection = c.target.tls ? LCCSCF_USE_SSL : 0;
  ci.protocol = nullptr;  // no subprotocol: servers need not name one back
  ci.local_protocol_name = kProtocols[0].name;
  ci.ietf_version_or_minus_one = -1;
  c.wsi = lws_client_connect_via_info(&ci);
  // The library may already have reported the error through OnEvent during the call, with a more
  // exact reason; that one is kept.
  if (!c.wsi && !c.ended) c.End("the connection could not be started");
}

}  // namespace

// Returns a usable handle even for a bad address or a failed start. The connection is listed all
// the same, so that Poll can deliver its Close event.
WebSocketHandle WebSocket::Open(WebSocketRequest request, Handlers handlers) {
  SocketState& s = S();
  if (!s.hooked) {
    s.hooked = true;
    lws_set_log_level(0, nullptr);  // failures reach the caller as close reasons
    PlayerLoop::AddHook(LoopPhase::FrameStart, -49, &FrameStartHook);
  }
  auto c = std::make_unique<Connection>();
  c->id = s.nextId++;
  c->request = std::move(request);
  c->handlers = std::move(handlers);
  c->deadline = Clock::now() + std::chrono::milliseconds(c->request.connectTimeoutMs);
  if (std::optional<Target> target = ParseUrl(c->request.url)) {
    c->target = std::move(*target);
    Start(*c);
  } else {
    c->End("not a ws:// or wss:// address: " + c->request.url);
  }
  const WebSocketHandle handle{c->id};
  s.connections.push_back(std::move(c));
  return handle;
}

// True means queued, not sent: the text leaves when the socket is writable during a later service.
// Before the connection opens and after it ends, the text is refused.
bool WebSocket::Send(WebSocketHandle handle, std::string text) {
  Connection* c = Find(handle);
  if (!c || !c->open || c->ended || !c->wsi) return false;
  c->outgoing.push_back(std::move(text));
  lws_callback_on_writable(c->wsi);
  return true;
}

// Ends the connection without calling onClose. Messages still queued in either direction are
// discarded.
void WebSocket::Close(WebSocketHandle handle) {
  SocketState& s = S();
  auto it = std::find_if(s.connections.begin(), s.connections.end(), [&](const auto& c) { return c->id == handle.id; });
  if (it == s.connections.end()) return;
  (*it)->handlers = {};
  (*it)->ended = true;
  // Inside a delivery the poll still walks this list: it drops the entry itself.
  if (!s.delivering) s.connections.erase(it);
}

void WebSocket::CloseAll() {
  for (auto& c : S().connections) {
    c->handlers = {};
    c->ended = true;
  }
  if (!S().delivering) S().connections.clear();
}

size_t WebSocket::openCount() {
  size_t n = 0;
  // Connections still being set up are counted too; only ended ones are left out.
  for (const auto& c : S().connections) n += c->ended ? 0 : 1;
  return n;
}

void WebSocket::Poll() {
  SocketState& s = S();
  // A handler that calls Poll returns here at once, so deliveries do not nest.
  if (s.connections.empty() || s.delivering) return;
  const auto now = Clock::now();
  for (auto& c : s.connections) {
    if (c->context && !c->ended) lws_service(c->context, -1);  // -1: look, never wait
    // Dropped here because the library has returned and its context may now be destroyed.
    if (c->ended) c->Drop();
    // A timed-out connection gets its Close event in this same poll, and its socket is freed when
    // the entry is erased below.
    if (!c->open && !c->ended && now > c->deadline)
      c->End("no connection within " + std::to_string(c->request.connectTimeoutMs) + " ms");
  }
  // Handlers may open, send to or close any connection, this one included.
  s.delivering = true;
  // Goes by index because a handler may open a connection and make the list reallocate. The new
  // entry is visited in this pass too, so a bad address is reported at once.
  for (size_t i = 0; i < s.connections.size(); ++i) {
    Connection& c = *s.connections[i];
    std::vector<Pending> events = std::move(c.pending);
    c.pending.clear();
    for (Pending& e : events) {
      if (!c.handlers.onOpen && !c.handlers.onMessage && !c.handlers.onClose) break;  // closed meanwhile
      if (e.kind == Kind::Open && c.handlers.onOpen) c.handlers.onOpen();
      else if (e.kind == Kind::Message && c.handlers.onMessage) c.handlers.onMessage(e.text);
      else if (e.kind == Kind::Close && c.handlers.onClose) {
        // Moved out first so that the function runs from a local while the connection's own
        // handlers are already empty.
        auto onClose = std::move(c.handlers.onClose);
        c.handlers = {};
        onClose(e.text);
      }
    }
  }
  s.delivering = false;
  // Entries closed from a handler were only marked and are removed here; destroying them frees any
  // socket still held.
  std::erase_if(s.connections, [](const auto& c) { return c->ended && c->pending.empty(); });
}

}  // namespace Engine
