/*
 * Drives the large preview from two events: the tab event shows or hides the panel, and the skin
 * event sets the skin that the buttons act on. UpdateView rebuilds the status, price and buttons
 * from DataGame, holding no ownership state of its own. Actions that change the worn skin end in
 * SelectSkin, which posts the skin event; this panel listens to it too, so its own change comes
 * back through the same path as a tap on a card.
 */
#include "Game/UI/UIShopSkinPreview.h"

#include "Engine/Platform/DateTime.h"
#include "Engine/UI/Button.h"
#include "Game/Ads/UIButtonRewardAds.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/GameFactory.h"
#include "Game/Data/SkinFactory.h"
#include "Game/Gameplay/Constants.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Toast/UINotificationText.h"
#include "Game/UI/UIShopDailyReward.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/Text/Format.h"

namespace Game {

using PFramework::Runtime::Format;
using PFramework::Runtime::StaticBus;

void UIShopSkinPreview::Fields(Engine::FieldVisitor& v) {
  v("_objTrySkinAds", _objTrySkinAds);
  v("_objUnlockSkinAds", _objUnlockSkinAds);
  v("_objUnlockSkinCoin", _objUnlockSkinCoin);
  v("_objDailyReward", _objDailyReward);
  v("_objCoinAds", _objCoinAds);
  v("_objUnlockAtLevel", _objUnlockAtLevel);
  v("_txtUnlockSkinCoinPrice", _txtUnlockSkinCoinPrice);
  v("_txtStatus", _txtStatus);
  v("_skinPreview", _skinPreview);
}

namespace {

// Binds a handler to the first Button under the object. An unset object or one without a Button is
// skipped, so a layout may leave an action out.
void OnClick(const Engine::Ref<Engine::GameObject>& object, UIShopSkinPreview* preview,
             void (UIShopSkinPreview::*handler)()) {
  if (!object) return;
  if (auto* button = object->GetComponentInChildren<Engine::UI::Button>(true))
    button->onClick().Add([preview, handler] { (preview->*handler)(); });
}

// Same as OnClick for advert buttons, whose handler also receives whether the reward was earned.
void OnReward(const Engine::Ref<Engine::GameObject>& object, UIShopSkinPreview* preview,
              void (UIShopSkinPreview::*handler)(bool)) {
  if (!object) return;
  if (auto* button = object->GetComponentInChildren<UIButtonRewardAds>(true)) button->OnReward().Add(preview, handler);
}

// The caption of a button, its shadow included.
void SetCaption(const Engine::Ref<Engine::GameObject>& object, const std::string& caption) {
  if (!object) return;
  std::vector<Engine::UI::Text*> texts;
  object->GetComponentsInChildren(texts, true);
  for (Engine::UI::Text* text : texts) text->set_text(caption);
}

}  // namespace

void UIShopSkinPreview::Awake() {
  // The amounts are tuning values: the captions say what the catalogue gives.
  SetCaption(_objDailyReward, Format("FREE +{0:n0}", GameFactory::ShopDailyRewardValue()));
  SetCaption(_objCoinAds, Format("+{0:n0}", GameFactory::ShopRewardAds()));
  // The captions and handlers are set once here; UpdateView later only switches the objects on and
  // off.
  OnClick(_objUnlockSkinCoin, this, &UIShopSkinPreview::UnlockSkinCoin_OnClick);
  OnClick(_objDailyReward, this, &UIShopSkinPreview::DailyReward_OnClick);
  OnReward(_objTrySkinAds, this, &UIShopSkinPreview::TrySkinAds_OnReward);
  OnReward(_objUnlockSkinAds, this, &UIShopSkinPreview::UnlockSkinAds_OnReward);
  OnReward(_objCoinAds, this, &UIShopSkinPreview::CoinAds_OnReward);
  StaticBus<EventUIShopTab>::Subscribe(this, &UIShopSkinPreview::StaticBus_UIShopTab);
  StaticBus<EventUIShopSkin>::Subscribe(this, &UIShopSkinPreview::StaticBus_UIShopSkin);
}

void UIShopSkinPreview::OnDestroy() {
  // Mirrors the subscriptions in Awake, so that the bus does not call a destroyed panel.
  StaticBus<EventUIShopTab>::Unsubscribe(this, &UIShopSkinPreview::StaticBus_UIShopTab);
  StaticBus<EventUIShopSkin>::Unsubscribe(this, &UIShopSkinPreview::StaticBus_UIShopSkin);
}

void UIShopSkinPreview::StaticBus_UIShopTab(const EventUIShopTab* event) {
  // Tab 0 has no skins to preview, so the panel shows from index 1 up. Being hidden does not
  // unsubscribe it, so the next tab event can bring it back.
  GameObjectCached()->SetActive(event->Index() >= 1);
}

void UIShopSkinPreview::StaticBus_UIShopSkin(const EventUIShopSkin* event) {
  _skin = event->Skin();
  if (_skinPreview) _skinPreview->SetSkin(_skin);
  UpdateView();
}

// Counts the unlocked Coin skins by walking the configured ids; a missing list counts as none
// owned. With a base of 500 and a rise of 100, say, three owned skins make the next one cost 500 +
// 3 * 100 = 800.
int UIShopSkinPreview::CoinPrice() {
  const auto* coins = SkinFactory::GetSkinConfigs(SkinType::Coin);
  int owned = 0;
  for (int id = 0; coins && id < static_cast<int>(coins->size()); ++id)
    if (DataGame::GetSkinData(SkinType::Coin, id).IsUnlocked()) ++owned;
  return GameFactory::ShopSkinUnlockPrice() + owned * GameFactory::ShopSkinUnlockPriceIncrease();
}

void UIShopSkinPreview::UpdateView() {
  // Everything is hidden first, and show only ever switches on, so each case below names just what
  // it needs and nothing lingers from the previous skin.
  for (Engine::GameObject* object : {_objTrySkinAds.get(), _objUnlockSkinAds.get(), _objUnlockSkinCoin.get(),
                                     _objDailyReward.get(), _objCoinAds.get(), _objUnlockAtLevel.get()})
    if (object) object->SetActive(false);
  auto show = [](const Engine::Ref<Engine::GameObject>& object, bool visible = true) {
    if (object && visible) object->SetActive(true);
  };
  const bool owned = DataGame::GetSkinData(_skin).IsUnlocked();
  const bool worn = DataGame::SkinCurrent().IsEqual(_skin);
  // Worn and owned are independent: a skin tried for an advert is worn without being owned and
  // reads "ON TRIAL".
  if (_txtStatus) _txtStatus->set_text(worn ? (owned ? "EQUIPPED" : "ON TRIAL") : (owned ? "OWNED" : "LOCKED"));
  switch (_skin.Type()) {
    case SkinType::Coin: {
      _coinPrice = CoinPrice();
      if (_txtUnlockSkinCoinPrice) _txtUnlockSkinCoinPrice->set_text(Format("{0:n0}", _coinPrice));
      // The offer depends on whether any Coin skin is left to draw, not on the shown one, since
      // the purchase picks at random.
      show(_objUnlockSkinCoin, !SkinFactory::GetRandomAvailableSkinIDs(SkinType::Coin).empty());
      // The free coins and the advert coins take turns: exactly one of the two is offered.
      const bool daily = UIShopDailyReward::IsAvailable();
      show(_objDailyReward, daily);
      show(_objCoinAds, !daily);
      break;
    }
    case SkinType::Premium:
      show(_objTrySkinAds, !owned);
      break;
    case SkinType::Rescue: {
      if (owned) break;
      const int level = SkinFactory::GetRescueSkinLevelUnlock(_skin.ID());
      // Levels are numbered from 1 but stored from 0, so a skin for level 10 looks at index 9.
      // Once that level is unlocked the advert unlocks the skin for good; before that it can only
      // be tried.
      if (level >= 1 && DataGame::GetLevelData(level - 1, false).IsUnlocked()) {
        show(_objUnlockSkinAds);
        break;
      }
      show(_objUnlockAtLevel);
      if (_objUnlockAtLevel)
        if (auto* text = _objUnlockAtLevel->GetComponentInChildren<Engine::UI::Text>(true))
          text->set_text(Format("Unlock at\nLevel {0}", level));
      show(_objTrySkinAds, !worn);
      break;
    }
  }
}

void UIShopSkinPreview::SelectSkin() {
  // The current skin changes before the event goes out, because the listeners compare against
  // SkinCurrent when they redraw.
  DataGame::SetSkinCurrent(_skin);
  StaticBus<EventUIShopSkin>::Post(EventUIShopSkin(_skin));
}

void UIShopSkinPreview::TrySkinAds_OnReward(bool rewarded) {
  // No unlock here: the skin becomes current while still not owned, which is what makes it a
  // trial. An unrewarded advert changes nothing.
  if (rewarded) SelectSkin();
}

void UIShopSkinPreview::UnlockSkinAds_OnReward(bool rewarded) {
  if (!rewarded) return;
  // The unlock precedes SelectSkin so that the redraw it triggers already finds the skin owned.
  GameHelper::UnlockAndEquipSkin(_skin);
  SelectSkin();
}

void UIShopSkinPreview::UnlockSkinCoin_OnClick() {
  // Worked out again at the tap, as _coinPrice is refreshed only while a Coin skin is on show. It
  // must also be read before the unlock, which raises the count and so the price.
  const int price = CoinPrice();
  if (DataGame::ResourceCoin() < price) {
    UINotificationText::Push(Constants::NotificationNotEnoughCoin);
    return;
  }
  const int id = SkinFactory::GetRandomAvailableSkinID(SkinType::Coin);
  if (id < 0) return;  // every Coin skin owned: nothing to sell, nothing taken
  DataGame::AddResourceCoin(-price);
  // The drawn skin replaces the shown one, since both the unlock and SelectSkin act on _skin.
  _skin = SkinEquip(SkinType::Coin, id);
  if (_skinPreview) _skinPreview->SetSkin(_skin);
  GameHelper::UnlockAndEquipSkin(_skin);
  SelectSkin();
}

void UIShopSkinPreview::DailyReward_OnClick() {
  if (!UIShopDailyReward::IsAvailable()) return;  // a second tap before the button hid
  DataGame::AddResourceCoin(GameFactory::ShopDailyRewardValue());
  // The claim time is stored before UpdateView, which asks IsAvailable again to choose between the
  // daily and the advert button.
  DataGame::SetShopDailyRewardTime(Engine::DateTime::UtcNow());
  UpdateView();
}

void UIShopSkinPreview::CoinAds_OnReward(bool rewarded) {
  if (rewarded) DataGame::AddResourceCoin(GameFactory::ShopRewardAds());
}

}  // namespace Game
