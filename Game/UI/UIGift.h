#pragma once
// The gifts screen: five face-down cards, each hiding a skin (three Coin
// skins, two Premium), dealt again after a cooldown, once for free on demand,
// or for a rewarded advert. The menu badge reads its refresh timer.
#include <vector>

#include "Engine/Assets/Template.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Game/Ads/UIButtonRewardAds.h"
#include "Game/UI/UIGiftItem.h"
#include "Game/UI/UITextTimeCountdownHMS.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIGift : public PFramework::Runtime::MonoCached {
 public:
  static constexpr int kGiftCount = 5;

  // Whether the cards may be dealt again: the refresh time has passed since the last deal.
  static bool IsRefreshAvailable();
  // Seconds until then.
  static float RefreshTimeRemain();

  // Deals new skins onto the five gifts: each keeps its revealed flag and its
  // advert count. Restarts the refresh time.
  void RefreshItems();
  // Deals when the refresh is due, then makes the cards and starts the countdown.
  void Construct();
  const std::vector<Engine::Ref<UIGiftItem>>& Items() const { return _items; }

  void BtnRefresh_OnClick();
  void BtnRefreshAds_OnReward(bool rewarded);

  void Awake() override;
  void OnDestroy() override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  Engine::Ref<Engine::GameObject> _root;
  Engine::Ref<UITextTimeCountdownHMS> _countdown;
  Engine::Ref<Engine::GameObject> _objRefresh;
  Engine::Ref<UIButtonRewardAds> _objRefreshAds;
  Engine::AssetRef<Engine::Template> _itemPrefab;
  std::vector<int> _premiums;
  std::vector<int> _coins;
  std::vector<Engine::Ref<UIGiftItem>> _items;
};

}  // namespace Game
