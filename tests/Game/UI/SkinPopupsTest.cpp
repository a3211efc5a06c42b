// The popups of a skin grant over the shipped templates: the new-skin popup
// that every grant opens, and the rescue-skin offer with its callback.
#include "Engine/UI/Button.h"
#include "Game/Data/SkinFactory.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/UI/UIGetNewSkin.h"
#include "Game/UI/UIGetRescueSkin.h"
#include "ShopFixture.h"

namespace {

using Game::DataGame;
using Game::SkinEquip;
using Game::SkinType;
using PFramework::Runtime::PopupBehaviour;

class SkinPopups : public shop::ShopFixture {};

TEST_F(SkinPopups, AGrantOpensTheNewSkinPopupWhereTheSkinFallsIntoPlace) {
  PopupBehaviour* popup = Game::GameHelper::UnlockAndEquipSkin(SkinType::Coin, 5);
  ASSERT_NE(popup, nullptr);
  ASSERT_NE(popup->GetComponent<Game::UIGetNewSkin>(), nullptr);
  EXPECT_EQ(PopupBehaviour::PopupStack().back().get(), popup);
  auto* figure = popup->GetComponentInChildren<Game::UISkinPreview>();
  // The figure must wear the granted skin, compared by the skin name in the catalogue.
  EXPECT_EQ(figure->SkeletonGraphic()->skin(), Game::SkinFactory::GetSkinConfig(SkinType::Coin, 5)->Skin());
  auto* rect = figure->GetComponent<Engine::UI::RectTransform>();
  host->Step(1);
  // Read after a single frame, when the fall has barely begun; the second reading comes two
  // seconds later, at rest.
  const float top = rect->anchoredPosition().y;
  host->StepSeconds(2.0f);
  const float place = rect->anchoredPosition().y;
  // The tolerance covers the distance fallen in that first frame: a drop measured as 980 instead
  // of 1000 still passes.
  EXPECT_NEAR(top - place, Game::UIGetNewSkin::kFallHeight, 30.0f) << "it starts 1000 units up";
  popup->ForceClose();
  host->StepSeconds(0.5f);
  EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
}

class RescueOffer : public shop::ShopFixture {
 protected:
  void SetUp() override {
    ShopFixture::SetUp();
    // Won the level before the one that unlocks rescue skin 1.
    DataGame::SetLevelIndex(Game::SkinFactory::GetRescueSkinLevelUnlock(1) - 2);
    popup = Open("UIPopupGetRescueSkin");
    ASSERT_NE(popup, nullptr);
    offer = popup->GetComponent<Game::UIGetRescueSkin>();
    // The callback only counts, so the tests can tell a missing call from a repeated one.
    offer->Construct([this] { ++completed; });
  }
  PopupBehaviour* popup = nullptr;
  Game::UIGetRescueSkin* offer = nullptr;
  int completed = 0;
};

TEST_F(RescueOffer, PassingClosesItAndThenCallsBackOnce) {
  EXPECT_TRUE(offer->Skin().IsEqual(SkinEquip(SkinType::Rescue, 1)));
  EXPECT_FALSE(popup->AllowClose()) << "only its buttons answer it";
  auto* close = popup->transform()->Find("Card/Close")->GetComponent<Engine::UI::Button>();
  close->onClick().Invoke();
  // A second tap while the popup is still closing must not lead to a second callback.
  close->onClick().Invoke();
  EXPECT_EQ(completed, 0) << "not before it has closed";
  host->StepSeconds(0.5f);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
  EXPECT_FALSE(DataGame::GetSkinData(SkinType::Rescue, 1).IsUnlocked());
}

TEST_F(RescueOffer, UnlockingGrantsTheSkinAndCallsBackAfterTheNewSkinPopup) {
  offer->Unlock_OnReward(false);
  // The same wait is long enough for the offer to close after a pass, so an offer still open now
  // has really stayed.
  host->StepSeconds(0.5f);
  EXPECT_EQ(PopupBehaviour::PopupCount(), 1) << "no advert watched: the offer stays";
  offer->Unlock_OnReward(true);
  EXPECT_TRUE(DataGame::GetSkinData(SkinType::Rescue, 1).IsUnlocked());
  EXPECT_TRUE(DataGame::SkinCurrent().IsEqual(SkinEquip(SkinType::Rescue, 1)));
  host->StepSeconds(0.6f);
  ASSERT_EQ(PopupBehaviour::PopupCount(), 1) << "the offer closed, the new-skin popup open";
  EXPECT_NE(PopupBehaviour::PopupStack().back()->GetComponent<Game::UIGetNewSkin>(), nullptr);
  // The callback is held back while the new-skin popup is up, so whoever waits for it does not
  // carry on underneath.
  EXPECT_EQ(completed, 0);
  PopupBehaviour::PopupStack().back()->Close();
  host->StepSeconds(0.5f);
  EXPECT_EQ(completed, 1);
}

}  // namespace
