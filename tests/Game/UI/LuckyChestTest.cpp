// The lucky chests over the shipped popup: what the chests hold, the first
// open free and the rest for an advert each, the skin chest's grant, and the
// menu's offer after a won level.
#include <memory>
#include <set>
#include <string>

#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Data/SkinFactory.h"
#include "Game/UI/UILuckyChest.h"
#include "Game/UI/UIMenu.h"
#include "HudFixture.h"
#include "MenuFixture.h"
#include "ShopFixture.h"
#include "VantorSdk/Ads/VantorAdsSdk.h"

namespace {

using namespace Game;
using PFramework::Runtime::PopupBehaviour;

// SetUp opens the popup for every test. Both pointers lead into that one popup, so a test that
// closes it and opens another has to fetch both again, as the shuffle test does.
class LuckyChest : public shop::ShopWithAdverts {
 protected:
  void SetUp() override {
    ShopWithAdverts::SetUp();
    popup = Open("UIPopupLuckyChest");
    ASSERT_NE(popup, nullptr);
    chest = popup->GetComponent<UILuckyChest>();
  }
  // The index follows the list of items, not their place on screen: the amounts stay in list order
  // while the sibling places are shuffled.
  UILuckyChestItem* Item(size_t i) const { return chest->Items()[i].get(); }
  // The skin chest is the last in the list, wherever it lies among its siblings.
  UILuckyChestItem* SkinChest() const { return chest->Items().back().get(); }
  // Reads the object's own flag and not its parents', so "Reward/Coin" can be on while "Reward" is
  // off; tests that need both ask for both.
  static bool Shown(UILuckyChestItem* item, const char* path) {
    return item->transform()->Find(path)->gameObject()->activeSelf();
  }
  // Fires the button's event directly, without a pointer and without checking that the button is
  // shown.
  static void Click(UILuckyChestItem* item, const char* path) {
    item->transform()->Find(path)->GetComponent<Engine::UI::Button>()->onClick().Invoke();
  }
  static std::string Said(UILuckyChestItem* item) {
    return item->transform()->Find("Reward/Coin/Amount/Text")->GetComponent<Engine::UI::Text>()->text();
  }

  PopupBehaviour* popup = nullptr;
  UILuckyChest* chest = nullptr;
};

TEST_F(LuckyChest, CoinChestsTakeTheAmountsInOrderAndTheLastChestHoldsTheGrandPrize) {
  // Six chests, four amounts: the fifth coin chest repeats the last amount.
  ASSERT_EQ(chest->Items().size(), 6u);
  const int expected[] = {100, 200, 300, 500, 500};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_FALSE(Item(i)->Config().IsSkin()) << i;
    EXPECT_EQ(Item(i)->Config().Coin(), expected[i]) << i;
  }
  ASSERT_TRUE(SkinChest()->Config().IsSkin());
  const SkinEquip prize = SkinChest()->Config().Skin();
  EXPECT_FALSE(DataGame::GetSkinData(prize).IsUnlocked()) << "a skin the rider does not own";
  EXPECT_EQ(SkinFactory::GetSkinConfig(prize.Type(), prize.ID())->Skin(),
            popup->transform()->Find("Card/Prize/Figure")->GetComponent<UISkinPreview>()->SkeletonGraphic()->skin())
      << "the grand prize shown is the skin in the chest";
}

TEST_F(LuckyChest, TheChestsLieInADifferentOrderEachTime) {
  std::set<int> skinPlaces;
  // The first round records the popup from SetUp, and each round opens the one for the next. If
  // the six places are equally likely, twelve equal results come up about once in 360 million
  // runs.
  for (int round = 0; round < 12; ++round) {
    skinPlaces.insert(SkinChest()->transform()->GetSiblingIndex());
    // The old popup gets 0.6 s to go away before the next one opens; popup and chest are then
    // fetched anew, as they pointed into the old one.
    popup->ForceClose();
    host->StepSeconds(0.6f);
    popup = Open("UIPopupLuckyChest");
    chest = popup->GetComponent<UILuckyChest>();
  }
  // The set keeps distinct places only, so a size above one means the skin chest moved at least
  // once.
  EXPECT_GT(skinPlaces.size(), 1u);
}

