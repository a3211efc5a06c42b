#include "Game/Ads/AdsHelper.h"

namespace Game {

bool AdsHelper::ShowInterstitial(const std::function<void()>& onClosed, AdsInterstitialPlacement) {
  if (onClosed) onClosed();
  return false;
}

}  // namespace Game
