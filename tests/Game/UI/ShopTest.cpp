// The skin shop as a player meets it: tabs, the reused grid, and every action
// of the large preview, over the shipped catalogue and fresh data.
#include <set>

#include "Engine/Platform/DateTime.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Data/GameFactory.h"
#include "Game/Data/SkinFactory.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/UI/ScreenRegistry.h"
#include "Game/UI/UIShopOverview.h"
#include "Game/UI/UIShopSkin.h"
#include "Game/UI/UIShopSkinPreview.h"
#include "Game/UI/UIShopTab.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/Text/Format.h"
#include "ShopFixture.h"

namespace {

using Engine::GameObject;
using Game::DataGame;
using Game::SkinEquip;
using Game::SkinType;
using PFramework::Runtime::PopupBehaviour;

class Shop : public shop::ShopFixture {
 protected:
  // The lookups pass true so that they also reach inactive objects: the popup opens on the
  // overview tab, where the grid and the preview are switched off.
  void SetUp() override {
    ShopFixture::SetUp();
    popup = Open("UIPopupShop");
    ASSERT_NE(popup, nullptr);
    tabs = popup->GetComponentInChildren<Game::UIShopTab>(true);
    grid = popup->GetComponentInChildren<Game::UIShopSkin>(true);
    preview = popup->GetComponentInChildren<Game::UIShopSkinPreview>(true);
    overview = popup->GetComponentInChildren<Game::UIShopOverview>(true);
    ASSERT_TRUE(tabs && grid && preview && overview);
  }

  // Goes through the button's own click handler, as a player would, then steps one frame. Index 0
  // is the overview, 1 Premium, 2 Rescue and 3 Coin.
  void Tab(int index) {
    tabs->Items()[static_cast<size_t>(index)]->Button()->onClick().Invoke();
    host->Step(1);
  }
  bool Shown(const char* action) const { return preview->transform()->Find(action)->gameObject()->activeSelf(); }
  // Joins the names of the visible actions in the order of this list, not in their order on
  // screen, so a test can compare the whole set at once: "UnlockSkinCoin CoinAds" also proves that
  // the other four are hidden. No visible action gives an empty string.
  std::string Shown() const {
    std::string out;
    for (const char* a : {"TrySkinAds", "UnlockSkinAds", "UnlockSkinCoin", "DailyReward", "CoinAds", "UnlockAtLevel"})
      if (Shown(a)) out += std::string(out.empty() ? "" : " ") + a;
    return out;
  }
  // Posts the selection event directly, which bypasses the grid item's click handler and with it
  // the wearing of an owned skin.
  void Select(SkinType type, int id) {
    PFramework::Runtime::StaticBus<Game::EventUIShopSkin>::Post(Game::EventUIShopSkin(SkinEquip(type, id)));
  }
  // Counts only active items, because the grid keeps surplus items hidden instead of removing
  // them; Items().size() would be too large after a bigger tab.
  int ActiveItems() const {
    int n = 0;
    for (const auto& item : grid->Items()) n += item->gameObject()->activeSelf() ? 1 : 0;
    return n;
  }
  // Ids run from 0 to this count less one, and the tests use them as indexes into the grid as
  // well.
  static int Count(SkinType type) { return static_cast<int>(Game::SkinFactory::GetSkinConfigs(type)->size()); }
  static int OwnedCoinSkins() {
    int n = 0;
    for (int id = 0; id < Count(SkinType::Coin); ++id) n += DataGame::GetSkinData(SkinType::Coin, id).IsUnlocked();
    return n;
  }

