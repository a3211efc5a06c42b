#pragma once
// Advert requests by placement. Seam: until the advert layer joins the build
// no interstitial is ever available, so the caller's onClosed runs at once.
#include <functional>

namespace Game {

enum class AdsInterstitialPlacement : int { Unset = 0, Level_Complete = 1, Level_Revive = 2, Level_Result = 3 };

class AdsHelper {
 public:
  AdsHelper() = delete;

  // Whether an advert was shown; onClosed runs either way.
  static bool ShowInterstitial(const std::function<void()>& onClosed, AdsInterstitialPlacement placement);
};

}  // namespace Game
