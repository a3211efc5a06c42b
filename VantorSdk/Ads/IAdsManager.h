#pragma once
// The advert back-end behind the placement policy. Every show request answers
// its callback exactly once: at once when nothing can be shown, otherwise when
// the advert has closed. Main thread only.
#include <functional>

#include "Engine/Core/Vector2.h"
#include "VantorSdk/Ads/AdsViewPosition.h"

namespace Vantor {

class IAdsManager {
 public:
  virtual ~IAdsManager() = default;

  virtual void ShowAppOpen(std::function<void()> onClosed) = 0;
  virtual void ShowInterstitial(std::function<void()> onClosed) = 0;
  // The callback hears whether the reward was earned.
  virtual void ShowRewarded(std::function<void(bool)> onRewarded) = 0;
  virtual void ShowBanner(AdsViewPosition position) = 0;
  virtual void SetBannerPosition(AdsViewPosition position) = 0;
  virtual void HideBanner() = 0;
  virtual void ShowMREC(AdsViewPosition position) = 0;
  virtual void HideMREC() = 0;
  virtual bool IsRewardedReady() = 0;
  virtual bool IsInterstitialReady() = 0;
  virtual bool IsBannerReady() = 0;
  // Width and height in pixels; (0, 0) while there is no banner.
  virtual Engine::Vector2 GetBannerSize() = 0;
};

}  // namespace Vantor