  PopupBehaviour* popup = nullptr;
  Game::UIShopTab* tabs = nullptr;
  Game::UIShopSkin* grid = nullptr;
  Game::UIShopSkinPreview* preview = nullptr;
  Game::UIShopOverview* overview = nullptr;
};

TEST_F(Shop, OpensOnTheOverviewAndEachKindHasItsTab) {
  EXPECT_EQ(tabs->TabIndex(), 0);
  EXPECT_TRUE(overview->gameObject()->activeSelf());
  EXPECT_FALSE(grid->gameObject()->activeSelf());
  EXPECT_FALSE(preview->gameObject()->activeSelf());
  struct Case {
    int tab;
    SkinType type;
  };
  // Coin goes first because it has more skins than Premium, so the next pass has to hide leftover
  // items and not just add new ones.
  for (Case c : {Case{3, SkinType::Coin}, Case{1, SkinType::Premium}, Case{2, SkinType::Rescue}}) {
    SCOPED_TRACE(c.tab);
    Tab(c.tab);
    EXPECT_EQ(tabs->TabIndex(), c.tab);
    EXPECT_FALSE(overview->gameObject()->activeSelf());
    EXPECT_TRUE(grid->gameObject()->activeSelf());
    EXPECT_TRUE(preview->gameObject()->activeSelf());
    EXPECT_EQ(ActiveItems(), Count(c.type));
    EXPECT_TRUE(preview->Skin().IsEqual(SkinEquip(c.type, 0))) << "the kind's first skin is selected";
    for (const auto& item : grid->Items()) {
      // A hidden item is left over from a larger kind, so its skin says nothing about the current
      // tab.
      if (!item->gameObject()->activeSelf()) continue;
      EXPECT_EQ(item->Skin().Type(), c.type);
      EXPECT_EQ(item->transform()->Find("Focused")->gameObject()->activeSelf(), item->Skin().ID() == 0);
    }
    // The focused tab is drawn wide and bright, the others narrow.
    for (size_t i = 0; i < tabs->Items().size(); ++i) {
      float width = tabs->Items()[i]->GetComponent<Engine::UI::RectTransform>()->sizeDelta().x;
      EXPECT_EQ(width, static_cast<int>(i) == c.tab ? 340.0f : 290.0f) << i;
    }
  }
  Tab(0);
  EXPECT_TRUE(overview->gameObject()->activeSelf());
  EXPECT_FALSE(grid->gameObject()->activeSelf());
}

TEST_F(Shop, FewerSkinsReuseTheItemsAndHideTheRest) {
  Tab(3);
  ASSERT_EQ(grid->Items().size(), static_cast<size_t>(Count(SkinType::Coin)));
  // Raw addresses are enough here: if the grid rebuilt an item, the pointer at that index would no
  // longer match the one noted before the switch.
  std::vector<Game::UIShopSkinItem*> before;
  for (const auto& item : grid->Items()) before.push_back(item.get());
  Tab(1);
  ASSERT_LT(Count(SkinType::Premium), Count(SkinType::Coin));
  ASSERT_EQ(grid->Items().size(), before.size()) << "no item is made again";
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(grid->Items()[i].get(), before[i]);
    EXPECT_EQ(before[i]->gameObject()->activeSelf(), static_cast<int>(i) < Count(SkinType::Premium)) << i;
  }
  // Going back to the larger kind must switch the hidden items on again, not leave them off.
  Tab(3);
  EXPECT_EQ(ActiveItems(), Count(SkinType::Coin));
}

TEST_F(Shop, ATapOnALockedSkinOnlySelectsItAndOnAnOwnedOneAlsoWearsIt) {
  // Unlocked before the tab is opened, so the grid already fills this item as owned.
  DataGame::GetSkinData(SkinType::Coin, 2).Unlock();
  Tab(3);
  struct Case {
    int id;
    bool owned;
  };
  // The locked skin is tapped first, while the worn skin is still the starting one. The preview
  // must then show 4 with the worn skin unchanged; after the tap on 2, both must be 2.
  for (Case c : {Case{4, false}, Case{2, true}}) {
    SCOPED_TRACE(c.id);
    // Held as a copy, because the click below may change the current skin and a reference would
    // follow it.
    const SkinEquip worn = DataGame::SkinCurrent();
    grid->Items()[static_cast<size_t>(c.id)]->Button()->onClick().Invoke();
    EXPECT_TRUE(preview->Skin().IsEqual(SkinEquip(SkinType::Coin, c.id)));
    EXPECT_TRUE(DataGame::SkinCurrent().IsEqual(c.owned ? SkinEquip(SkinType::Coin, c.id) : worn));
    const auto& item = grid->Items()[static_cast<size_t>(c.id)];
    EXPECT_EQ(item->transform()->Find("Locked")->gameObject()->activeSelf(), !c.owned);
    EXPECT_EQ(item->transform()->Find("Selected")->gameObject()->activeSelf(), c.owned);
  }
}

