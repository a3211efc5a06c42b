#pragma once
// The development leaderboard server (tools/leaderboard, python3-socketio)
// run by a test on 127.0.0.1 with the throw-away CA's certificate. Stop()
// ends the process (every connection drops); Start() again brings it back on
// the same port with the same database. received() reads back every event
// it was sent, in order.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "support/LoopbackHttps.h"

extern char** environ;

namespace test {

class LeaderboardServer {
 public:
  // A python that has python3-socketio and aiohttp, or empty.
  static std::optional<std::string> Python() {
    static const std::optional<std::string> found = []() -> std::optional<std::string> {
      for (const char* candidate : {"python3", "/usr/bin/python3"}) {
        const std::string probe = std::string(candidate) + " -c 'import socketio, aiohttp' >/dev/null 2>&1";
        if (std::system(probe.c_str()) == 0) return candidate;
      }
      return std::nullopt;
    }();
    return found;
  }

  LeaderboardServer(std::string script, std::string python) : script_(std::move(script)), python_(std::move(python)) {
    std::random_device rd;
    state_ = std::filesystem::temp_directory_path() / ("flipride-leaderboard-" + std::to_string(rd()));
    std::filesystem::create_directories(state_);
  }
  ~LeaderboardServer() {
    Stop();
    std::error_code ec;
    std::filesystem::remove_all(state_, ec);
  }
  LeaderboardServer(const LeaderboardServer&) = delete;
  LeaderboardServer& operator=(const LeaderboardServer&) = delete;

  // Starts the server (on the port it had before, if any); false when it does not come up.
  bool Start() {
    const std::filesystem::path out = state_ / "stdout.txt";
    std::filesystem::remove(out);
    const ThrowAwayCa& ca = ThrowAwayCa::Get();
    std::vector<std::string> args = {python_, script_, "--quiet", "--state", state_.string(),
                                     "--cert", ca.serverCert().string(), "--key", ca.serverKey().string(),
                                     "--port", std::to_string(port_), "--ping-interval", pingInterval,
                                     "--ping-timeout", pingTimeout};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int failed = posix_spawnp(&pid_, python_.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return false;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const std::string ready = "listening on wss://127.0.0.1:";
    while (std::chrono::steady_clock::now() < until) {
      std::ifstream in(out);
      std::string line;
      if (std::getline(in, line) && line.find(ready) != std::string::npos) {
        port_ = std::stoi(line.substr(line.find(ready) + ready.size()));
        return true;
      }
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Stop();
    return false;
  }

  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);  // as a crashed or unplugged server: no goodbye to anyone
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }

  std::string Url() const { return "wss://127.0.0.1:" + std::to_string(port_); }

  // Every event received, each {"event", "sid", "data"}, in order.
  std::vector<nlohmann::ordered_json> received() const {
    std::vector<nlohmann::ordered_json> events;
    std::ifstream in(state_ / "received.jsonl");
    for (std::string line; std::getline(in, line);) {
      nlohmann::ordered_json e = nlohmann::ordered_json::parse(line, nullptr, false);
      if (e.is_object()) events.push_back(std::move(e));
    }
    return events;
  }
  std::vector<nlohmann::ordered_json> received(const std::string& event) const {
    std::vector<nlohmann::ordered_json> matching;
    for (nlohmann::ordered_json& e : received())
      if (e["event"] == event) matching.push_back(std::move(e));
    return matching;
  }

  std::string pingInterval = "25";
  std::string pingTimeout = "20";

 private:
  std::string script_, python_;
  std::filesystem::path state_;
  int port_ = 0;
  pid_t pid_ = 0;
};

}  // namespace test
