#pragma once
// An event connection to a socket server: the Socket.IO protocol (5) over
// Engine.IO (4) on one WebSocket over TLS, in the default namespace. It
// answers the server's pings and counts the connection lost when they stop;
// a lost or refused connection is tried again after a capped, jittered
// exponential back-off, without end, until Disconnect(). Events emitted
// while not connected wait (a bounded number) and go out, in order, once the
// namespace is joined. Handlers are registered by event name or connection
// event (CallbackInfo) and run on the main thread from the frame's network
// poll; nothing waits.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Net/WebSocket.h"

namespace Vantor {

enum class ConnectionEvent {
  Connect,       // the namespace is joined (also after a reconnection)
  Reconnect,     // joined again after a loss; follows Connect
  Disconnect,    // an open connection was lost (data: the reason)
  ConnectError,  // an attempt failed (data: the reason)
};

// One handler: for an event name or a connection event. It receives the
// event's first argument (null when there is none).
struct CallbackInfo {
  std::variant<std::string, ConnectionEvent> event;
  std::function<void(const nlohmann::ordered_json& data)> callback;
};

class SocketConnection : public Engine::Behaviour {
 public:
  using Ack = std::function<void(const std::vector<nlohmann::ordered_json>& args)>;
  using Clock = std::chrono::steady_clock;

  static constexpr size_t MAX_MESSAGE_BYTES = 1 << 20;  // unless the server allows less
  static constexpr size_t MAX_WAITING_EMITS = 256;      // oldest dropped past this

  void Fields(Engine::FieldVisitor& v) override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Starts connecting (no-op while connecting or connected).
  void Connect();
  // Leaves the namespace and closes; no reconnection until Connect().
  void Disconnect();
  // Sends one event with one argument; `ack` (may be empty) gets the
  // server's acknowledgement arguments.
  void Emit(std::string_view eventName, nlohmann::ordered_json data, Ack ack = {});
  void On(std::string eventName, std::function<void(const nlohmann::ordered_json&)> callback);
  void On(ConnectionEvent event, std::function<void(const nlohmann::ordered_json&)> callback);

  bool connected() const { return _connected; }
  // The Engine.IO session id of the open connection; empty otherwise.
  const std::string& sid() const { return _sid; }
  // Seconds before the next attempt, for a lost connection; empty otherwise.
  std::optional<double> reconnectIn() const;
  int reconnectAttempt() const { return _attempt; }

  // Settings.
  std::string serverUrl;                  // wss://host[:port][/path]; "/socket.io/" when no path
  std::vector<std::string> extraHeaders;  // "Name: value", on the handshake
  bool autoConnect = true;                // connect when first active
  float reconnectDelay = 1.0f;            // seconds before the first retry
  float reconnectDelayMax = 30.0f;        // the back-off's ceiling
  float randomizationFactor = 0.5f;       // each delay × (1 ± this × a random fraction)
  int connectTimeoutMs = 10000;

 protected:
  std::vector<CallbackInfo> callbacks;

 private:
  std::string EndpointUrl() const;
  void OnMessage(std::string_view message);
  void OnSocketPacket(std::string_view packet);
  void OnClosed(std::string_view reason);
  void Lost(std::string reason);
  void Raise(ConnectionEvent event, const nlohmann::ordered_json& data);
  void Raise(const std::string& eventName, const nlohmann::ordered_json& data);
  void SendPacket(std::string packet);
  void Malformed(std::string_view what, std::string_view packet);

  Engine::WebSocketHandle _socket;
  bool _wanted = false;       // Connect() called and not undone
  bool _engineOpen = false;   // the Engine.IO handshake arrived
  bool _connected = false;    // the namespace is joined
  bool _wasConnected = false; // a connection was ever made (the next is a reconnection)
  std::string _sid;
  std::chrono::milliseconds _pingInterval{25000}, _pingTimeout{20000};
  size_t _maxPayload = MAX_MESSAGE_BYTES;
  Clock::time_point _pingDeadline;
  std::optional<Clock::time_point> _retryAt;
  int _attempt = 0;
  uint64_t _nextAckId = 0;
  std::map<uint64_t, Ack> _acks;  // for events sent on this connection
  // Events not sent yet, each with its acknowledgement: those stay through a lost connection.
  struct Waiting {
    std::string packet;
    uint64_t ackId = 0;
    Ack ack;
  };
  std::deque<Waiting> _waiting;
  std::mt19937 _jitter{std::random_device{}()};
};

}  // namespace Vantor