TEST_F(Shop, BuyingGrantsEveryCoinSkinOnceAtARisingPriceThenHidesTheButton) {
  Tab(3);
  const int count = Count(SkinType::Coin);
  std::set<int> granted;
  // The loop relies on fresh data holding no Coin skin, since bought doubles as the expected
  // number of owned ones. The price is linear: with a base of 500 and a step of 100, the third
  // purchase (bought = 2) costs 700.
  for (int bought = 0; bought < count; ++bought) {
    ASSERT_TRUE(Shown("UnlockSkinCoin"));
    const int price = Game::GameFactory::ShopSkinUnlockPrice() + bought * Game::GameFactory::ShopSkinUnlockPriceIncrease();
    EXPECT_EQ(Game::UIShopSkinPreview::CoinPrice(), price);
    EXPECT_EQ(preview->transform()->Find("UnlockSkinCoin/Price/Text")->GetComponent<Engine::UI::Text>()->text(),
              PFramework::Runtime::Format("{0:n0}", price));
    // One coin short: nothing changes.
    DataGame::SetResourceCoin(price - 1);
    // The handler is called directly, so it has to check the balance itself and cannot rely on the
    // button being disabled.
    preview->UnlockSkinCoin_OnClick();
    EXPECT_EQ(DataGame::ResourceCoin(), price - 1);
    EXPECT_EQ(OwnedCoinSkins(), bought);
    // Enough: a random skin not owned yet, worn at once, and its popup.
    DataGame::SetResourceCoin(price + 7);
    // Taken before the purchase, so the check below sees exactly one more popup whatever was open
    // already.
    const int popups = PopupBehaviour::PopupCount();
    preview->UnlockSkinCoin_OnClick();
    // The 7 spare coins tell an exact deduction from a balance that is simply reset: at a price of
    // 500, 507 must become 7, not 0.
    EXPECT_EQ(DataGame::ResourceCoin(), 7);
    EXPECT_EQ(OwnedCoinSkins(), bought + 1);
    const SkinEquip& worn = DataGame::SkinCurrent();
    EXPECT_EQ(worn.Type(), SkinType::Coin);
    // insert reports false for an id already in the set. With one grant per round and as many
    // rounds as Coin skins, no repeat means that each id came up once.
    EXPECT_TRUE(granted.insert(worn.ID()).second) << "granted twice: " << worn.ID();
    EXPECT_TRUE(DataGame::SkinLast().IsEqual(worn));
    EXPECT_TRUE(preview->Skin().IsEqual(worn));
    EXPECT_EQ(PopupBehaviour::PopupCount(), popups + 1) << "the new-skin popup";
    // The new-skin popup is on top of the stack. It is closed and given time to go, so that popups
    // do not pile up from one round to the next.
    PopupBehaviour::PopupStack().back()->ForceClose();
    host->StepSeconds(0.5f);
  }
  EXPECT_FALSE(Shown("UnlockSkinCoin")) << "nothing left to buy";
  const int coins = DataGame::ResourceCoin();
  // Plenty of coins rule out a refusal for lack of money; only the lack of skins can stop this
  // sale.
  DataGame::SetResourceCoin(coins + 100000);
  preview->UnlockSkinCoin_OnClick();
  EXPECT_EQ(DataGame::ResourceCoin(), coins + 100000) << "nothing sold, nothing taken";
}

