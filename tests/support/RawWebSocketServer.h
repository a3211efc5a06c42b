/*
 * One worker thread does all the serving: it accepts a connection, completes TLS and the WebSocket
 * upgrade, runs the script on a Session, tears the connection down and only then takes the next. A
 * second client therefore waits in the listen backlog until the current script returns. Sockets
 * time out every 50 ms, which lets the waiting loops notice the stop flag that the destructor
 * sets. Scripts run on the worker while the test runs on its own thread, so the recorded requests
 * and messages are shared under a mutex and handed out as copies.
 */
#pragma once
// A WebSocket server on 127.0.0.1 over TLS (the throw-away CA's certificate)
// that does only what a test scripts: after the opening handshake each
// connection runs `script`, which may send well-formed or broken frames and
// read what the client sent. For faults no real server makes: malformed and
// oversized frames, protocol garbage, silence. Connections are accepted one
// after another (a client reconnecting gets the script again, with its index).
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackHttps.h"

namespace test {

class RawWebSocketServer {
 public:
  // One connection as the script sees it. It lives on Serve()'s stack, so a script must not keep a
  // reference to it after returning.
  class Session {
   public:
    // One frame; `first` is the first header byte (FIN, RSV bits, opcode).
    void SendFrame(uint8_t first, const std::string& payload) { SendRaw(Header(first, payload.size()) + payload); }
    // 0x81 is FIN plus opcode 1, a whole text message in one frame.
    void SendText(const std::string& text) { SendFrame(0x81, text); }
    void SendRaw(const std::string& bytes) {
      if (!bytes.empty()) SSL_write(ssl_, bytes.data(), static_cast<int>(bytes.size()));
    }
    // Builds the header from the stated length alone, so a script can announce more bytes than it
    // sends. The mask bit stays clear, as server frames are unmasked. A length of 125 takes one
    // byte, 300 becomes 126, 0x01, 0x2c, and 65536 becomes 127 and eight bytes, highest first.
    static std::string Header(uint8_t first, uint64_t length) {
      std::string h(1, static_cast<char>(first));
      if (length < 126) {
        h += static_cast<char>(length);
      } else if (length < 65536) {
        h += static_cast<char>(126);
        h += static_cast<char>(length >> 8);
        h += static_cast<char>(length & 0xff);
      } else {
        h += static_cast<char>(127);
        for (int shift = 56; shift >= 0; shift -= 8) h += static_cast<char>((length >> shift) & 0xff);
      }
      return h;
    }
    // The client's next text message, or empty after `seconds` (or a close).
    std::optional<std::string> ReadText(double seconds = 5.0) {
      const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
      while (std::chrono::steady_clock::now() < until && !server_->stopping_) {
        // Buffered input is parsed before the socket is read, because one read can bring several
        // frames and a message that arrived ahead of a disconnect must still be delivered.
        if (std::optional<std::string> frame = ParseFrame()) {
          std::lock_guard lock(server_->mutex_);
          server_->heard_.push_back(*frame);
          return frame;
        }
        if (closed_) return std::nullopt;
        char buffer[4096];
        const int n = SSL_read(ssl_, buffer, sizeof buffer);
        if (n > 0) {
          input_.append(buffer, static_cast<size_t>(n));
        } else {
          // WANT_READ: the socket's read timeout ticked; anything else ends the connection.
          if (SSL_get_error(ssl_, n) != SSL_ERROR_WANT_READ) closed_ = true;
        }
      }
      return std::nullopt;
    }
    // Waits until the client closes the connection; false after `seconds`.
    bool WaitClosed(double seconds = 5.0) {
      // Messages that arrive during the wait are lost to the script but still end up in heard().
      const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
      while (!closed_ && std::chrono::steady_clock::now() < until && !server_->stopping_) ReadText(0.05);
      return closed_;
    }
    int index() const { return index_; }
    const std::string& request() const { return request_; }

   private:
    friend class RawWebSocketServer;
    // A text frame from the input, unmasked; pings and such are skipped, a close ends it.
    std::optional<std::string> ParseFrame() {
      // Each pass consumes one complete frame. An incomplete one is left in input_ untouched, and
      // parsing starts over from its header once more bytes are in.
      while (input_.size() >= 2) {
        const uint8_t op = static_cast<uint8_t>(input_[0]) & 0x0f;
        uint64_t length = static_cast<uint8_t>(input_[1]) & 0x7f;
        size_t at = 2;
        if (length == 126) {
          if (input_.size() < 4) return std::nullopt;
          // The length is big-endian: 0x01, 0x2c gives 300.
          length = (static_cast<uint8_t>(input_[2]) << 8) | static_cast<uint8_t>(input_[3]);
          at = 4;
        } else if (length == 127) {
          if (input_.size() < 10) return std::nullopt;
          length = 0;
          for (int i = 0; i < 8; ++i) length = (length << 8) | static_cast<uint8_t>(input_[2 + i]);
          at = 10;
        }
        // The 4 is the masking key between header and payload, which client frames must carry.
        if (input_.size() < at + 4 + length) return std::nullopt;
        std::string payload = input_.substr(at + 4, length);
        // XOR with the repeating four-byte key restores the text: a byte 0x61 under key byte 0x20
        // becomes 0x41, "A". The key is read from input_, so the erase has to come after this.
        for (size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<char>(payload[i] ^ input_[at + i % 4]);
        input_.erase(0, at + 4 + length);
        if (op == 0x8) {
          closed_ = true;
          return std::nullopt;
        }
        if (op == 0x1) return payload;
      }
      return std::nullopt;
    }

    RawWebSocketServer* server_ = nullptr;
    SSL* ssl_ = nullptr;
    int index_ = 0;
    std::string request_;
    // Decrypted bytes not yet parsed into frames.
    std::string input_;
    // Set by a close frame or a failed read, and never cleared.
    bool closed_ = false;
  };

