/*
 * Governs the single showing of one advert and raises its events, while FullScreenAdView handles
 * the objects on screen. Show opens the view, which points back here and reports through
 * RecordImpression and ViewClosed.
 */
#include "Engine/Services/FullScreenAd.h"

#include "Engine/Services/AdsNetwork.h"
#include "Engine/Services/FullScreenAdView.h"

namespace Engine::Ads {

FullScreenAd::~FullScreenAd() {
  // False keeps the view from calling ViewClosed on an object that is being destroyed.
  if (FullScreenAdView* view = view_.get()) view->CloseView(false);
}

bool FullScreenAd::IsShowing() const { return view_.get() != nullptr; }

void FullScreenAd::Show() {
  if (shown_) {
    OnAdFullScreenContentFailed.Invoke("the advert was shown already");
    return;
  }
  // This refusal leaves shown_ false, so the advert can be tried again later.
  if (AdsNetwork::IsShowingFullScreen()) {
    OnAdFullScreenContentFailed.Invoke("another full-screen advert is showing");
    return;
  }
  shown_ = true;
  view_ = FullScreenAdView::Open(*this);
  OnAdFullScreenContentOpened.Invoke();
  // Interstitial and app-open adverts count as seen once they are up; a
  // rewarded one when its countdown ends.
  if (format_ != AdFormat::Rewarded) RecordImpression();
}

bool FullScreenAd::Close() {
  FullScreenAdView* view = view_.get();
  if (!view || !view->canClose()) return false;
  view->CloseView(true);
  return true;
}

void FullScreenAd::RecordImpression() {
  // The view calls this on every frame after the countdown ends; only the first call pays.
  if (impression_) return;
  impression_ = true;
  OnAdImpressionRecorded.Invoke();
  OnAdPaid.Invoke(AdValue{creative_.valueMicros, creative_.currencyCode});
}

void FullScreenAd::ViewClosed() {
  // Cleared first, so IsShowing() is already false for the listeners.
  view_ = nullptr;
  OnAdFullScreenContentClosed.Invoke();
}

}  // namespace Engine::Ads
