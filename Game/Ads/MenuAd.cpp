/*
 * Follows the popup count each frame and shows or hides the bottom banner to match, with
 * _bannerEnabled holding what this screen last asked for. Each switch also lets the evading panel
 * measure the banner again.
 */
#include "Game/Ads/MenuAd.h"

#include "Game/Events/EventUILoading.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "VantorSdk/Ads/VantorAdsSdk.h"

namespace Game {

using PFramework::Runtime::StaticBus;

void MenuAd::Awake() {
  Vantor::VantorAdsSdk::OnBannerLoaded().Add(this, &MenuAd::Ads_OnBannerLoaded);
  StaticBus<EventUILoading>::Subscribe(this, &MenuAd::StaticBus_UILoading);
}

void MenuAd::OnDestroy() {
  // Matches the subscriptions in Awake, so neither source keeps calling a destroyed object.
  Vantor::VantorAdsSdk::OnBannerLoaded().Remove(this, &MenuAd::Ads_OnBannerLoaded);
  StaticBus<EventUILoading>::Unsubscribe(this, &MenuAd::StaticBus_UILoading);
  DisableBanner();
}

void MenuAd::Update() {
  const bool popupOpen = PFramework::Runtime::PopupBehaviour::PopupCount() > 0;
  // The flag limits these calls to changes, not one per frame.
  if (popupOpen && _bannerEnabled) DisableBanner();
  else if (!popupOpen && !_bannerEnabled) EnableBanner();
}

void MenuAd::Ads_OnBannerLoaded() {
  // A load that arrives while the banner is switched off is ignored.
  if (_bannerEnabled) EnableBanner();
}

void MenuAd::EnableBanner() {
  _bannerEnabled = true;
  AdsHelper::ShowBanner(AdsViewPosition::BottomCenter);
  Evade();
}

void MenuAd::DisableBanner() {
  _bannerEnabled = false;
  AdsHelper::HideBanner();
  Evade();
}

void MenuAd::Evade() {
  if (AdsHelper::IsBannerOKToShow() && _evadeBanner) _evadeBanner->UpdateRectTransfrom();
}

}  // namespace Game
