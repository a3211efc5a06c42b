#pragma once
// The game's advert requests: placements by name, the current level attached.
#include <functional>
#include <string>

#include "Engine/Core/Vector2.h"
#include "VantorSdk/Ads/AdsViewPosition.h"

namespace Game {

using Vantor::AdsViewPosition;

enum class AdsInterstitialPlacement : int { Unset = 0, Level_Complete = 1, Level_Revive = 2, Level_Result = 3 };

enum class AdsRewardPlacement : int {
  Unset = 0,
  Level_Fail = 1,
  Level_Result_Double_Coin = 2,
  Home_Try_Skin = 101,
  Lucky_Chest_Open = 201,
  Shop_Try_Skin = 301,
  Shop_Get_Coin = 302,
  Shop_Get_Skin = 303,
  Coin_Claim_x2 = 401,
  Rescue_Get_Skin = 501,
  Gift_Refresh = 601,
  Spin_Get = 701,
};

// The placement's name in lower case ("level_complete", "shop_get_coin"): the
// text the log service hears and the block list names.
std::string ToLowerName(AdsInterstitialPlacement placement);
std::string ToLowerName(AdsRewardPlacement placement);

class AdsHelper {
 public:
  AdsHelper() = delete;

  static constexpr const char* kNoAdsToast = "No ads available at the moment, try again later!";

  // Whether an interstitial was shown; onClosed runs either way, once.
  static bool ShowInterstitial(std::function<void()> onClosed, AdsInterstitialPlacement placement);
  // Without a rewarded advert ready, a toast says so and onReward hears false at once.
  static void ShowReward(std::function<void(bool)> onReward, AdsRewardPlacement placement);
  static void ShowBanner(AdsViewPosition position);
  static void HideBanner();
  static bool IsBannerOKToShow();
  static Engine::Vector2 GetBannerSize();
};

}  // namespace Game
