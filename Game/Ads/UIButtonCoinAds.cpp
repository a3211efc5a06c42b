/*
 * Pays the coins after the base handler has run, and only on success.
 */
#include "Game/Ads/UIButtonCoinAds.h"

#include "Game/Data/DataGame.h"

namespace Game {

void UIButtonCoinAds::HandleReward(bool success) {
  UIButtonRewardAds::HandleReward(success);
  if (success) DataGame::AddResourceCoin(_coinValue);
}

}  // namespace Game
