#pragma once
// A real HTTPS server on 127.0.0.1 for tests of the network clients. Its
// certificate is signed by a throw-away CA that `openssl` makes once per test
// process; clients trust it through Engine::Http::SetCaBundle(ca()).
// Handlers are plain cpp-httplib handlers; Stall() and the helpers below make
// the faults a real server shows (slow, broken, oversized answers).
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace test {

// The CA and the server's key and certificate, made once per process.
class ThrowAwayCa {
 public:
  static const ThrowAwayCa& Get() {
    static ThrowAwayCa ca;
    return ca;
  }
  std::filesystem::path caCert() const { return dir_ / "ca.pem"; }
  std::filesystem::path serverCert() const { return dir_ / "server.pem"; }
  std::filesystem::path serverKey() const { return dir_ / "server.key"; }

 private:
  ThrowAwayCa() {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("flipride-ca-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(dir_);
    const std::string d = dir_.string();
    const std::string script =
        "cd '" + d + "' && "
        "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=flipride-test-ca -keyout ca.key -out ca.pem && "
        "openssl req -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -keyout server.key -out server.csr && "
        "printf 'subjectAltName=IP:127.0.0.1,DNS:localhost\\nbasicConstraints=CA:FALSE\\n' > ext.cnf && "
        "openssl x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 -extfile ext.cnf "
        "-out server.pem";
    if (std::system(("(" + script + ") >/dev/null 2>&1").c_str()) != 0)
      throw std::runtime_error("openssl could not make the test certificates in " + d);
  }
  ~ThrowAwayCa() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path dir_;
};

class LoopbackHttps {
 public:
  // On a free port, or on `port` (a server coming back where an earlier one stopped).
  explicit LoopbackHttps(int port = 0)
      : server_(ThrowAwayCa::Get().serverCert().c_str(), ThrowAwayCa::Get().serverKey().c_str()) {
    server_.new_task_queue = [] { return new httplib::ThreadPool(16); };
    // One request per connection, so stopping never waits out an idle keep-alive.
    server_.set_keep_alive_max_count(1);
    if (port == 0) port_ = server_.bind_to_any_port("127.0.0.1");
    else port_ = server_.bind_to_port("127.0.0.1", port) ? port : -1;
    if (port_ <= 0) throw std::runtime_error("the test server could not bind to 127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~LoopbackHttps() { Stop(); }
  LoopbackHttps(const LoopbackHttps&) = delete;
  LoopbackHttps& operator=(const LoopbackHttps&) = delete;

  // Stops listening: later connections are refused. Stalled handlers return.
  void Stop() {
    stopping_ = true;
    if (thread_.joinable()) {
      server_.stop();
      thread_.join();
    }
  }

  httplib::SSLServer& server() { return server_; }
  int port() const { return port_; }
  std::string Url(const std::string& path = "") const { return "https://127.0.0.1:" + std::to_string(port_) + path; }
  static std::filesystem::path ca() { return ThrowAwayCa::Get().caCert(); }

  // Holds a handler for `seconds`, or until the server stops.
  void Stall(double seconds) const {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!stopping_ && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  // Keeps a request's target (path and query exactly as sent), in arrival order.
  void Record(const httplib::Request& req) {
    std::lock_guard lock(mutex_);
    received_.push_back(req.target);
  }
  std::vector<std::string> received() const {
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  httplib::SSLServer server_;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  mutable std::mutex mutex_;
  std::vector<std::string> received_;
};

}  // namespace test
