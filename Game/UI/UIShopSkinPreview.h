#pragma once
// The shop's large preview of the selected skin, with the actions its kind
// allows: wear it on trial for an advert, unlock a rescue skin for an advert,
// buy a random Coin skin at the rising price, take the free daily coins or
// coins for an advert, or read the level that unlocks a rescue skin.
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Game/Data/SkinEquip.h"
#include "Game/Events/EventUIShopSkin.h"
#include "Game/Events/EventUIShopTab.h"
#include "Game/UI/UISkinPreview.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIShopSkinPreview : public PFramework::Runtime::MonoCached {
 public:
  // Base price plus the rise for every Coin skin owned.
  static int CoinPrice();

  // Wears the shown skin (on trial when it is not owned) and tells the shop.
  void SelectSkin();
  void UpdateView();
  const SkinEquip& Skin() const { return _skin; }

  // The actions, as their buttons call them; the rewarded ones take the advert's result.
  void TrySkinAds_OnReward(bool rewarded);
  void UnlockSkinAds_OnReward(bool rewarded);
  void UnlockSkinCoin_OnClick();
  void DailyReward_OnClick();
  void CoinAds_OnReward(bool rewarded);

  void Awake() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;

  void StaticBus_UIShopTab(const EventUIShopTab* event);
  void StaticBus_UIShopSkin(const EventUIShopSkin* event);

 private:
  Engine::Ref<Engine::GameObject> _objTrySkinAds;
  Engine::Ref<Engine::GameObject> _objUnlockSkinAds;
  Engine::Ref<Engine::GameObject> _objUnlockSkinCoin;
  Engine::Ref<Engine::GameObject> _objDailyReward;
  Engine::Ref<Engine::GameObject> _objCoinAds;
  Engine::Ref<Engine::GameObject> _objUnlockAtLevel;
  Engine::Ref<Engine::UI::Text> _txtUnlockSkinCoinPrice;
  Engine::Ref<Engine::UI::Text> _txtStatus;
  Engine::Ref<UISkinPreview> _skinPreview;
  SkinEquip _skin;
  int _coinPrice = 0;
};

}  // namespace Game
