#pragma once
// The SDK over a real HTTPS event-log service on loopback: a headless engine
// with one empty scene, a temporary data folder, and a VantorConfig pointing
// the clients at the test server. Launch() starts the SDK as the game does;
// Relaunch() is the next start of the same installation.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "Engine/Core/Application.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Net/Http.h"
#include "VantorSdk/Config/VantorConfig.h"
#include "VantorSdk/Facade/VantorSdk.h"
#include "VantorSdk/Log/VantorLog.h"
#include "VantorSdk/RemoteConfig/RemoteConfig.h"
#include "VantorSdk/Types/SdkTypes.h"
#include "support/LoopbackHttps.h"
#include "support/TempAssets.h"
#include "support/TempDataFolder.h"

namespace sdk {

class SdkFixture : public ::testing::Test {
 protected:
  SdkFixture() {
    Vantor::RegisterSdkTypes();
    Engine::Http::SetCaBundle(test::LoopbackHttps::ca());
    Vantor::VantorConfig::Reset();
    Engine::Application::Configure("com.flipride.game", "1.12", "flipride", true);
    assets.Write("scenes/build.json", R"(["Splash"])");
    assets.Write("scenes/Splash.scene.json", R"({"objects": []})");
    config = {{"type", "VantorConfig"},
              {"appToken", "tok"},
              {"eventLogUrl", server.Url("/log/v1")},
              {"adjustAppToken", "app"},
              {"adjustEventShowInterstitial", "ei"},
              {"adjustEventShowRewarded", "er"},
              {"adjustEventCompleteRewarded", "ec"}};
  }
  ~SdkFixture() override {
    Vantor::VantorSdk::Shutdown();
    host.reset();
    Engine::Http::CancelAll();
    Engine::Http::SetCaBundle({});
    Vantor::VantorConfig::Reset();
    Vantor::VantorLog::requestTimeoutMs = 10000;
    Vantor::RemoteConfig::CONFIG() = Vantor::RemoteConfig();
    Engine::Application::Configure("com.flipride.game", "1.1", "flipride", true);
  }

  // Starts the engine and the SDK with `config` as the shipped settings.
  void Launch() {
    assets.Write("VantorSdk/Vantor.VantorConfig.asset.json", config.dump());
    host = std::make_unique<Engine::HeadlessHost>(Engine::HostOptions{assets.root(), 1, 1.0f / 60.0f});
    ASSERT_TRUE(host->LoadScene(0));
    Vantor::VantorSdk::RuntimeInit();
  }
  void Relaunch() {
    Vantor::VantorSdk::Shutdown();
    host.reset();
    Vantor::VantorConfig::Reset();
    Launch();
  }

  // Runs frames (a sixtieth of a second of game time each) until `done`
  // holds; false when `realSeconds` pass first.
  bool RunUntil(const std::function<bool()>& done, double realSeconds = 10.0) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      host->Step();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
  }
  // Runs frames for `seconds` of game time.
  void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
      host->Step();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
  }

  // A session-start handler that opens session "s1", and an event handler that answers `status` 0.
  void ServeSession() {
    server.server().Get(R"(/log/v1/session_start/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      server.Record(req);
      res.set_content(R"({"status":0,"message":"ok","sessionId":"s1"})", "application/json");
    });
  }
  void ServeEvents() {
    server.server().Get(R"(/log/v1/(log|set|get)/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      server.Record(req);
      res.set_content(R"({"status":0,"message":"ok"})", "application/json");
    });
  }
  size_t Received() const { return server.received().size(); }
  std::string ClientId() const { return Vantor::VantorLog::Instance()->clientId(); }
  bool SessionOpen() const {
    auto* log = Vantor::VantorLog::Instance();
    return log && log->sessionId().has_value();
  }

  test::LoopbackHttps server;
  test::TempDataFolder data;
  test::TempAssets assets;
  nlohmann::json config;
  std::unique_ptr<Engine::HeadlessHost> host;
};

}  // namespace sdk