  using Script = std::function<void(Session&)>;

  // `handshake` false: accept TLS and then say nothing at all (a stalled server).
  explicit RawWebSocketServer(Script script, bool handshake = true) : script_(std::move(script)), handshake_(handshake) {
    ctx_ = SSL_CTX_new(TLS_server_method());
    const ThrowAwayCa& ca = ThrowAwayCa::Get();
    if (!ctx_ || SSL_CTX_use_certificate_chain_file(ctx_, ca.serverCert().c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(ctx_, ca.serverKey().c_str(), SSL_FILETYPE_PEM) != 1)
      throw std::runtime_error("the raw WebSocket server could not load its certificate");
    listen_ = socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one; getsockname() then writes the chosen port
    // back into this address.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (bind(listen_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listen_, 8) != 0 ||
        getsockname(listen_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
      throw std::runtime_error("the raw WebSocket server could not listen on 127.0.0.1");
    port_ = ntohs(address.sin_port);
    // Started last, because Serve() uses the context and the listening socket at once.
    thread_ = std::thread([this] { Serve(); });
  }
  ~RawWebSocketServer() {
    // The flag must be set before the join, or Serve() would loop forever. The socket and context
    // are released only after it, as the worker uses both. A script that is still running holds up
    // the join until it returns.
    stopping_ = true;
    thread_.join();
    close(listen_);
    SSL_CTX_free(ctx_);
  }
  RawWebSocketServer(const RawWebSocketServer&) = delete;
  RawWebSocketServer& operator=(const RawWebSocketServer&) = delete;

  std::string Url(const std::string& path = "/") const { return "wss://127.0.0.1:" + std::to_string(port_) + path; }
  // Counts accepted sockets, including those whose TLS or upgrade then fails.
  int connections() const { return accepted_; }
  // Every text message the scripts read from clients, in order.
  std::vector<std::string> heard() const {
    std::lock_guard lock(mutex_);
    return heard_;
  }
  // The opening requests received (method line and headers), in order.
  std::vector<std::string> requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }

 private:
  void Serve() {
    while (!stopping_) {
      pollfd p{listen_, POLLIN, 0};
      if (poll(&p, 1, 50) <= 0) continue;
      const int fd = accept(listen_, nullptr, nullptr);
      if (fd < 0) continue;
      // 50 ms. A read that times out shows up as SSL_ERROR_WANT_READ, which the loops treat as
      // "try again".
      timeval tick{0, 50 * 1000};
      setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tick, sizeof tick);
      Session session;
      session.server_ = this;
      // The first connection gets index 0, so a script can act differently on a reconnect.
      session.index_ = accepted_++;
      session.ssl_ = SSL_new(ctx_);
      SSL_set_fd(session.ssl_, fd);
      if (Accept(session) && (!handshake_ || Handshake(session))) {
        if (handshake_) script_(session);
        else
          while (!stopping_ && !session.WaitClosed(0.1)) {}
      }
      SSL_shutdown(session.ssl_);
      // SSL_free() does not close a descriptor given through SSL_set_fd(), hence the separate
      // close().
      SSL_free(session.ssl_);
      close(fd);
    }
  }

  bool Accept(Session& s) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until && !stopping_) {
      const int r = SSL_accept(s.ssl_);
      if (r == 1) return true;
      const int error = SSL_get_error(s.ssl_, r);
      if (error != SSL_ERROR_WANT_READ) return false;
    }
    return false;
  }

  bool Handshake(Session& s) {
    std::string request;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (request.find("\r\n\r\n") == std::string::npos) {
      if (std::chrono::steady_clock::now() > until || stopping_) return false;
      char buffer[2048];
      const int n = SSL_read(s.ssl_, buffer, sizeof buffer);
      if (n > 0) request.append(buffer, static_cast<size_t>(n));
      else if (SSL_get_error(s.ssl_, n) != SSL_ERROR_WANT_READ) return false;
    }
    // A client's first frame may arrive together with its request. Those bytes are saved for
    // ParseFrame() before the resize below cuts them off.
    s.input_ = request.substr(request.find("\r\n\r\n") + 4);
    request.resize(request.find("\r\n\r\n"));
    s.request_ = request;
    {
      // Recorded before the reply is sent, so a client that sees the connection open already has
      // its request in requests().
      std::lock_guard lock(mutex_);
      requests_.push_back(request);
    }
    std::string key;
    for (const char* name : {"Sec-WebSocket-Key: ", "sec-websocket-key: "})
      if (const size_t at = request.find(name); at != std::string::npos)
        key = request.substr(at + std::strlen(name), request.find("\r\n", at) - at - std::strlen(name));
    // The accept value of RFC 6455: the client's key joined to the protocol's fixed GUID, hashed
    // with SHA-1 and base64-encoded. A client checks it and rejects a wrong one.
    const std::string magic = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(magic.data()), magic.size(), digest);
    // The 20-byte digest encodes to 28 characters and a terminating zero, well within 64.
    unsigned char accept[64] = {};
    EVP_EncodeBlock(accept, digest, SHA_DIGEST_LENGTH);
    s.SendRaw(std::string("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n") +
              "Sec-WebSocket-Accept: " + reinterpret_cast<char*>(accept) + "\r\n\r\n");
    return true;
  }

  Script script_;
  bool handshake_ = true;
  SSL_CTX* ctx_ = nullptr;
  int listen_ = -1;
  int port_ = 0;
  // Atomic because the test may call connections() while the worker is counting.
  std::atomic<int> accepted_{0};
  std::atomic<bool> stopping_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::vector<std::string> heard_;
};

}  // namespace test
