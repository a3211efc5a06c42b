#pragma once
// When an advert may be shown, and the report of every advert shown. Owns the
// one advert back-end. Interstitials are paced by the remote configuration
// (a first-launch threshold, then a least gap per stage) and refused with the
// remove-ads flag or for a blocked placement; rewarded adverts ignore all of
// that but restart the gap; app-open adverts keep clear of a recent
// full-screen advert. Main thread only.
#include <functional>
#include <memory>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Core/Vector2.h"
#include "VantorSdk/Ads/AdsViewPosition.h"
#include "VantorSdk/Ads/IAdsManager.h"
#include "VantorSdk/Log/KeyValues.h"

namespace Vantor {

class VantorAdsSdk {
 public:
  VantorAdsSdk() = delete;

  // Never destroyed at exit: the back-end's destructor cancels its tweens and
  // leaves the consent event, which static destruction may have taken first.
  static inline std::unique_ptr<IAdsManager>& s_adsManager = *new std::unique_ptr<IAdsManager>();
  // Engine real time (s) at which a full-screen advert last started or closed.
  static inline float s_lastTimeShowInter = 0.0f;
  // While set, interstitials and banners are not shown.
  static inline bool s_isRemoveAds = false;

  // Creates the back-end (which asks for consent first) and the app-open
  // trigger; a second call does nothing.
  static void InitAds();
  // Puts `manager` in the back-end's place (nothing: no back-end).
  static void SetAdsManager(std::unique_ptr<IAdsManager> manager) { s_adsManager = std::move(manager); }
  // Drops the back-end and every pacing value (the host at exit, tests).
  static void Shutdown();

  // Raised when the banner has loaded, so a screen that asked for it before can ask again.
  static Engine::Event<>& OnBannerLoaded();
  static bool isBannerLoaded() { return s_adsManager && s_adsManager->IsBannerReady(); }
  static void SetRemoveAds(bool removeAds) { s_isRemoveAds = removeAds; }

  static void ShowAppOpen(std::function<void()> actionComplete = {});
  // `onReward` is required; it hears whether the reward was earned.
  static void ShowRewarded(std::function<void(bool)> onReward, std::string_view placement,
                           const KeyValues& parameters = {});
  static bool IsRewardedReady() { return s_adsManager && s_adsManager->IsRewardedReady(); }
  // Whether ShowInterstitial would show one now.
  static bool CheckNeedShowInterstitial();
  // Whether an interstitial was shown (or free adverts stood in for it);
  // `onClosed` runs either way, once.
  static bool ShowInterstitial(std::string_view placement, const KeyValues& parameters = {});
  static bool ShowInterstitial(std::function<void()> onClosed, std::string_view placement,
                               const KeyValues& parameters = {});
  static bool IsInterstitialReady() { return s_adsManager && s_adsManager->IsInterstitialReady(); }
  static bool IsInterstitialOKToShow();

  static bool ShowMREC(std::string_view placement, AdsViewPosition position);
  static void HideMRECT();
  static bool IsMRECOKToShow();

  static void ShowBanner(AdsViewPosition position);
  static void HideBanner();
  static Engine::Vector2 GetBannerSize();
  static bool IsBannerOKToShow();

  // Seconds since the installation's first launch.
  static float TimeSinceFirstOpen();
  // The pacing clock: seconds since the process started (s_lastTimeShowInter is on it).
  static float Now();

 private:
  // VantorConfig's freeAds: every request succeeds at once and nothing is shown.
  static bool FreeAds();
};

}  // namespace Vantor
