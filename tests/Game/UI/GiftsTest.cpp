// The gift cards over the shipped popup: the deal, the flip, the unlock by
// adverts, the re-deals that keep each card's state, and the deal when every
// Premium skin is owned.
#include <memory>
#include <set>
#include <string>

#include "Engine/Platform/DateTime.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Data/GameFactory.h"
#include "Game/Data/SkinFactory.h"
#include "Game/UI/UIGift.h"
#include "HudFixture.h"
#include "ShopFixture.h"
#include "VantorSdk/Ads/VantorAdsSdk.h"

namespace {

using namespace Game;
using PFramework::Runtime::PopupBehaviour;

// Fixture for the gift popup. OpenGifts has to run first, since popup and gift are null until then
// and the other helpers work through them or through a card taken from them. Calling it again
// after a close points both at the new popup.
class Gifts : public shop::ShopWithAdverts {
 protected:
  void OpenGifts() {
    popup = Open("UIPopupGift");
    ASSERT_NE(popup, nullptr);
    gift = popup->GetComponent<UIGift>();
  }
  // Looks the card up on each call, so after a re-deal it returns the newly made card. A pointer
  // kept from before the re-deal should not be used again.
  UIGiftItem* Card(int i) const { return gift->Items()[static_cast<size_t>(i)].get(); }
  bool Shown(const char* path) const { return popup->transform()->Find(path)->gameObject()->activeSelf(); }
  // Same question as the overload above, but the path starts at the card instead of the popup.
  static bool Shown(UIGiftItem* card, const char* path) { return card->transform()->Find(path)->gameObject()->activeSelf(); }
  static std::string Progress(UIGiftItem* card) {
    return card->transform()->Find("Unlock/Caption/Text")->GetComponent<Engine::UI::Text>()->text();
  }
  static void Tap(UIGiftItem* card) { card->GetComponent<Engine::UI::Button>()->onClick().Invoke(); }
  // The press only asks for the advert; its result arrives with End, where true means it was
  // watched to the reward and false that it was missed.
  void WatchUnlockAdvert(UIGiftItem* card, bool rewarded) {
    card->transform()->Find("Unlock")->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    adverts->End(rewarded);
  }

  PopupBehaviour* popup = nullptr;
  UIGift* gift = nullptr;
};

TEST_F(Gifts, AFreshInstallDealsThreeCoinAndTwoPremiumSkinsFaceDown) {
  OpenGifts();
  ASSERT_EQ(gift->Items().size(), 5u);
  // The kind depends on the position: coin at 0, 2 and 4, Premium at 1 and 3. Other tests lean on
  // this when they take card 0 as a coin skin and card 1 as a Premium one.
  const SkinType expected[] = {SkinType::Coin, SkinType::Premium, SkinType::Coin, SkinType::Premium, SkinType::Coin};
  // Skins are looked up by type and ID together, so a coin skin and a Premium skin may share an
  // ID. The pair is what has to be unique.
  std::set<std::pair<int, int>> skins;
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Card(i)->Type(), expected[i]);
    EXPECT_FALSE(DataGame::GetSkinData(Card(i)->Type(), Card(i)->ID()).IsUnlocked()) << "a skin not owned";
    skins.insert({static_cast<int>(Card(i)->Type()), Card(i)->ID()});
    EXPECT_FALSE(Shown(Card(i), "Preview"));
    EXPECT_FALSE(Shown(Card(i), "Unlock"));
    EXPECT_FALSE(Shown(Card(i), "Unlocked"));
  }
  EXPECT_EQ(skins.size(), 5u) << "five different skins";
  EXPECT_FALSE(UIGift::IsRefreshAvailable()) << "just dealt";
  // The two seconds of tolerance cover the time that passes between the deal and this check.
  EXPECT_NEAR(UIGift::RefreshTimeRemain(), GameFactory::GiftRefreshTime(), 2.0f);
  EXPECT_TRUE(Shown("Card/Refresh"));
  EXPECT_FALSE(Shown("Card/RefreshAds"));
}

TEST_F(Gifts, ATapTurnsTheCardOverEdgeOnHalfwayAndShowsWhatUnlocksIt) {
  OpenGifts();
  // One coin card and one Premium card, since the number of adverts differs between them.
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    UIGiftItem* card = Card(i);
    Tap(card);
    // Each half of the flip lasts kFlipDuration. This stops 0.05 s before edge-on, the next step
    // ends 0.05 s after it, where the width is still under 0.2, and the last one runs past the end
    // of the second half.
    host->StepSeconds(UIGiftItem::kFlipDuration - 0.05f);
    EXPECT_FALSE(Shown(card, "Preview")) << "still the back until edge-on";
    host->StepSeconds(0.1f);
    EXPECT_LT(card->transform()->localScale().x, 0.2f);
    EXPECT_TRUE(Shown(card, "Preview"));
    host->StepSeconds(UIGiftItem::kFlipDuration);
    EXPECT_FLOAT_EQ(card->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(DataGame::GetGiftData(i).Revealed());
    EXPECT_TRUE(Shown(card, "Unlock"));
    EXPECT_EQ(Progress(card), i == 0 ? "0/3" : "0/5") << "a Premium skin needs more adverts";
  }
}

