#pragma once
// One loaded full-screen advert: an interstitial or app-open advert (a layer
// over the game with a close button after 5 s) or a rewarded one (a 15 s
// countdown; the impression, and with it the reward, is recorded when the
// countdown ends, so closing early earns nothing). While it shows, game time
// stands still and sound is ducked; the back key closes it once closing is
// allowed. An advert shows once.
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/AdCreative.h"
#include "Engine/Services/AdTypes.h"

namespace Engine::Ads {

class FullScreenAdView;

class FullScreenAd {
 public:
  static constexpr float kCloseDelaySeconds = 5.0f;
  static constexpr float kRewardSeconds = 15.0f;
  static constexpr float kDuckedVolume = 0.2f;

  FullScreenAd(AdFormat format, AdCreative creative) : format_(format), creative_(std::move(creative)) {}
  // Takes its layer away (no callbacks) if it is still showing.
  ~FullScreenAd();
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  AdFormat format() const { return format_; }
  const AdCreative& creative() const { return creative_; }
  // Not shown yet.
  bool CanShowAd() const { return !shown_; }
  bool IsShowing() const;
  // Shows the layer; when it cannot (already shown, another advert on
  // screen) OnAdFullScreenContentFailed is raised at once.
  void Show();
  // Closes it as the player's close button does (when closing is allowed).
  bool Close();

  Event<const AdValue&> OnAdPaid;
  Event<> OnAdImpressionRecorded;
  Event<> OnAdFullScreenContentOpened;
  Event<> OnAdFullScreenContentClosed;
  Event<const std::string&> OnAdFullScreenContentFailed;

 private:
  friend class FullScreenAdView;
  void RecordImpression();
  void ViewClosed();

  AdFormat format_;
  AdCreative creative_;
  bool shown_ = false;
  bool impression_ = false;
  Ref<FullScreenAdView> view_;
};

}  // namespace Engine::Ads