TEST_F(LuckyChest, TheFirstChestOpensFreeAndThenEveryOtherAsksForAnAdvert) {
  // A known balance makes the sums below exact: 1000 + 300 = 1300 after the free chest, then 1300
  // + 500 = 1800 after the advert.
  DataGame::SetResourceCoin(1000);
  for (size_t i = 0; i < chest->Items().size(); ++i) {
    EXPECT_TRUE(Shown(Item(i), "OpenFree")) << i;
    EXPECT_FALSE(Shown(Item(i), "OpenAd")) << i;
    EXPECT_TRUE(Shown(Item(i), "ChestClose")) << i;
    EXPECT_FALSE(Shown(Item(i), "Reward")) << i;
  }
  UILuckyChestItem* first = Item(2);  // 300 coins
  Click(first, "OpenFree");
  EXPECT_TRUE(first->Opened());
  EXPECT_EQ(DataGame::ResourceCoin(), 1300);
  EXPECT_EQ(Said(first), "+300");
  for (const char* path : {"Opened", "ChestOpen", "Reward", "Reward/Coin"}) EXPECT_TRUE(Shown(first, path)) << path;
  for (const char* path : {"OpenFree", "OpenAd", "ChestClose", "Reward/Skin"}) EXPECT_FALSE(Shown(first, path)) << path;
  for (size_t i = 0; i < chest->Items().size(); ++i) {
    // The opened chest shows neither button, so it is left out of the check that the others
    // switched from free to advert.
    if (Item(i) == first) continue;
    EXPECT_FALSE(Shown(Item(i), "OpenFree")) << i;
    EXPECT_TRUE(Shown(Item(i), "OpenAd")) << i;
  }

  UILuckyChestItem* second = Item(3);  // 500 coins
  Click(second, "OpenAd");
  // Ends the advert without a reward. The chest has to keep its button and the balance its 1300,
  // so that the second click can ask again.
  adverts->End(false);
  EXPECT_FALSE(second->Opened()) << "a missed advert leaves it closed";
  EXPECT_TRUE(Shown(second, "OpenAd"));
  EXPECT_EQ(DataGame::ResourceCoin(), 1300);
  Click(second, "OpenAd");
  adverts->End(true);
  EXPECT_TRUE(second->Opened());
  EXPECT_EQ(DataGame::ResourceCoin(), 1800);
  EXPECT_EQ(Said(second), "+500");
  EXPECT_FALSE(Shown(second, "OpenAd"));
  EXPECT_FALSE(Shown(first, "OpenAd")) << "an opened chest offers nothing again";
}

TEST_F(LuckyChest, TheSkinChestGrantsAndEquipsTheGrandPrizeAtOnce) {
  // Prize and balance are read before the click, to compare with what the opening changes.
  const SkinEquip prize = SkinChest()->Config().Skin();
  const int coins = DataGame::ResourceCoin();
  Click(SkinChest(), "OpenFree");
  EXPECT_TRUE(DataGame::GetSkinData(prize).IsUnlocked());
  EXPECT_TRUE(DataGame::SkinCurrent().IsEqual(prize));
  EXPECT_EQ(DataGame::ResourceCoin(), coins) << "no coins with the skin";
  EXPECT_TRUE(Shown(SkinChest(), "Reward/Skin"));
  EXPECT_FALSE(Shown(SkinChest(), "Reward/Coin"));
  EXPECT_EQ(SkinFactory::GetSkinConfig(prize.Type(), prize.ID())->Skin(),
            SkinChest()->transform()->Find("Reward/Skin/Figure")->GetComponent<UISkinPreview>()->SkeletonGraphic()->skin());
  // Two popups are counted: the chests stay open underneath.
  EXPECT_EQ(PopupBehaviour::PopupCount(), 2) << "the new-skin popup over the chests";
}

// Opens two coin chests and the skin chest, so the second picture holds closed chests beside both
// kinds of reward. Only the first opening is free; the other two need an advert watched to its
// end.
TEST_F(LuckyChest, LooksFinishedClosedAndOpened) {
  Shot("chest-closed");
  Click(Item(0), "OpenFree");
  Click(Item(1), "OpenAd");
  adverts->End(true);
  Click(SkinChest(), "OpenAd");
  adverts->End(true);
  host->StepSeconds(2.0f);
  // The new-skin popup lies on top of the stack and would cover the chests in the picture.
  PopupBehaviour::PopupStack().back()->ForceClose();  // the new-skin popup
  host->StepSeconds(1.0f);
  Shot("chest-opened");
  Shot("chest-opened", 800, 600);
}

struct ChestOffer : menu::MenuFixture {};

// Visits the menu twice with a result waiting. The first visit puts the chests in front and shows
// the result once they close; the second goes straight to the result.
TEST_F(ChestOffer, TheMenuOffersTheChestsAfterTheirLevelOnceThenShowsTheResult) {
  // Level 5 is the first the catalogue names.
  DataGame::SetLevelIndex(3);
  ASSERT_FALSE(SkinFactory::GetRescueSkinByLevel(3)) << "no rescue offer comes first";
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    // Set before each LoadMenu, because the view is checked right after loading.
    GameResult::Available = true;
    LoadMenu();
    const bool offered = visit == 0;
    EXPECT_EQ(Find<UILuckyChest>() != nullptr, offered);
    // Reads 1 on both visits, so the second one adds no further offer.
    EXPECT_EQ(DataGame::LuckyChestCount(), 1);
    if (!offered) {
      EXPECT_EQ(Find<UIMenu>()->view(), UIMenu::View::Result);
      continue;
    }
    // While the chests are open the menu shows no view of its own; the result appears only after
    // the popup has closed.
    EXPECT_EQ(Find<UIMenu>()->view(), UIMenu::View::None);
    host_.StepSeconds(0.6f);
    Find<UILuckyChest>()->GetComponent<PopupBehaviour>()->ForceClose();
    host_.StepSeconds(0.6f);
    EXPECT_EQ(Find<UIMenu>()->view(), UIMenu::View::Result) << "the result follows the chests";
  }
}

}  // namespace
