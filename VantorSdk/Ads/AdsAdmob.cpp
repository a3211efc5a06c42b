/*
 * Goes from consent to a started network to loaded adverts, then takes each full-screen format
 * round a loop of load, show, close and load again. The three full-screen formats share Load,
 * Loaded, Closed and ShowFailed, told apart by the Format passed by reference, while the banner
 * has its own path. Show calls park the caller's callback in a member, and Answer later takes it
 * out. Consent and network callbacks check a weak `_alive` before touching the object; the stored
 * tweens are killed by the destructor instead.
 */
#include "VantorSdk/Ads/AdsAdmob.h"

#include <cstdio>

#include "Engine/Core/Debug.h"
#include "Engine/Services/AdConsent.h"
#include "Engine/Services/AdsNetwork.h"
#include "Engine/Tween/Tweens.h"
#include "VantorSdk/Adjust/AdjustManager.h"

namespace Vantor {

using Engine::Ads::AdConsent;
using Engine::Ads::AdFormat;
using Engine::Ads::AdPosition;
using Engine::Ads::AdsNetwork;
using Engine::Ads::FullScreenAd;
using Engine::Tweens;

// The formats read their ids from `_ids`, as `ids` has been moved from by then; this relies on
// `_ids` being declared before them.
AdsAdmob::AdsAdmob(AdUnitIds ids)
    : _ids(std::move(ids)),
      _interstitial{AdFormat::Interstitial, _ids.interstitial},
      _rewarded{AdFormat::Rewarded, _ids.rewarded},
      _appOpen{AdFormat::AppOpen, _ids.appOpen} {
  AdConsent::onChanged().Add(this, &AdsAdmob::Consent_OnChanged);
  std::weak_ptr<bool> alive = _alive;
  AdConsent::RequestConsentInfoUpdate([this, alive](const std::string& error) {
    if (alive.expired()) return;
    if (!error.empty()) return;  // advertising stays off for this process
    AdConsent::LoadAndShowConsentFormIfRequired([this, alive](const std::string& formError) {
      if (alive.expired()) return;
      if (!formError.empty()) {
        LogWarning(formError);
        return;
      }
      // A form that ends without an error may still have ended in a refusal, so consent is asked
      // for again here.
      if (AdConsent::CanRequestAds()) InitializeNetwork();
    });
  });
}

AdsAdmob::~AdsAdmob() {
  AdConsent::onChanged().Remove(this, &AdsAdmob::Consent_OnChanged);
  // The close and reload tweens use `this` without checking `_alive`, so they must not outlive the
  // object.
  _tweenAdsCloseCallback.Kill();
  _initTween.Kill();
  for (Format* f : {&_interstitial, &_rewarded, &_appOpen}) f->reloadTween.Kill();
}

void AdsAdmob::Consent_OnChanged(bool given) {
  if (given) {
    // When the network is started but not yet ready, nothing is done here: the initialise callback
    // will load every format itself.
    if (!_networkStarted) {
      InitializeNetwork();
    } else if (_networkReady) {
      // Given again after a withdrawal: load afresh what was dropped.
      for (Format* f : {&_interstitial, &_rewarded, &_appOpen}) {
        f->loadAttemp = 0;
        if (!f->ad) Load(*f);
      }
      if (!_banner) LoadBanner();
    }
    return;
  }
  // Withdrawn: nothing loaded stays, and nothing more loads (Load checks consent).
  for (Format* f : {&_interstitial, &_rewarded, &_appOpen}) {
    f->reloadTween.Kill();
    // An advert on screen is kept, so that its close can still answer the caller.
    if (f->ad && !f->ad->IsShowing()) f->ad.reset();
  }
  _banner.reset();
}

void AdsAdmob::InitializeNetwork() {
  _networkStarted = true;
  std::weak_ptr<bool> alive = _alive;
  // Killing `_initTween` stops only the wait; once Initialize has been called, the `_alive` check
  // inside has to cover its answer.
  _initTween = Tweens::DelayedCall(kHandOverDelay, [this, alive] {
    AdsNetwork::Initialize([this, alive] {
      if (alive.expired()) return;
      _networkReady = true;
      LoadInterstitial();
      LoadRewarded();
      LoadBanner();
      LoadAppOpen();
    });
  });
}

void AdsAdmob::Load(Format& format) {
  if (format.unitId.empty() || !AdConsent::CanRequestAds()) return;
  // The old advert goes before the new one is requested, so the format reads as not ready until
  // Loaded stores a replacement.
  format.ad.reset();
  std::weak_ptr<bool> alive = _alive;
  AdsNetwork::Load(format.format, format.unitId,
                   [this, alive, &format](std::unique_ptr<FullScreenAd> ad, const std::string& error) {
                     if (!alive.expired()) Loaded(format, std::move(ad), error);
                   });
}

void AdsAdmob::Loaded(Format& format, std::unique_ptr<FullScreenAd> ad, const std::string& error) {
  if (!ad || !error.empty()) {
    ++format.loadAttemp;
    Log(std::string(Engine::Ads::ToString(format.format)) + " failed to load (" + error + ")");
    std::weak_ptr<bool> alive = _alive;
    Tweens::DelayedCall(kHandOverDelay, [this, alive, &format] {
      // The first failure waits 5.0 * 1 = 5 s and the second 5.0 * 2 = 10 s; the third makes the
      // count 3, which stops the retries. A successful load sets the count back to 0.
      if (alive.expired() || format.loadAttemp >= s_reloadMaxAttemp) return;
      format.reloadTween.Kill();
      format.reloadTween = Tweens::DelayedCall(s_reloadInterval * static_cast<float>(format.loadAttemp),
                                               [this, &format] { Load(format); });
    });
    return;
  }
  format.loadAttemp = 0;
  format.reloadTween.Kill();
  format.ad = std::move(ad);
  FullScreenAd& loaded = *format.ad;
  // Handlers are attached afresh for each advert, because they belong to the advert object and go
  // with it.
  loaded.OnAdPaid.Add(this, &AdsAdmob::LogRevenue);
  loaded.OnAdFullScreenContentClosed.Add([this, &format] { Closed(format); });
  loaded.OnAdFullScreenContentFailed.Add([this, &format](const std::string& why) { ShowFailed(format, why); });
  if (format.format == AdFormat::Rewarded) loaded.OnAdImpressionRecorded.Add([this] { _rewardedEarned = true; });
}

// Each slot is emptied before its callback runs, so the callback may ask for another show and
// store a new one without losing it. An empty slot is skipped, which makes a second answer
// harmless.
void AdsAdmob::Answer(Format& format, bool earned) {
  if (&format == &_interstitial) {
    if (auto callback = std::exchange(_onInterstitialClosed, nullptr)) callback();
  } else if (&format == &_rewarded) {
    if (auto callback = std::exchange(_onRewardedClosed, nullptr)) callback(earned);
  } else if (auto callback = std::exchange(_onAppOpenClosed, nullptr)) {
    callback();
  }
}

void AdsAdmob::Closed(Format& format) {
  _tweenAdsCloseCallback.Kill();
  // Load destroys the closed advert, so the delay also keeps that from happening inside the
  // advert's own close event.
  _tweenAdsCloseCallback = Tweens::DelayedCall(s_adsCloseCallbackDelay, [this, &format] {
    Answer(format, _rewardedEarned);
    Load(format);
  });
}

void AdsAdmob::ShowFailed(Format& format, const std::string& error) {
  LogWarning(std::string(Engine::Ads::ToString(format.format)) + " failed to show (" + error + ")");
  Answer(format, false);
}

void AdsAdmob::ShowInterstitial(std::function<void()> onClosed) {
  if (_interstitial.ad && _interstitial.ad->CanShowAd()) {
    // Stored before Show, so that an event raised during Show already finds the callback.
    _onInterstitialClosed = std::move(onClosed);
    _interstitial.ad->Show();
    return;
  }
  if (onClosed) onClosed();
}

void AdsAdmob::ShowRewarded(std::function<void(bool)> onRewarded) {
  if (_rewarded.ad && _rewarded.ad->CanShowAd()) {
    _onRewardedClosed = std::move(onRewarded);
    // Cleared for each show, or the result of the previous rewarded advert would carry over.
    _rewardedEarned = false;
    _rewarded.ad->Show();
    return;
  }
  if (onRewarded) onRewarded(false);
}

void AdsAdmob::ShowAppOpen(std::function<void()> onClosed) {
  if (_appOpen.ad && _appOpen.ad->CanShowAd()) {
    _onAppOpenClosed = std::move(onClosed);
    _appOpen.ad->Show();
    return;
  }
  if (onClosed) onClosed();
}

AdPosition AdsAdmob::ToAdPosition(AdsViewPosition position) {
  switch (position) {
    case AdsViewPosition::TopLeft: return AdPosition::TopLeft;
    case AdsViewPosition::TopCenter: return AdPosition::Top;
    case AdsViewPosition::TopRight: return AdPosition::TopRight;
    // The whole middle row shares one network anchor, so left and right are lost there.
    case AdsViewPosition::Centered:
    case AdsViewPosition::CenterLeft:
    case AdsViewPosition::CenterRight: return AdPosition::Center;
    case AdsViewPosition::BottomLeft: return AdPosition::BottomLeft;
    case AdsViewPosition::BottomCenter: return AdPosition::Bottom;
    case AdsViewPosition::BottomRight: return AdPosition::BottomRight;
  }
  // Reached only by a number cast to the enum from outside its range, such as 9.
  return AdPosition::Bottom;
}

void AdsAdmob::LoadBanner() {
  if (_ids.banner.empty() || !AdConsent::CanRequestAds()) return;
  _banner = std::make_unique<Engine::Ads::BannerView>(_ids.banner, s_bannerPosition);
  // Listeners go on before LoadAd so that they miss no event. The banner is then hidden and stays
  // so until ShowBanner.
  _banner->OnAdPaid.Add(this, &AdsAdmob::LogRevenue);
  _banner->OnBannerAdLoaded.Add(this, &AdsAdmob::Banner_OnAdLoaded);
  _banner->LoadAd();
  _banner->Hide();
}

void AdsAdmob::Banner_OnAdLoaded() {
  if (_onBannerLoaded) _onBannerLoaded();
}

void AdsAdmob::ShowBanner(AdsViewPosition position) {
  // A request made before the banner exists is dropped, not remembered for later.
  if (!_banner) return;
  _banner->SetPosition(ToAdPosition(position));
  _banner->Show();
}

void AdsAdmob::SetBannerPosition(AdsViewPosition position) {
  if (_banner) _banner->SetPosition(ToAdPosition(position));
}

void AdsAdmob::HideBanner() {
  if (_banner) _banner->Hide();
}

Engine::Vector2 AdsAdmob::GetBannerSize() {
  if (!_banner) return Engine::Vector2::zero();
  return {_banner->GetWidthInPixels(), _banner->GetHeightInPixels()};
}

void AdsAdmob::LogRevenue(const Engine::Ads::AdValue& value) {
  // Amounts arrive in millionths of the currency unit: 2500000 becomes 2.5.
  const float revenue = static_cast<float>(value.valueMicros) / 1000000.0f;
  AdjustManager::TrackAdRevenue("admob_sdk", revenue, value.currencyCode);
}

void AdsAdmob::Log(const std::string& message) { Engine::Debug::Log("AdsAdmob: " + message); }

void AdsAdmob::LogWarning(const std::string& message) { Engine::Debug::LogWarning("AdsAdmob: " + message); }

}  // namespace Vantor
