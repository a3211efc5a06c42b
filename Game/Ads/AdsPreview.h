#pragma once
// An advert from the shipped creatives over the current screen, outside the
// consent and the pacing, so deep links can show how adverts look.
#include "Engine/Services/AdTypes.h"

namespace Game {

class AdsPreview {
 public:
  AdsPreview() = delete;

  // A full-screen advert (interstitial, rewarded or app-open).
  static void Show(Engine::Ads::AdFormat format);
};

}  // namespace Game
