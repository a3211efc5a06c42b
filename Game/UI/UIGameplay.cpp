/*
 * Updates the evading rect before asking for the bottom banner, and hides that banner on
 * destruction.
 */
#include "Game/UI/UIGameplay.h"

#include "Game/Ads/AdsHelper.h"

namespace Game {

void UIGameplay::ShowBannerIngame() {
  if (_evadeBanner) _evadeBanner->UpdateRectTransfrom();
  AdsHelper::ShowBanner(AdsViewPosition::BottomCenter);
}

void UIGameplay::OnDestroy() { AdsHelper::HideBanner(); }

}  // namespace Game
