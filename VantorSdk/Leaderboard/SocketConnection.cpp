/*
 * Speaks Socket.IO over Engine.IO 4 on a single websocket. A connection comes up in steps: Connect
 * opens the socket, the server's open packet brings the ping times and is answered with a
 * namespace request, and the answer to that sets _connected and releases the events in _waiting.
 * Incoming text passes from OnMessage to OnSocketPacket and on to the registered callbacks or a
 * stored acknowledgement. A broken or refused connection ends in Lost, which clears its state and,
 * while _wanted holds, sets _retryAt. Update must run regularly, since it checks the ping deadline
 * and starts the retry.
 */
#include "VantorSdk/Leaderboard/SocketConnection.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "Engine/Core/Debug.h"
#include "Engine/Core/FieldVisitor.h"
#include "VantorSdk/Leaderboard/JsonEncoder.h"

namespace Vantor {

namespace {

// Engine.IO packet types (the first character of every message).
constexpr char kOpen = '0', kClose = '1', kPing = '2', kPong = '3', kMessage = '4', kNoop = '6';
// Socket.IO packet types (the character after an Engine.IO message's).
constexpr char kConnect = '0', kDisconnect = '1', kEvent = '2', kAck = '3', kConnectError = '4', kBinaryEvent = '5',
               kBinaryAck = '6';

// Keeps packets quoted in the log short: 120 bytes are shown whole, while 121 become the first 120
// and three dots.
std::string Clip(std::string_view text) {
  constexpr size_t kShown = 120;
  return text.size() <= kShown ? std::string(text) : std::string(text.substr(0, kShown)) + "...";
}

}  // namespace

void SocketConnection::Fields(Engine::FieldVisitor& v) {
  v("serverUrl", serverUrl);
  v("extraHeaders", extraHeaders);
  v("autoConnect", autoConnect);
  v("reconnectDelay", reconnectDelay);
  v("reconnectDelayMax", reconnectDelayMax);
  v("randomizationFactor", randomizationFactor);
  v("connectTimeoutMs", connectTimeoutMs);
}

void SocketConnection::Start() {
  if (autoConnect) Connect();
}

void SocketConnection::OnDestroy() {
  if (_socket) Engine::WebSocket::Close(_socket);
  _socket = {};
}

// The search for a path starts after "://", so the scheme's own slashes do not count. An address
// with only a host gets "/socket.io/", one ending in "/live" just gets a closing slash. The query
// is appended last, so serverUrl must not carry one of its own.
std::string SocketConnection::EndpointUrl() const {
  std::string url = serverUrl;
  const size_t schemeEnd = url.find("://");
  const size_t pathStart = schemeEnd == std::string::npos ? std::string::npos : url.find('/', schemeEnd + 3);
  if (pathStart == std::string::npos) url += "/socket.io/";
  else if (url.back() != '/') url += '/';
  return url + "?EIO=4&transport=websocket";
}

// Does nothing more than note the wish when a socket already exists, even one still in its
// handshake. Any pending retry is cancelled, as this call takes its place.
void SocketConnection::Connect() {
  _wanted = true;
  if (_socket) return;
  _retryAt.reset();
  if (!serverUrl.starts_with("wss://")) {
    // The connection carries the player's access token: never in the clear.
    Engine::Debug::LogError("SocketConnection: the server address must be wss://, not " + serverUrl);
    // Retrying cannot help until the address changes, so the wish is withdrawn as well.
    _wanted = false;
    return;
  }
  Engine::WebSocketRequest request;
  request.url = EndpointUrl();
  request.headers = extraHeaders;
  request.connectTimeoutMs = connectTimeoutMs;
  request.maxMessageBytes = MAX_MESSAGE_BYTES;
  // No open handler: Engine.IO speaks first, and nothing is sent before its open packet.
  _socket = Engine::WebSocket::Open(std::move(request),
                                    {.onOpen = {},
                                     .onMessage = [this](std::string_view m) { OnMessage(m); },
                                     .onClose = [this](std::string_view reason) { OnClosed(reason); }});
}

// Ends the connection on purpose: with _wanted false, no retry is scheduled. Events in _waiting
// are kept for a later Connect, but acknowledgements still outstanding are dropped without being
// called.
void SocketConnection::Disconnect() {
  _wanted = false;
  _retryAt.reset();
  if (!_socket) return;
  if (_connected) Engine::WebSocket::Send(_socket, std::string{kMessage, kDisconnect});
  Engine::WebSocket::Close(_socket);
  _socket = {};
  const bool was = _connected;
  _engineOpen = _connected = false;
  _sid.clear();
  _acks.clear();
  // Raised after the state is cleared, so a handler already sees the connection as closed and
  // whatever it emits is queued.
  if (was) Raise(ConnectionEvent::Disconnect, "io client disconnect");
}

std::optional<double> SocketConnection::reconnectIn() const {
  if (!_retryAt) return std::nullopt;
  // The time can have passed before Update acts on it, hence the floor of zero.
  return std::max(0.0, std::chrono::duration<double>(*_retryAt - Clock::now()).count());
}

void SocketConnection::Update() {
  const auto now = Clock::now();
  if (_engineOpen && now > _pingDeadline) {
    Lost("ping timeout");
  } else if (_retryAt && now >= *_retryAt) {
    _retryAt.reset();
    Connect();
  }
}

// Builds the packet at once, connected or not: "42", the acknowledgement id if one is wanted, then
// the array. An event "log" with id 7 starts 427["log", and without an acknowledgement 42["log",.
// The callback of a queued event stays with it in _waiting and enters _acks only on sending,
// because Lost and Disconnect empty _acks.
void SocketConnection::Emit(std::string_view eventName, nlohmann::ordered_json data, Ack ack) {
  std::string packet{kMessage, kEvent};
  const uint64_t id = _nextAckId;
  if (ack) {
    ++_nextAckId;
    packet += std::to_string(id);
  }
  packet += JsonEncoder::Encode({std::string(eventName), std::move(data)});
  if (_connected) {
    if (ack) _acks[id] = std::move(ack);
    SendPacket(std::move(packet));
    return;
  }
  if (_waiting.size() >= MAX_WAITING_EMITS) {
    Engine::Debug::LogWarning("SocketConnection: not connected; the oldest waiting event is dropped");
    // The dropped event takes its acknowledgement callback with it, which is then never called.
    _waiting.pop_front();
  }
  _waiting.push_back({std::move(packet), id, std::move(ack)});
}

void SocketConnection::On(std::string eventName, std::function<void(const nlohmann::ordered_json&)> callback) {
  callbacks.push_back({std::move(eventName), std::move(callback)});
}

void SocketConnection::On(ConnectionEvent event, std::function<void(const nlohmann::ordered_json&)> callback) {
  callbacks.push_back({event, std::move(callback)});
}

void SocketConnection::Raise(ConnectionEvent event, const nlohmann::ordered_json& data) {
  // By index: a handler may register more.
  for (size_t i = 0; i < callbacks.size(); ++i)
    if (const auto* e = std::get_if<ConnectionEvent>(&callbacks[i].event); e && *e == event)
      callbacks[i].callback(data);
}

void SocketConnection::Raise(const std::string& eventName, const nlohmann::ordered_json& data) {
  // By index here too, since a handler that registers another may reallocate the vector.
  for (size_t i = 0; i < callbacks.size(); ++i)
    if (const auto* e = std::get_if<std::string>(&callbacks[i].event); e && *e == eventName)
      callbacks[i].callback(data);
}

void SocketConnection::SendPacket(std::string packet) {
  // The limit is the one agreed in the current handshake and counts the packet's bytes, type
  // characters included.
  if (packet.size() > _maxPayload) {
    Engine::Debug::LogWarning("SocketConnection: an event of " + std::to_string(packet.size()) +
                              " bytes is larger than the server takes; not sent");
    return;
  }
  Engine::WebSocket::Send(_socket, std::move(packet));
}

void SocketConnection::Malformed(std::string_view what, std::string_view packet) {
  Engine::Debug::LogWarning("SocketConnection: " + std::string(what) + ", ignored: " + Clip(packet));
}

void SocketConnection::OnMessage(std::string_view message) {
  if (message.empty()) return Malformed("an empty packet", message);
  const std::string_view body = message.substr(1);
  switch (message.front()) {
    case kOpen: {
      nlohmann::ordered_json open = nlohmann::ordered_json::parse(body, nullptr, false);
      // Accepts whole numbers from 1 to 86,400,000 milliseconds (24 hours). Zero, a fraction, a
      // text or a missing key fails the handshake, and the bound keeps the deadline sums far from
      // overflow.
      auto positive = [&](const char* key) {
        auto it = open.is_object() ? open.find(key) : open.end();
        return it != open.end() && it->is_number_integer() && it->get<int64_t>() > 0 &&
               it->get<int64_t>() <= 24 * 3600 * 1000;
      };
      if (!open.is_object() || !open.contains("sid") || !open["sid"].is_string() || !positive("pingInterval") ||
          !positive("pingTimeout"))
        return Lost("a malformed handshake: " + Clip(message));
      _sid = open["sid"].get<std::string>();
      _pingInterval = std::chrono::milliseconds(open["pingInterval"].get<int64_t>());
      _pingTimeout = std::chrono::milliseconds(open["pingTimeout"].get<int64_t>());
      // Set anew for each connection, so a limit from an earlier server does not linger. The
      // server's maxPayload can lower our own maximum but not raise it.
      _maxPayload = MAX_MESSAGE_BYTES;
      if (auto it = open.find("maxPayload"); it != open.end() && it->is_number_integer() && it->get<int64_t>() > 0)
        _maxPayload = std::min<size_t>(MAX_MESSAGE_BYTES, it->get<uint64_t>());
      _engineOpen = true;
      // In this protocol the server pings and the client answers. With an interval of 25000 and a
      // timeout of 20000, the connection counts as lost once 45 seconds pass without a ping.
      _pingDeadline = Clock::now() + _pingInterval + _pingTimeout;
      // Asks for the default namespace. Events stay queued until the server's answer sets
      // _connected.
      Engine::WebSocket::Send(_socket, std::string{kMessage, kConnect});
      return;
    }
    case kPing:
      if (!_engineOpen) return Malformed("a ping before the handshake", message);
      _pingDeadline = Clock::now() + _pingInterval + _pingTimeout;
      // The pong returns whatever text the ping carried.
      Engine::WebSocket::Send(_socket, std::string{kPong} + std::string(body));
      return;
    case kPong:
    case kNoop:
      return;
    case kClose:
      return Lost("the server closed the session");
    case kMessage:
      if (!_engineOpen) return Malformed("a message before the handshake", message);
      return OnSocketPacket(body);
    default:
      return Malformed("an unknown packet type", message);
  }
}

void SocketConnection::OnSocketPacket(std::string_view packet) {
  if (packet.empty()) return Malformed("an empty message", packet);
  const char type = packet.front();
  std::string_view rest = packet.substr(1);
  // A namespace other than the default one is not ours.
  if (rest.starts_with("/")) {
    // The default namespace may be spelled out: "/,[...]" goes on with "[...]", while
    // "/chat,[...]" is ignored.
    const size_t comma = rest.find(',');
    if (comma == std::string_view::npos) return Malformed("a namespace without its comma", packet);
    if (rest.substr(0, comma) != "/") return Malformed("a packet for another namespace", packet);
    rest.remove_prefix(comma + 1);
  }
  std::optional<uint64_t> id;
  // Digits before the JSON are an acknowledgement id: 12["a"] gives id 12 and leaves ["a"]. A
  // number too large for 64 bits is refused, not wrapped.
  if (!rest.empty() && rest.front() >= '0' && rest.front() <= '9') {
    uint64_t value = 0;
    const auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (ec != std::errc()) return Malformed("an acknowledgement id out of range", packet);
    id = value;
    rest.remove_prefix(static_cast<size_t>(end - rest.data()));
  }
  switch (type) {
    case kConnect: {
      if (_connected) return Malformed("a second namespace connect", packet);
      nlohmann::ordered_json answer = nlohmann::ordered_json::parse(rest, nullptr, false);
      if (!answer.is_object()) return Malformed("a connect answer that is not an object", packet);
      // Set before the handlers run, so what they emit is sent directly and does not join the back
      // of _waiting.
      _connected = true;
      // Neither Lost nor Disconnect clears _wasConnected, so each connection after the first
      // raises Reconnect as well, even one that follows a deliberate Disconnect.
      const bool reconnection = _wasConnected;
      _wasConnected = true;
      // Reset only here and not at the handshake, so a server that accepts the socket but refuses
      // the namespace still faces growing delays.
      _attempt = 0;
      Raise(ConnectionEvent::Connect, answer);
      if (reconnection) Raise(ConnectionEvent::Reconnect, answer);
      // Handlers ran first, so what they send (a session start) leads the queue.
      while (_connected && !_waiting.empty()) {
        Waiting next = std::move(_waiting.front());
        _waiting.pop_front();
        if (next.ack) _acks[next.ackId] = std::move(next.ack);
        SendPacket(std::move(next.packet));
      }
      return;
    }
    case kDisconnect:
      // Handled like a broken connection, so the client comes back while it is still wanted.
      return Lost("the server left the namespace");
    case kConnectError: {
      nlohmann::ordered_json error = nlohmann::ordered_json::parse(rest, nullptr, false);
      const std::string message = error.is_object() && error.contains("message") && error["message"].is_string()
                                      ? error["message"].get<std::string>()
                                      : Clip(rest);
      Raise(ConnectionEvent::ConnectError, message);
      return Lost("the server refused the namespace: " + message);
    }
    case kEvent: {
      if (!_connected) return Malformed("an event before the namespace connect", packet);
      std::optional<std::vector<nlohmann::ordered_json>> args = JsonEncoder::Decode(rest);
      if (!args || args->empty() || !(*args)[0].is_string()) return Malformed("an event that is not [name, ...]", packet);
      const std::string name = (*args)[0].get<std::string>();
      // Handlers get the first argument only, or a JSON null when the event has none.
      Raise(name, args->size() > 1 ? (*args)[1] : nlohmann::ordered_json());
      // The acknowledgement carries an empty list and follows the handlers. One of them may have
      // disconnected, hence the second look at _connected.
      if (id && _connected) SendPacket(std::string{kMessage, kAck} + std::to_string(*id) + "[]");
      return;
    }
    case kAck: {
      if (!id) return Malformed("an acknowledgement without its id", packet);
      std::optional<std::vector<nlohmann::ordered_json>> args = JsonEncoder::Decode(rest);
      if (!args) return Malformed("an acknowledgement that is not a list", packet);
      auto it = _acks.find(*id);
      if (it == _acks.end()) return Malformed("an acknowledgement nobody waits for", packet);
      // Taken out of the map before the call, because the callback may emit with a new
      // acknowledgement or disconnect, and either changes _acks.
      Ack ack = std::move(it->second);
      _acks.erase(it);
      ack(*args);
      return;
    }
    case kBinaryEvent:
    case kBinaryAck:
      return Malformed("a binary packet (not spoken here)", packet);
    default:
      return Malformed("an unknown message type", packet);
  }
}

void SocketConnection::OnClosed(std::string_view reason) {
  _socket = {};  // the transport has let go already
  Lost(std::string(reason));
}

// Common end of a connection, whether it was established or still being set up: the first raises
// Disconnect, the second ConnectError. Events in _waiting survive for the next connection.
void SocketConnection::Lost(std::string reason) {
  if (_socket) {
    Engine::WebSocket::Close(_socket);
    _socket = {};
  }
  const bool was = _connected;
  _engineOpen = _connected = false;
  _sid.clear();
  _acks.clear();  // their answers will never come on a new connection
  if (was) {
    Engine::Debug::LogWarning("SocketConnection: connection lost (" + reason + ")");
    Raise(ConnectionEvent::Disconnect, reason);
  } else {
    Raise(ConnectionEvent::ConnectError, reason);
  }
  // Checked after the handlers ran, so one that calls Disconnect stops the retry.
  if (!_wanted) return;
  // Capped exponential back-off with jitter, so many clients do not return at once.
  const double base = std::min<double>(reconnectDelayMax, reconnectDelay * std::pow(2.0, std::min(_attempt, 30)));
  // With a delay of 1 second, a maximum of 5 and a factor of 0.5, the bases run 1, 2, 4, 5, 5. The
  // third try then falls between 2 and 6 seconds, which the clamp cuts to 2 to 5.
  std::uniform_real_distribution<double> spread(-randomizationFactor, randomizationFactor);
  const double delay = std::clamp(base * (1.0 + spread(_jitter)), 0.0, static_cast<double>(reconnectDelayMax));
  ++_attempt;
  if (!was) Engine::Debug::Log("SocketConnection: no connection (" + reason + "); next attempt in " +
                               std::to_string(static_cast<int>(std::lround(delay * 1000))) + " ms");
  // Only the time is stored; Update opens the new connection once it has passed.
  _retryAt = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(delay));
}

}  // namespace Vantor
