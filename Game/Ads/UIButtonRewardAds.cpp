/*
 * Switches the button off for the length of the advert, then back on before listeners hear the
 * result.
 */
#include "Game/Ads/UIButtonRewardAds.h"

namespace Game {

void UIButtonRewardAds::Button_OnClick() {
  UIButtonBase::Button_OnClick();
  // Comes before the request because ShowReward may answer at once, and HandleReward must be the
  // last to set this.
  if (Engine::UI::Button* button = Button()) button->set_interactable(false);
  std::weak_ptr<bool> alive = _alive;
  AdsHelper::ShowReward(
      [this, alive](bool success) {
        if (!alive.expired()) HandleReward(success);
      },
      _placement);
}

void UIButtonRewardAds::HandleReward(bool success) {
  if (Engine::UI::Button* button = Button()) button->set_interactable(true);
  _onReward.Invoke(success);
}

}  // namespace Game
