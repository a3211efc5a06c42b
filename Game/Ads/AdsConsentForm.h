#pragma once
// The advert consent question as the game's own popup (UIPopupConsent): accept
// or decline, nothing else closes it. The game installs it at start-up; the
// advert network shows it on first launch.
#include <functional>

namespace Game {

class AdsConsentForm {
 public:
  AdsConsentForm() = delete;

  // Makes the popup the advert network's consent form, asked once the scene
  // `sceneIndex` (the menu: never over a ride) is up.
  static void Install(int sceneIndex);
  // Opens the popup once the scene `sceneIndex` (any, when negative) is up
  // with a popup root; `answer` hears whether the player accepted.
  static void Show(std::function<void(bool accepted)> answer, int sceneIndex = -1);
};

}  // namespace Game
