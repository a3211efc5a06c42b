// The menu scene as shipped: which view a menu start shows and that a run's
// result is shown once, the offer before the result, the fade under popups,
// the buttons a level unlocks, the coin counter and the badges.
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Platform/DateTime.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/SkinFactory.h"
#include "Game/UI/UIGetRescueSkin.h"
#include "Game/UI/UIMenu.h"
#include "Game/UI/UINotification.h"
#include "Game/UI/UITextCoin.h"
#include "MenuFixture.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"
#include "PFramework/Runtime/Text/Format.h"

namespace menu {
namespace {

using namespace Game;
using PFramework::Runtime::PopupBehaviour;
using View = UIMenu::View;

// Tests put their state into DataGame and GameResult first and call LoadMenu afterwards, because
// the menu picks its view as it starts. Views and buttons are then read by their path under the
// menu's canvas.
struct Menu : MenuFixture {
  // Looked up on every call, so after a second LoadMenu it returns the new scene's menu and not
  // one from the scene before.
  UIMenu* menu() const { return Find<UIMenu>(); }
  bool Shown(const char* path) const { return Object(path)->activeInHierarchy(); }
  // The index counts from zero: WinRun(2) is a win on level 3. Available marks a result as
  // waiting, and the menu clears it when it takes the result.
  void WinRun(int levelIndex) {
    DataGame::SetLevelIndex(levelIndex);
    GameResult::Available = true;
    GameResult::StarCount = 2;
  }
};

TEST_F(Menu, AFreshStartShowsTheHomeView) {
  LoadMenu();
  EXPECT_EQ(menu()->view(), View::Normal);
  EXPECT_TRUE(Shown("Normal"));
  EXPECT_TRUE(Shown("NormalBG"));
  EXPECT_FALSE(Shown("Result"));
  EXPECT_TRUE(UIMenu::s_checkedUpdate);
}

TEST_F(Menu, AWonRunShowsTheResultOnceThenTheHomeView) {
  WinRun(0);  // no rescue skin and no chest for level 1
  LoadMenu();
  EXPECT_EQ(menu()->view(), View::Result) << "at once, with no offer first";
  EXPECT_TRUE(Shown("Result"));
  EXPECT_FALSE(Shown("Normal"));
  EXPECT_FALSE(GameResult::Available) << "the result is read once";
  LoadMenu();
  EXPECT_EQ(menu()->view(), View::Normal) << "a second menu start without a run";
}

TEST_F(Menu, ARescueSkinOfferComesBeforeTheResult) {
  WinRun(2);  // level 3 offers the first rescue skin
  // Without a rescue skin at this index there would be no offer to wait for, so the test stops
  // here instead of failing on the view.
  ASSERT_TRUE(SkinFactory::GetRescueSkinByLevel(2));
  LoadMenu();
  EXPECT_EQ(menu()->view(), View::None) << "neither view while the offer is open";
  // The flag is already cleared while the offer is open, yet the result view still follows once it
  // closes.
  EXPECT_FALSE(GameResult::Available);
  auto* offer = Find<UIGetRescueSkin>();
  ASSERT_NE(offer, nullptr);
  host_.StepSeconds(0.6f);
  offer->Close_OnClick();
  host_.StepSeconds(0.6f);
  EXPECT_EQ(menu()->view(), View::Result) << "the result follows the offer";
  EXPECT_TRUE(Shown("Result"));
}

TEST_F(Menu, NoOfferForASkinTheRiderOwnsOrAChallengeRun) {
  struct Case {
    const char* name;
    bool owned, challenge;
  };
  for (const Case& c : {Case{"owned", true, false}, Case{"challenge", false, true}}) {
    SCOPED_TRACE(c.name);
    // Must come before WinRun, which writes the level index into the same data. It also drops the
    // skin unlocked by the first case, which would otherwise hide the offer in the challenge case
    // for the wrong reason.
    DataGame::Delete();
    WinRun(2);
    if (c.owned) DataGame::GetSkinData(*SkinFactory::GetRescueSkinByLevel(2)).Unlock();
    DataGame::SetLevelChallenge(c.challenge);
    LoadMenu();
    EXPECT_EQ(menu()->view(), View::Result);
    EXPECT_EQ(Find<UIGetRescueSkin>(), nullptr);
  }
}

TEST_F(Menu, TheLoadingPopupsCloseLeadsHomeOrIntoTheFirstLesson) {
  LoadMenu();
  DataGame::SetTutorialDone(true);
  menu()->PopupLoading_OnClosed();
  EXPECT_EQ(menu()->view(), View::Normal);
  DataGame::SetTutorialDone(false);
  // A level other than the first, so the index 0 expected below can only come from the close
  // handler and not from a leftover.
  DataGame::SetLevelIndex(7);
  menu()->PopupLoading_OnClosed();
  // The scene change takes a while, so the active scene is read only after it has had time to
  // finish.
  host_.StepSeconds(1.5f);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->buildIndex(), GameHelper::kGameScene);
  EXPECT_EQ(DataGame::LevelIndex(), 0);
}

TEST_F(Menu, FadesOutUnderAPopupAndBackWhenItCloses) {
  LoadMenu();
  auto* group = Find<Engine::UI::CanvasGroup>("Normal");
  auto* popup = PFramework::Runtime::PopupHelper::Create(*Engine::AssetDatabase::Load<Engine::Template>("UIPopupLevelSelection"));
  host_.StepSeconds(0.5f);
  EXPECT_NEAR(group->alpha(), 0.0f, 1e-3f);
  // Checked apart from alpha, because a fully transparent group can still receive input.
  EXPECT_FALSE(group->interactable()) << "faded out, the home view takes no taps";
  popup->Close();
  host_.StepSeconds(0.6f);
  EXPECT_NEAR(group->alpha(), 1.0f, 1e-3f);
  EXPECT_TRUE(group->interactable());
}

TEST_F(Menu, TheChallengeButtonWaitsForItsLevel) {
  LoadMenu();
  EXPECT_FALSE(Object("Normal/Evade/Safe/Challenge")->activeSelf());
  // Unlocks indexes 0 to 4. The menu is then loaded again, so the button is judged at a fresh menu
  // start.
  Progress(5);
  LoadMenu();
  EXPECT_TRUE(Object("Normal/Evade/Safe/Challenge")->activeSelf());
}

// ---- the coin counter ------------------------------------------------------------------------

TEST_F(Menu, TheCoinCounterCountsOnRealTimeToTheNewBalance) {
  // Set before the menu loads, so the counter opens on 100 with nothing to count.
  DataGame::SetResourceCoin(100);
  LoadMenu();
  auto* coins = Find<UITextCoin>("Normal/Evade/Safe/Coins/Amount");
  auto* text = Find<Engine::UI::Text>("Normal/Evade/Safe/Coins/Amount");
  EXPECT_EQ(text->text(), "100");
  // With the scale at zero, game time stands still, so any movement of the counter must come from
  // real time. The fixture sets the scale back to 1 when the test ends.
  Engine::Time::set_timeScale(0.0f);
  DataGame::SetResourceCoin(1250);
  // Half of the 0.7 s count, so the value lies strictly between the two balances; the further 0.4
  // s makes 0.75 s and passes the end.
  host_.StepSeconds(0.35f);
  EXPECT_GT(coins->CurrentValue(), 100) << "counting while the game is paused";
  EXPECT_LT(coins->CurrentValue(), 1250);
  EXPECT_EQ(text->text(), PFramework::Runtime::Format("{0:n0}", coins->CurrentValue()));
  host_.StepSeconds(0.4f);
  EXPECT_EQ(text->text(), "1,250") << "done after 0.7 s";
  // Both writes happen without a frame between them. If the count towards 1,000 ran on, the text
  // would read 1,000 after the 0.8 s below.
  DataGame::SetResourceCoin(1000);
  DataGame::SetResourceCoin(1250);  // back before the count moved: the shown number again
  host_.StepSeconds(0.8f);
  EXPECT_EQ(text->text(), "1,250") << "the count towards 1,000 stopped";
}

// ---- badges ----------------------------------------------------------------------------------

TEST_F(Menu, ABadgeShowsWhenItsFeatureIsReadyAndChecksAgainOnlyWhenItsTimeChanges) {
  LoadMenu();
  Engine::GameObject* spin = Object("Normal/Evade/Safe/Spin/Badge");
  EXPECT_TRUE(spin->activeSelf()) << "a fresh install has its free spin";
  // No frame is stepped before the next check, so the badge has to react to the change of the
  // stored time itself.
  DataGame::SetLuckySpinTime(Engine::DateTime::UtcNow());
  EXPECT_FALSE(spin->activeSelf()) << "spun just now";
  host_.StepSeconds(1.0f);
  EXPECT_FALSE(spin->activeSelf());
  // Zero ticks lies far in the past, so the wait for a free spin is long over.
  DataGame::SetLuckySpinTime(Engine::DateTime::FromTicks(0));
  EXPECT_TRUE(spin->activeSelf()) << "the stored time changed back";
  struct Case {
    const char* badge;
    UINotification::Type type;
  };
  // These two are compared with IsAvailable, so the test does not assume which of them a fresh
  // player has ready.
  for (const Case& c : {Case{"Shop/Badge", UINotification::Type::DailyReward}, Case{"Gifts/Badge", UINotification::Type::Gift}})
    EXPECT_EQ(Object(std::string("Normal/Evade/Safe/") + c.badge)->activeSelf(), UINotification::IsAvailable(c.type)) << c.badge;
  DataGame::SetGiftRefreshTime(Engine::DateTime::UtcNow());
  EXPECT_FALSE(Object("Normal/Evade/Safe/Gifts/Badge")->activeSelf());
  DataGame::SetShopDailyRewardTime(Engine::DateTime::UtcNow());
  EXPECT_FALSE(Object("Normal/Evade/Safe/Shop/Badge")->activeSelf());
}

TEST_F(Menu, PlayPlaysTheFurthestUnlockedLevel) {
  // Unlocks indexes 0 to 3 and completes 0 to 2 with two stars each, which makes 3 the furthest.
  // The stored index is set to 1 below, so a Play button that just kept it would be caught.
  Progress(4, 3, 2);
  DataGame::SetLevelIndex(1);
  LoadMenu();
  Find<Engine::UI::Button>("Normal/Evade/Safe/Play")->onClick().Invoke();
  host_.StepSeconds(1.5f);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->buildIndex(), GameHelper::kGameScene);
  EXPECT_EQ(DataGame::LevelIndex(), 3);
}

}  // namespace
}  // namespace menu
