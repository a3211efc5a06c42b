#pragma once
// The SDK started against the development leaderboard server, run on
// 127.0.0.1 by the test (tools/leaderboard on python3-socketio), with the
// throw-away CA. Skips, saying why, only when python3-socketio is missing.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Debug.h"
#include "VantorSdk/Leaderboard/ServerLogger.h"
#include "VantorSdk/SdkFixture.h"
#include "support/LeaderboardServer.h"

namespace sdk {

class LeaderboardFixture : public SdkFixture {
 protected:
  LeaderboardFixture() {
    Engine::Debug::messageLogged().Add([this](Engine::LogType, std::string_view line) { lines.emplace_back(line); });
  }
  ~LeaderboardFixture() override { Engine::Debug::messageLogged().Clear(); }

  void SetUp() override {
    const std::optional<std::string> python = test::LeaderboardServer::Python();
    if (!python) GTEST_SKIP() << "python3-socketio or python3-aiohttp is missing (scripts/install-deps installs them)";
    leaderboard = std::make_unique<test::LeaderboardServer>(FLIP_LEADERBOARD_SERVER, *python);
    ASSERT_TRUE(leaderboard->Start()) << "the leaderboard server did not start";
    config["leaderboardUrl"] = leaderboard->Url();
    ServeSession();
    ServeEvents();
  }

  static Vantor::ServerLogger* Logger() { return Vantor::ServerLogger::Instance(); }

  // Starts the SDK and waits for the server's answer to the session start.
  void LaunchAndOpen() {
    const size_t before = Count("OnInitSession: ");
    Launch();
    ASSERT_NE(Logger(), nullptr);
    Logger()->reconnectDelay = 0.1f;
    Logger()->reconnectDelayMax = 0.5f;
    ASSERT_TRUE(RunUntil([&] { return Count("OnInitSession: ") > before; })) << "no session answer";
  }

  size_t Count(std::string_view prefix) const {
    size_t n = 0;
    for (const std::string& line : lines) n += line.starts_with(prefix) ? 1 : 0;
    return n;
  }

  std::unique_ptr<test::LeaderboardServer> leaderboard;
  std::vector<std::string> lines;
};

}  // namespace sdk
