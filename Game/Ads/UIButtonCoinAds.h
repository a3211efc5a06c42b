#pragma once
// A reward button that pays coins when the advert was watched.
#include <cstdint>

#include "Game/Ads/UIButtonRewardAds.h"

namespace Game {

class UIButtonCoinAds : public UIButtonRewardAds {
 public:
  int32_t CoinValue() const { return _coinValue; }
  void SetCoinValue(int32_t coins) { _coinValue = coins; }

  void Fields(Engine::FieldVisitor& v) override {
    UIButtonRewardAds::Fields(v);
    v("_coinValue", _coinValue);
  }

 protected:
  void HandleReward(bool success) override;

 private:
  int32_t _coinValue = 0;
};

}  // namespace Game
