#pragma once
// The riding layer: the hold buttons, timer, level number and pause button.
// It asks for the in-game banner advert while it exists.
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIGameplay : public PFramework::Runtime::MonoCached {
 public:
  void Awake() override { ShowBannerIngame(); }
  void OnDestroy() override { HideBannerIngame(); }

  // Seam: the banner advert and the layout that keeps clear of it arrive with
  // the advert layer; until then there is no banner to show or hide.
  void ShowBannerIngame() {}

 private:
  void HideBannerIngame() {}
};

}  // namespace Game