TEST_F(Gifts, WatchedAdvertsUnlockAndEquipTheSkinAndMissedOnesCountNothing) {
  OpenGifts();
  UIGiftItem* card = Card(0);
  // Noted before any advert is watched, so the checks below all ask about the skin this card was
  // dealt.
  const SkinEquip skin(card->Type(), card->ID());
  Tap(card);
  // The Unlock button is shown once the card has turned, so the flip has to finish before it is
  // pressed.
  host->StepSeconds(1.0f);
  WatchUnlockAdvert(card, true);
  // The missed advert sits between two watched ones: the caption stays at 1/3, the next reward
  // makes two and the skin is still locked, and the third unlocks it.
  WatchUnlockAdvert(card, false);
  EXPECT_EQ(Progress(card), "1/3");
  WatchUnlockAdvert(card, true);
  EXPECT_FALSE(DataGame::GetSkinData(skin).IsUnlocked());
  WatchUnlockAdvert(card, true);
  EXPECT_TRUE(DataGame::GetSkinData(skin).IsUnlocked());
  EXPECT_TRUE(DataGame::SkinCurrent().IsEqual(skin));
  EXPECT_EQ(DataGame::GetGiftData(0).AdsCount(), 0) << "the count starts over for the next skin";
  EXPECT_FALSE(Shown(card, "Unlock"));
  EXPECT_TRUE(Shown(card, "Unlocked"));
}

TEST_F(Gifts, ARedealKeepsEachCardsRevealAndAdvertsAndTheFreeOneIsOnlyOnce) {
  OpenGifts();
  Tap(Card(0));
  host->StepSeconds(1.0f);
  WatchUnlockAdvert(Card(0), true);
  popup->transform()->Find("Card/Refresh")->GetComponent<Engine::UI::Button>()->onClick().Invoke();
  EXPECT_TRUE(DataGame::GiftRefreshFree());
  EXPECT_FALSE(Shown("Card/Refresh"));
  EXPECT_TRUE(Shown("Card/RefreshAds"));
  // Five and not ten: the items and the scene children are both counted, so old cards left behind
  // in either place would show.
  ASSERT_EQ(gift->Items().size(), 5u) << "the cards are made again, not added";
  EXPECT_EQ(popup->transform()->Find("Card/Cards")->childCount(), 5);
  // The reveal and the advert count belong to the position, not to the skin, so card 0 stays face
  // up with its one advert whatever skin it now holds.
  EXPECT_TRUE(DataGame::GetGiftData(0).Revealed());
  EXPECT_EQ(DataGame::GetGiftData(0).AdsCount(), 1);
  EXPECT_TRUE(Shown(Card(0), "Preview"));
  EXPECT_FALSE(Shown(Card(1), "Preview"));

  const int coinID = DataGame::GetGiftData(0).ID();
  popup->transform()->Find("Card/RefreshAds")->GetComponent<Engine::UI::Button>()->onClick().Invoke();
  adverts->End(false);
  EXPECT_EQ(DataGame::GetGiftData(0).ID(), coinID) << "a missed advert deals nothing";
}

TEST_F(Gifts, TheCooldownDealsAgainOnReopeningAndTheCardsStayUntilThen) {
  OpenGifts();
  const int premiumID = DataGame::GetGiftData(1).ID();
  // Owning this skin is what makes the last check certain. A new deal has to avoid it while others
  // are left; if it were still locked, it could fairly come up again.
  DataGame::GetSkinData(SkinType::Premium, premiumID).Unlock();
  popup->ForceClose();
  // Lets the closing finish before the popup is opened again.
  host->StepSeconds(0.6f);
  OpenGifts();
  EXPECT_EQ(Card(1)->ID(), premiumID) << "no deal before the cooldown";
  popup->ForceClose();
  host->StepSeconds(0.6f);
  // Moves the clock one second past the cooldown instead of waiting for it. A deal is then
  // available, and opening the popup takes it and starts the cooldown again.
  Engine::DateTime::SetClockOffset(GameFactory::GiftRefreshTime() + 1.0);
  EXPECT_TRUE(UIGift::IsRefreshAvailable());
  OpenGifts();
  EXPECT_FALSE(UIGift::IsRefreshAvailable());
  EXPECT_NE(Card(1)->ID(), premiumID) << "an owned skin is not dealt while others are left";
}

TEST_F(Gifts, WithEveryPremiumSkinOwnedTheDealStillShowsIdsOneAndTwo) {
  const std::vector<SkinConfig>* premiums = SkinFactory::GetSkinConfigs(SkinType::Premium);
  // IDs count from 0, so at least three skins are needed for 1 and 2 to exist.
  ASSERT_GT(premiums->size(), 2u);
  // The deal happens on opening, so every skin must be owned before that.
  for (int id = 0; id < static_cast<int>(premiums->size()); ++id) DataGame::GetSkinData(SkinType::Premium, id).Unlock();
  OpenGifts();
  // Compared as sets, because the two Premium positions may hold the two IDs in either order.
  EXPECT_EQ((std::set<int>{Card(1)->ID(), Card(3)->ID()}), (std::set<int>{1, 2}));
  Tap(Card(1));
  host->StepSeconds(1.0f);
  EXPECT_FALSE(Shown(Card(1), "Unlock"));
  EXPECT_TRUE(Shown(Card(1), "Unlocked")) << "already owned";
}

TEST_F(Gifts, LooksFinishedFaceDownAndRevealed) {
  OpenGifts();
  Shot("gifts-down");
  Tap(Card(0));
  Tap(Card(1));
  host->StepSeconds(1.0f);
  // One advert puts card 0 at 1/3 while card 1 stays at 0/5, so a single picture shows both kinds
  // of card and a count under way.
  WatchUnlockAdvert(Card(0), true);
  Shot("gifts-revealed");
  Shot("gifts-revealed", 800, 600);
}

}  // namespace
