/*
 * Binds component classes to the strings templates know them by; a class can be renamed without
 * touching the templates as long as its string stays.
 */
#include "Game/Ads/AdsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Game/Ads/MenuAd.h"
#include "Game/Ads/UIButtonCoinAds.h"
#include "Game/Ads/UIButtonRewardAds.h"
#include "Game/Ads/UIEvadeBanner.h"

namespace Game {

void RegisterAdsTypes() {
  using Engine::TypeRegistry;
  TypeRegistry::Register<UIButtonRewardAds>("UIButtonRewardAds");
  TypeRegistry::Register<UIButtonCoinAds>("UIButtonCoinAds");
  TypeRegistry::Register<UIEvadeBanner>("UIEvadeBanner");
  TypeRegistry::Register<MenuAd>("MenuAd");
}

}  // namespace Game
