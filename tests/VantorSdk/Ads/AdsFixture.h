#pragma once
// The advert layer on the real headless engine with the shipped creatives:
// consent already given (unless a test says otherwise), the installation old
// enough to be past every pacing stage, and helpers that act as the player
// on the advert's own close button.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Net/Http.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Services/AdConsent.h"
#include "Engine/Services/AdsNetwork.h"
#include "Engine/Services/FullScreenAd.h"
#include "Engine/Services/FullScreenAdView.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "VantorSdk/Ads/VantorAdsSdk.h"
#include "VantorSdk/Config/VantorConfig.h"
#include "VantorSdk/Facade/VantorSdk.h"
#include "VantorSdk/RemoteConfig/RemoteConfig.h"
#include "VantorSdk/Types/SdkTypes.h"
#include "VantorSdk/Utils/AppUtils.h"

namespace ads {

// Keeps the debug lines written while it lives.
class LogLines {
 public:
  LogLines() { Engine::Debug::messageLogged().Add(this, &LogLines::Logged); }
  ~LogLines() { Engine::Debug::messageLogged().Remove(this, &LogLines::Logged); }
  bool Contains(std::string_view part) const {
    for (const auto& line : lines_)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  void Logged(Engine::LogType, std::string_view message) { lines_.emplace_back(message); }
  std::vector<std::string> lines_;
};

class AdsFixture : public ::testing::Test {
 protected:
  AdsFixture() {
    Vantor::RegisterSdkTypes();
    Engine::Preferences::SetInt(Engine::Ads::AdConsent::kPreferenceKey,
                                static_cast<int>(Engine::Ads::ConsentStatus::Obtained));
    SetSecondsSinceInstall(1000.0f);
    Vantor::RemoteConfig::CONFIG() = Vantor::RemoteConfig();
  }
  ~AdsFixture() override {
    Vantor::VantorAdsSdk::Shutdown();
    Engine::Http::CancelAll();
    Engine::Http::SetCaBundle({});
    Engine::Preferences::DeleteKey(Engine::Ads::AdConsent::kPreferenceKey);
    Engine::Ads::AdConsent::SetFormPresenter({});
    Vantor::VantorSdk::timeFirstOpen = 0;
    Vantor::VantorConfig::Reset();
    Vantor::RemoteConfig::CONFIG() = Vantor::RemoteConfig();
    Engine::Time::set_timeScale(1.0f);
  }

  static void SetSecondsSinceInstall(float seconds) {
    Vantor::VantorSdk::timeFirstOpen = Vantor::AppUtils::CurrentTimeSeconds() - static_cast<int64_t>(seconds);
  }
  static float Now() { return static_cast<float>(Engine::Time::realtimeSinceStartup()); }

  // The policy layer with its back-end, after the first loads have answered.
  void StartAds() {
    Vantor::VantorAdsSdk::InitAds();
    host.StepSeconds(0.5f);
  }

  // A layer of the advert network (shown or hidden) by name, or null.
  static Engine::GameObject* Layer(std::string_view name) {
    std::vector<Engine::UI::Canvas*> canvases;
    Engine::GameObject::FindObjectsOfType(canvases, true);
    for (Engine::UI::Canvas* canvas : canvases)
      if (canvas->gameObject()->name() == name) return canvas->gameObject();
    return nullptr;
  }
  static Engine::Ads::FullScreenAdView* Showing() { return Engine::Ads::FullScreenAdView::current(); }
  // Presses the close button of the advert on screen, as a player would.
  void PressClose() {
    Engine::Ads::FullScreenAdView* view = Showing();
    ASSERT_NE(view, nullptr) << "no advert is showing";
    Engine::GameObject* close = view->transform()->Find("Close")->gameObject();
    close->GetComponent<Engine::UI::Button>()->onClick().Invoke();
  }
  // Closes the advert on screen as soon as its close button is there, and waits out the callback.
  void Dismiss() {
    while (Showing() && !Showing()->canClose()) host.Step();
    PressClose();
    host.StepSeconds(0.3f);
  }

  Engine::HeadlessHost host;
};

}  // namespace ads
