/*
 * Decides whether an advert may appear now and passes permitted requests to the one back-end in
 * `s_adsManager`, which InitAds creates and Shutdown destroys. A request is weighed against the
 * free-adverts config, the removed-adverts flag, remote start times and blocked placements, in a
 * mix that differs by format. Interstitial, rewarded and app-open adverts share
 * `s_lastTimeShowInter`, written at show and again at close, so any of them can hold back the next
 * interstitial or app-open advert.
 */
#include "VantorSdk/Ads/VantorAdsSdk.h"

#include <cstdio>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Services/AdsNetwork.h"
#include "VantorSdk/Ads/AdsAdmob.h"
#include "VantorSdk/Ads/VantorAppOpenManager.h"
#include "VantorSdk/Config/VantorConfig.h"
#include "VantorSdk/Facade/VantorSdk.h"
#include "VantorSdk/RemoteConfig/RemoteConfig.h"
#include "VantorSdk/Utils/AppUtils.h"

namespace Vantor {

namespace {

// Rounds to one decimal: 12.34 reads "12.3s".
std::string Seconds(float seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1fs", seconds);
  return text;
}

}  // namespace

float VantorAdsSdk::Now() { return static_cast<float>(Engine::Time::realtimeSinceStartup()); }

// Counts from the stored first open by the clock, so it spans runs of the app, while Now starts
// again with each run.
float VantorAdsSdk::TimeSinceFirstOpen() {
  return static_cast<float>(AppUtils::CurrentTimeSeconds() - VantorSdk::timeFirstOpen);
}

Engine::Event<>& VantorAdsSdk::OnBannerLoaded() {
  static Engine::Event<> event;
  return event;
}

bool VantorAdsSdk::FreeAds() {
  const VantorConfig* config = VantorConfig::CONFIG();
  return config && config->freeAds;
}

void VantorAdsSdk::InitAds() {
  if (s_adsManager) return;
  Engine::Debug::Log("VantorAdsSdk Init");
  s_lastTimeShowInter = 0.0f;
  AdsAdmob::AdUnitIds ids;
  if (const VantorConfig* config = VantorConfig::CONFIG()) {
    ids = {config->admobBanner, config->admobInterstitial, config->admobRewarded, config->admobAppOpen};
    // Set before the back-end is built, because its constructor starts the consent flow that leads
    // to loading.
    Engine::Ads::AdsNetwork::SetServer(config->advertServerUrl);
  }
  auto admob = std::make_unique<AdsAdmob>(std::move(ids));
  // Needs the concrete type, since IAdsManager has no such setter; hence the move into
  // `s_adsManager` only afterwards.
  admob->SetOnBannerLoaded([] { OnBannerLoaded().Invoke(); });
  s_adsManager = std::move(admob);
  if (!VantorAppOpenManager::INSTANCE) VantorAppOpenManager::Create();
}

void VantorAdsSdk::Shutdown() {
  // The back-end goes before the network it loads from. The statics then return to their starting
  // values, so InitAds can run again.
  s_adsManager.reset();
  Engine::Ads::AdsNetwork::Reset();
  if (VantorAppOpenManager* manager = VantorAppOpenManager::INSTANCE.get())
    Engine::Object::DestroyImmediate(manager->gameObject());
  s_lastTimeShowInter = 0.0f;
  s_isRemoveAds = false;
  VantorAppOpenManager::needShowAppOpenFirst = true;
}

bool VantorAdsSdk::IsInterstitialOKToShow() {
  const RemoteConfig& config = RemoteConfig::CONFIG();
  if (config.GetTimeStartToShowInterstitial() > TimeSinceFirstOpen()) return false;
  const float gap = config.GetTimeBetweenShowInterstitial();
  // The last show time starts at 0, so the gap also runs from startup: with a gap of 30 s, nothing
  // shows at 20 s even if no advert came before.
  const float elapsed = Now() - s_lastTimeShowInter;
  if (gap > elapsed) {
    Engine::Debug::Log("Interstitial not show: Time diff to last interstitial show time is not enough " +
                       Seconds(elapsed));
    return false;
  }
  return true;
}

// Takes no placement, so the blocked-placement test is left to ShowInterstitial, which may still
// refuse.
bool VantorAdsSdk::CheckNeedShowInterstitial() {
  if (FreeAds() || !IsInterstitialOKToShow() || s_isRemoveAds) return false;
  return IsInterstitialReady();
}

bool VantorAdsSdk::ShowInterstitial(std::string_view placement, const KeyValues& parameters) {
  return ShowInterstitial(nullptr, placement, parameters);
}

bool VantorAdsSdk::ShowInterstitial(std::function<void()> onClosed, std::string_view placement,
                                    const KeyValues& parameters) {
  // Free adverts count as shown: the callback runs at once and the result is true.
  if (FreeAds()) {
    if (onClosed) onClosed();
    return true;
  }
  if (!s_isRemoveAds && IsInterstitialOKToShow() && IsInterstitialReady() &&
      !RemoteConfig::CONFIG().IsBlockAds(placement)) {
    VantorSdk::LogAds(GameLoggerAdsType::INTERSTITIAL, GameLoggerAdsState::SHOW, placement, parameters);
    s_lastTimeShowInter = Now();
    s_adsManager->ShowInterstitial([onClosed = std::move(onClosed)] {
      if (onClosed) onClosed();
      // Moves the start of the gap to the close: shown at 100 s and closed at 130 s with a gap of
      // 60 s, the next may come at 190 s, not 160 s.
      s_lastTimeShowInter = Now();
    });
    return true;
  }
  if (onClosed) onClosed();
  return false;
}

// `onReward` must hold a function, as it is called without a test. Free adverts grant the reward
// at once.
void VantorAdsSdk::ShowRewarded(std::function<void(bool)> onReward, std::string_view placement,
                                const KeyValues& parameters) {
  if (FreeAds()) {
    onReward(true);
    return;
  }
  if (!IsRewardedReady()) {
    onReward(false);
    return;
  }
  VantorSdk::LogAds(GameLoggerAdsType::REWARDED, GameLoggerAdsState::SHOW, placement, parameters);
  s_lastTimeShowInter = Now();
  // The placement is copied into a string because the caller's view may be gone by the time the
  // advert closes.
  s_adsManager->ShowRewarded(
      [onReward = std::move(onReward), placement = std::string(placement), parameters](bool success) {
        VantorSdk::LogAds(GameLoggerAdsType::REWARDED,
                          success ? GameLoggerAdsState::COMPLETE : GameLoggerAdsState::FAIL, placement, parameters);
        onReward(success);
        s_lastTimeShowInter = Now();
      });
}

void VantorAdsSdk::ShowAppOpen(std::function<void()> actionComplete) {
  if (RemoteConfig::CONFIG().GetTimeStartToShowAppOpen() > TimeSinceFirstOpen()) {
    if (actionComplete) actionComplete();
    return;
  }
  const float elapsed = Now() - s_lastTimeShowInter;
  // A show at 100 s blocks an app-open advert at 120 s, as 20 < 30. One at 15 s or earlier, or
  // none at all (0), does not block.
  if (s_lastTimeShowInter > 15.0f && elapsed < 30.0f) {
    Engine::Debug::Log("AppOpen not show: Time diff to last interstitial show time is not enough " +
                       Seconds(elapsed));
    if (actionComplete) actionComplete();
    return;
  }
  s_lastTimeShowInter = Now();
  if (!s_adsManager) return;
  s_adsManager->ShowAppOpen([actionComplete = std::move(actionComplete)] {
    if (actionComplete) actionComplete();
    s_lastTimeShowInter = Now();
  });
}

bool VantorAdsSdk::IsBannerOKToShow() {
  if (s_isRemoveAds) return false;
  // The start time itself is allowed: with 60 s set, 59 is refused and 60 passes.
  return !(RemoteConfig::CONFIG().GetTimeStartToShowBanner() > TimeSinceFirstOpen());
}

void VantorAdsSdk::ShowBanner(AdsViewPosition position) {
  if (FreeAds() || !IsBannerOKToShow() || !s_adsManager) return;
  s_adsManager->ShowBanner(position);
}

// Skips the policy checks, so a visible banner can be hidden even after adverts are removed.
void VantorAdsSdk::HideBanner() {
  if (s_adsManager) s_adsManager->HideBanner();
}

Engine::Vector2 VantorAdsSdk::GetBannerSize() {
  return s_adsManager ? s_adsManager->GetBannerSize() : Engine::Vector2::zero();
}

bool VantorAdsSdk::IsMRECOKToShow() {
  if (s_isRemoveAds) return false;
  return !(RemoteConfig::CONFIG().GetTimeStartToShowMREC() > TimeSinceFirstOpen());
}

// The result tells whether the policy allowed the request.
bool VantorAdsSdk::ShowMREC(std::string_view placement, AdsViewPosition position) {
  if (FreeAds() || RemoteConfig::CONFIG().IsBlockAds(placement) || !IsMRECOKToShow()) return false;
  if (s_adsManager) s_adsManager->ShowMREC(position);
  return true;
}

void VantorAdsSdk::HideMRECT() {
  if (s_adsManager) s_adsManager->HideMREC();
}

}  // namespace Vantor