TEST_F(Shop, TheFreeDailyCoinsAndTheCoinsForAnAdvertAreNeverShownTogether) {
  Tab(3);
  EXPECT_EQ(Shown(), "UnlockSkinCoin DailyReward") << "a fresh install gets the free coins at once";
  auto caption = [&](const char* path) { return preview->transform()->Find(path)->GetComponent<Engine::UI::Text>()->text(); };
  EXPECT_EQ(caption("DailyReward/Text"), PFramework::Runtime::Format("FREE +{0:n0}", Game::GameFactory::ShopDailyRewardValue()));
  EXPECT_EQ(caption("CoinAds/Text"), PFramework::Runtime::Format("+{0:n0}", Game::GameFactory::ShopRewardAds()));
  DataGame::SetResourceCoin(10);
  preview->DailyReward_OnClick();
  EXPECT_EQ(DataGame::ResourceCoin(), 10 + Game::GameFactory::ShopDailyRewardValue());
  EXPECT_EQ(Shown(), "UnlockSkinCoin CoinAds");
  // Calling the handler again skips the button's visibility, so the cooldown has to be enforced in
  // the handler too.
  preview->DailyReward_OnClick();  // a second tap before the button hid
  EXPECT_EQ(DataGame::ResourceCoin(), 10 + Game::GameFactory::ShopDailyRewardValue());
  // The argument says whether the advert earned its reward; false must leave the balance alone.
  preview->CoinAds_OnReward(false);
  EXPECT_EQ(DataGame::ResourceCoin(), 10 + Game::GameFactory::ShopDailyRewardValue());
  preview->CoinAds_OnReward(true);
  EXPECT_EQ(DataGame::ResourceCoin(),
            10 + Game::GameFactory::ShopDailyRewardValue() + Game::GameFactory::ShopRewardAds());
  // Once the cooldown has passed the free coins are back.
  DataGame::SetShopDailyRewardTime(
      Engine::DateTime::UtcNow().AddSeconds(-Game::GameFactory::ShopDailyRewardTime() - 1.0));
  // The claim time was written straight into the data, one second beyond the cooldown (3601
  // seconds ago for a cooldown of 3600), so the view has to be refreshed by hand.
  preview->UpdateView();
  EXPECT_EQ(Shown(), "UnlockSkinCoin DailyReward");
}

TEST_F(Shop, EachKindOffersWhatFitsIt) {
  const int rescueLevel = Game::SkinFactory::GetRescueSkinLevelUnlock(1);
  // Level data is indexed from zero while the caption counts from one: unlock level 5 is index 4.
  // A level above 1 keeps that index off the very first level.
  ASSERT_GT(rescueLevel, 1);
  Tab(1);
  Select(SkinType::Premium, 0);
  EXPECT_EQ(Shown(), "") << "owned";
  Select(SkinType::Premium, 2);
  EXPECT_EQ(Shown(), "TrySkinAds");
  Tab(2);
  Select(SkinType::Rescue, 1);
  EXPECT_EQ(Shown(), "TrySkinAds UnlockAtLevel") << "its level is still locked";
  EXPECT_EQ(preview->transform()->Find("UnlockAtLevel/Text")->GetComponent<Engine::UI::Text>()->text(),
            "Unlock at\nLevel " + std::to_string(rescueLevel));
  // Stands in for a watched advert by calling the reward handler directly.
  preview->TrySkinAds_OnReward(true);
  EXPECT_EQ(Shown(), "UnlockAtLevel") << "worn on trial: nothing more to try";
  DataGame::GetLevelData(rescueLevel - 1, false).Unlock();
  // Opening the level only changes data; the preview works out its actions again in UpdateView.
  preview->UpdateView();
  // Once the level is open, the advert offer to own the skin takes the place of the level caption.
  // The trial stays hidden because the skin is still worn.
  EXPECT_EQ(Shown(), "UnlockSkinAds");
  preview->UnlockSkinAds_OnReward(true);
  EXPECT_TRUE(DataGame::GetSkinData(SkinType::Rescue, 1).IsUnlocked());
  EXPECT_EQ(Shown(), "") << "owned";
}

TEST_F(Shop, TryingASkinWearsItWithoutChangingTheLastOwnedOne) {
  Tab(1);
  Select(SkinType::Premium, 3);
  preview->TrySkinAds_OnReward(false);
  EXPECT_TRUE(DataGame::SkinCurrent().IsEqual(SkinEquip(SkinType::Premium, 0))) << "no reward, no trial";
  preview->TrySkinAds_OnReward(true);
  EXPECT_TRUE(DataGame::SkinCurrent().IsEqual(SkinEquip(SkinType::Premium, 3)));
  // SkinCurrent is what is worn, while SkinLast stays on the last owned skin, so a trial leaves
  // something to go back to. A purchase moves both.
  EXPECT_TRUE(DataGame::SkinLast().IsEqual(SkinEquip(SkinType::Premium, 0)));
  EXPECT_FALSE(DataGame::GetSkinData(SkinType::Premium, 3).IsUnlocked()) << "the shop only lends it";
  // Items sit at the index of their id on the open tab, so index 3 is the skin on trial.
  const auto& item = grid->Items()[3];
  EXPECT_TRUE(item->transform()->Find("Selected")->gameObject()->activeSelf()) << "worn";
  EXPECT_FALSE(item->transform()->Find("Locked")->gameObject()->activeSelf()) << "a worn skin shows no padlock";
}

}  // namespace

