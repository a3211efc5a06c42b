#pragma once
// The advert back-end: drives the advert network for four formats after the
// player's consent. It keeps one loaded advert of each full-screen format,
// loads again after every close, backs off 5 s then 10 s after failed loads
// and then stops, reports every paid impression's revenue to attribution,
// and answers each show request's callback exactly once (0.1 s after the
// close, or at once when nothing can be shown).
#include <functional>
#include <memory>
#include <string>

#include "Engine/Services/AdTypes.h"
#include "Engine/Services/BannerView.h"
#include "Engine/Services/FullScreenAd.h"
#include "Engine/Tween/TweenHandle.h"
#include "VantorSdk/Ads/IAdsManager.h"

namespace Vantor {

class AdsAdmob final : public IAdsManager {
 public:
  // An empty id turns its format off: it never loads, so it is never ready.
  struct AdUnitIds {
    std::string banner;
    std::string interstitial;
    std::string rewarded;
    std::string appOpen;
  };

  static constexpr float s_adsCloseCallbackDelay = 0.1f;  // from an advert's close to the caller's callback
  static constexpr float s_reloadInterval = 5.0f;         // back-off unit between failed loads
  static constexpr int s_reloadMaxAttemp = 3;              // failed loads after which loading stops
  static constexpr Engine::Ads::AdPosition s_bannerPosition = Engine::Ads::AdPosition::Bottom;
  // Between the consent and starting the network, and between a failed load and the retry decision.
  static constexpr float kHandOverDelay = 0.1f;

  // Starts the consent flow; adverts load only once consent is given.
  explicit AdsAdmob(AdUnitIds ids);
  // Runs whenever the banner has loaded a creative.
  void SetOnBannerLoaded(std::function<void()> onLoaded) { _onBannerLoaded = std::move(onLoaded); }
  ~AdsAdmob() override;

  void ShowAppOpen(std::function<void()> onClosed) override;
  void ShowInterstitial(std::function<void()> onClosed) override;
  void ShowRewarded(std::function<void(bool)> onRewarded) override;
  void ShowBanner(AdsViewPosition position) override;
  void SetBannerPosition(AdsViewPosition position) override;
  void HideBanner() override;
  void ShowMREC(AdsViewPosition) override {}
  void HideMREC() override {}
  bool IsRewardedReady() override { return _rewarded.ad != nullptr; }
  bool IsInterstitialReady() override { return _interstitial.ad != nullptr; }
  bool IsBannerReady() override { return _banner != nullptr; }
  Engine::Vector2 GetBannerSize() override;

  // The network's banner anchor for a screen anchor.
  static Engine::Ads::AdPosition ToAdPosition(AdsViewPosition position);

 private:
  // One full-screen format's loaded advert and its loading state.
  struct Format {
    Engine::Ads::AdFormat format;
    std::string unitId;
    std::unique_ptr<Engine::Ads::FullScreenAd> ad;
    Engine::TweenHandle reloadTween;
    int loadAttemp = 0;
  };

  void Consent_OnChanged(bool given);
  void InitializeNetwork();
  void LoadBanner();
  void Banner_OnAdLoaded();
  void LoadInterstitial() { Load(_interstitial); }
  void LoadRewarded() { Load(_rewarded); }
  void LoadAppOpen() { Load(_appOpen); }
  void Load(Format& format);
  void Loaded(Format& format, std::unique_ptr<Engine::Ads::FullScreenAd> ad, const std::string& error);
  void Closed(Format& format);
  void ShowFailed(Format& format, const std::string& error);
  // Runs the caller's callback of `format` (the rewarded one with `_rewardedEarned`).
  void Answer(Format& format, bool earned);
  void LogRevenue(const Engine::Ads::AdValue& value);
  static void Log(const std::string& message);
  static void LogWarning(const std::string& message);

  AdUnitIds _ids;
  std::unique_ptr<Engine::Ads::BannerView> _banner;
  Format _interstitial;
  Format _rewarded;
  Format _appOpen;
  bool _rewardedEarned = false;  // an impression of the current rewarded advert was recorded
  bool _networkStarted = false;
  bool _networkReady = false;  // initialised: loads may be asked for
  Engine::TweenHandle _tweenAdsCloseCallback;
  Engine::TweenHandle _initTween;
  std::function<void()> _onInterstitialClosed;
  std::function<void(bool)> _onRewardedClosed;
  std::function<void()> _onAppOpenClosed;
  std::function<void()> _onBannerLoaded;
  // Answers from the network that arrive after this manager is gone are dropped.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Vantor
