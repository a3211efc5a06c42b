#pragma once
// Skips the level for a rewarded advert: the next level of the same list
// (normal or challenge) is unlocked and played.
#include "Game/Ads/UIButtonRewardAds.h"

namespace Game {

class UIButtonSkipLevelAds : public UIButtonRewardAds {
 public:
  void ShowReward(bool rewarded);

 protected:
  void HandleReward(bool success) override;
};

}  // namespace Game
