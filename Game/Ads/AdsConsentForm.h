#pragma once
// The advert consent question as the game's own popup (UIPopupConsent): accept
// or decline, nothing else closes it. The game installs it at start-up; the
// advert network shows it on first launch.
#include <functional>

namespace Game {

class AdsConsentForm {
 public:
  AdsConsentForm() = delete;

  // Makes the popup the advert network's consent form.
  static void Install();
  // Opens the popup once a scene with a popup root is up; `answer` hears
  // whether the player accepted.
  static void Show(std::function<void(bool accepted)> answer);
};

}  // namespace Game