namespace {

struct ScreenSize {
  int width, height;
};
// Test names read "1280x720", not a dump of bytes.
void PrintTo(const ScreenSize& s, std::ostream* out) { *out << s.width << 'x' << s.height; }

class ShopScreens : public Shop, public ::testing::WithParamInterface<ScreenSize> {};

// Apart from the fixture's own checks, this asserts only that a picture could be written when a
// folder is set. Otherwise its worth is that each state is rendered at both sizes.
TEST_P(ShopScreens, EveryTabAndPopupDraws) {
  const auto [w, h] = GetParam();
  DataGame::SetResourceCoin(1250);
  DataGame::GetSkinData(SkinType::Coin, 1).Unlock();
  DataGame::GetSkinData(SkinType::Rescue, 0).Unlock();
  // The overview is already on screen when the data changes, so it has to be refreshed by hand
  // before its picture.
  overview->UpdateView();
  host->StepSeconds(0.3f);
  Shot("shop-tab0", w, h);
  for (int tab = 1; tab <= 3; ++tab) {
    Tab(tab);
    host->StepSeconds(0.3f);
    Shot("shop-tab" + std::to_string(tab), w, h);
  }
  Tab(1);
  Select(SkinType::Premium, 1);  // the fire look
  host->StepSeconds(0.4f);
  Shot("shop-fire", w, h);
  Tab(3);
  grid->Items()[1]->Button()->onClick().Invoke();  // an owned Coin skin
  host->StepSeconds(0.3f);
  Shot("shop-owned", w, h);
  Tab(2);
  Select(SkinType::Rescue, 2);  // locked behind its level
  host->StepSeconds(0.3f);
  Shot("shop-locked", w, h);
  Game::GameHelper::UnlockAndEquipSkin(SkinType::Premium, 4);
  host->StepSeconds(1.5f);
  Shot("newskin", w, h);
  // Closing runs from the top down: back() is the new-skin popup here, and the shop lies beneath
  // it.
  PopupBehaviour::PopupStack().back()->ForceClose();
  popup->ForceClose();
  host->StepSeconds(0.5f);
  DataGame::SetLevelIndex(Game::SkinFactory::GetRescueSkinLevelUnlock(1) - 2);
  Open("UIPopupGetRescueSkin");
  host->StepSeconds(0.5f);
  Shot("rescue", w, h);
}

// One 16:9 and one 4:3 size, so the layouts are drawn at two different aspect ratios.
INSTANTIATE_TEST_SUITE_P(Sizes, ShopScreens, ::testing::Values(ScreenSize{1280, 720}, ScreenSize{800, 600}),
                         [](const auto& param) { return std::to_string(param.param.width) + "x" + std::to_string(param.param.height); });

}  // namespace

namespace {

// Built on the plain fixture and not on Shop, whose SetUp already opens a shop popup and would
// spoil the count of one below.
class ShopLinks : public shop::ShopFixture {};

TEST_F(ShopLinks, EachTabHasADeepLink) {
  Game::RegisterGameScreens();
  // The order is not ascending on purpose of the check: tab 0 straight after tab 3 shows that the
  // start tab comes from the link, not from the previous visit.
  for (int tab : {3, 0, 2}) {
    SCOPED_TRACE(tab);
    const Game::ScreenRegistry::Screen* screen = Game::ScreenRegistry::Find("shop:" + std::to_string(tab));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->scene, Game::GameHelper::kMenuScene);
    // The fixture has already loaded the menu scene, so only the opening step is run here.
    screen->open();
    host->StepSeconds(0.6f);
    ASSERT_EQ(PopupBehaviour::PopupCount(), 1);
    auto* tabs = PopupBehaviour::PopupStack().back()->GetComponentInChildren<Game::UIShopTab>(true);
    EXPECT_EQ(tabs->TabIndex(), tab) << "the strip starts on the linked tab";
    EXPECT_EQ(PopupBehaviour::PopupStack().back()->GetComponentInChildren<Game::UIShopSkin>(true)->gameObject()->activeSelf(),
              tab >= 1);
    // The popup must be gone before the next pass, which again expects exactly one.
    PopupBehaviour::PopupStack().back()->ForceClose();
    host->StepSeconds(0.5f);
  }
}

}  // namespace
