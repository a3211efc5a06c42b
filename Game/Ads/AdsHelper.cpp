/*
 * Turns the game's advert requests into calls on VantorAdsSdk. A full-screen request passes its
 * placement through ToLowerName, since the SDK takes text and not the enum, and interstitials also
 * carry the level number. ShowReward is the one call with a decision of its own: it checks
 * readiness first and answers the caller itself when there is nothing to show. The banner calls
 * pass straight through.
 */
#include "Game/Ads/AdsHelper.h"

#include "Game/Data/DataGame.h"
#include "Game/Toast/UINotificationText.h"
#include "VantorSdk/Ads/VantorAdsSdk.h"

namespace Game {

std::string ToLowerName(AdsInterstitialPlacement placement) {
  switch (placement) {
    case AdsInterstitialPlacement::Unset: return "unset";
    case AdsInterstitialPlacement::Level_Complete: return "level_complete";
    case AdsInterstitialPlacement::Level_Revive: return "level_revive";
    case AdsInterstitialPlacement::Level_Result: return "level_result";
  }
  // Reached only by a value outside the enum, so 7 cast to the type gives "7".
  return std::to_string(static_cast<int>(placement));
}

std::string ToLowerName(AdsRewardPlacement placement) {
  switch (placement) {
    case AdsRewardPlacement::Unset: return "unset";
    case AdsRewardPlacement::Level_Fail: return "level_fail";
    case AdsRewardPlacement::Level_Result_Double_Coin: return "level_result_double_coin";
    case AdsRewardPlacement::Home_Try_Skin: return "home_try_skin";
    case AdsRewardPlacement::Lucky_Chest_Open: return "lucky_chest_open";
    case AdsRewardPlacement::Shop_Try_Skin: return "shop_try_skin";
    case AdsRewardPlacement::Shop_Get_Coin: return "shop_get_coin";
    case AdsRewardPlacement::Shop_Get_Skin: return "shop_get_skin";
    case AdsRewardPlacement::Coin_Claim_x2: return "coin_claim_x2";
    case AdsRewardPlacement::Rescue_Get_Skin: return "rescue_get_skin";
    case AdsRewardPlacement::Gift_Refresh: return "gift_refresh";
    case AdsRewardPlacement::Spin_Get: return "spin_get";
  }
  // A value without a name (a template's typo) is sent as its number.
  return std::to_string(static_cast<int>(placement));
}

bool AdsHelper::ShowInterstitial(std::function<void()> onClosed, AdsInterstitialPlacement placement) {
  // LevelIndex counts from 0 and the reported level from 1, so index 4 is sent as 5.
  return Vantor::VantorAdsSdk::ShowInterstitial(std::move(onClosed), ToLowerName(placement),
                                                {std::string("level"), DataGame::LevelIndex() + 1});
}

void AdsHelper::ShowReward(std::function<void(bool)> onReward, AdsRewardPlacement placement) {
  if (Vantor::VantorAdsSdk::IsRewardedReady()) {
    Vantor::VantorAdsSdk::ShowRewarded(
        [onReward = std::move(onReward)](bool success) {
          // Calling an empty std::function throws, so this check is what lets a caller pass none.
          if (onReward) onReward(success);
        },
        ToLowerName(placement));
    return;
  }
  UINotificationText::Push(kNoAdsToast);
  // This answer comes before ShowReward returns, so the caller's state must be ready before the
  // call.
  if (onReward) onReward(false);
}

void AdsHelper::ShowBanner(AdsViewPosition position) { Vantor::VantorAdsSdk::ShowBanner(position); }
void AdsHelper::HideBanner() { Vantor::VantorAdsSdk::HideBanner(); }
bool AdsHelper::IsBannerOKToShow() { return Vantor::VantorAdsSdk::IsBannerOKToShow(); }
Engine::Vector2 AdsHelper::GetBannerSize() { return Vantor::VantorAdsSdk::GetBannerSize(); }

}  // namespace Game
