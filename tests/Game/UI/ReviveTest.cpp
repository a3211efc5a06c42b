// The revive panel after a crash: what it offers for each loss, what it says
// will happen, its countdown, and where each button leads.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/FocusNavigator.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Events/EventGameEnd.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/UI/UIGame.h"
#include "Game/UI/UIGameReviveCountdown.h"
#include "HudFixture.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "VantorSdk/Ads/VantorAdsSdk.h"

namespace hud {
namespace {

using namespace Game;
using PFramework::Runtime::StaticBus;

// Prefix for everything read or clicked on the panel. The countdown component is the exception, as
// it sits on Revive itself.
constexpr const char* kPanel = "Revive/Safe";

// Tests set the revive count and checkpoint in DataGame, call Crash to bring up the panel, then
// read it with Shown and Said or press a button with Click. SceneAfterLoad tells where that led.
// The record of level 5 decides which offers appear, so it is copied at the start and written back
// at the end.
struct RevivePanel : HudFixture {
  RevivePanel() { DataGame::SetTutorialDone(true); }
  ~RevivePanel() override { level5 = saved5; }

  // A crash, and the panel shown half a second later; in a loaded game scene, on its own HUD.
  void Crash() {
    // A HUD already held is used again, so a test that destroys its HUD has to set hud_ to null
    // before the next Crash. Otherwise the loaded scene's own HUD is preferred, and one is made
    // only if the scene has none.
    if (!hud_) {
      auto* sceneHud = Engine::GameObject::FindObjectOfType<UIGame>();
      if (sceneHud) hud_ = sceneHud->gameObject();
      else MakeHud();
    }
    StaticBus<EventGameEnd>::Post(EventGameEnd(false));
    // Half a second until the panel shows, plus 0.1 s in which the countdown already runs.
    host_.StepSeconds(0.6f);
  }
  bool Shown(const std::string& path) { return Object((std::string(kPanel) + "/Card/" + path).c_str())->activeInHierarchy(); }
  std::string Said(const std::string& path) {
    return Find<Engine::UI::Text>((std::string(kPanel) + "/Card/" + path).c_str())->text();
  }
  void Click(const std::string& path) {
    Find<Engine::UI::Button>((std::string(kPanel) + "/Card/" + path).c_str())->onClick().Invoke();
  }
  UIGameReviveCountdown* Countdown() { return Find<UIGameReviveCountdown>("Revive"); }
  int SceneAfterLoad() {
    // Gives the scene change time to finish; read sooner, the old scene could still be the active
    // one.
    host_.StepSeconds(1.5f);
    return Engine::SceneManager::GetActiveScene()->buildIndex();
  }

  // The order of these two members matters: saved5 copies through the reference, so level5 has to
  // be initialised first.
  DataLevel& level5 = DataGame::GetLevelData(4, false);
  const DataLevel saved5 = level5;
};

TEST_F(RevivePanel, EachLossOffersMoreAndALateLevelAlwaysNeedsAnAdvert) {
  struct Case {
    const char* name;
    int earlierRevives;
    bool level5Unlocked;
    bool free, ads, replay, skip;
  };
  // After the unlock flag come the expected free, advert, replay and skip offers. Earlier revives
  // of 0, 1 and 2 make this the first, second and third loss.
  const Case cases[] = {
      {"first loss: a free revive only", 0, false, true, false, false, false},
      {"second loss: revive for an advert, or replay", 1, false, false, true, true, false},
      {"third loss: the skip offer as well", 2, false, false, true, true, true},
      {"level 5 unlocked: an advert from the first loss", 0, true, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.level5Unlocked) level5.Unlock();
    DataGame::SetLevelReviveCount(c.earlierRevives);
    Crash();
    EXPECT_EQ(Shown("Actions/ReviveFree"), c.free);
    EXPECT_EQ(Shown("Actions/ReviveAds"), c.ads);
    EXPECT_EQ(Shown("Actions/SkipLevel"), c.skip);
    EXPECT_FALSE(Shown("More/ReplaySlot/Replay")) << "replay comes a moment after the revive";
    // Replay is absent at 0.6 s after the crash and is looked for again at 2.1 s.
    host_.StepSeconds(1.5f);
    EXPECT_EQ(Shown("More/ReplaySlot/Replay"), c.replay);
    EXPECT_TRUE(Shown("More/Menu"));
    // The crash itself raises the count by one, whether or not the player then revives.
    EXPECT_EQ(DataGame::LevelReviveCount(), c.earlierRevives + 1);
    Engine::Object::DestroyImmediate(hud_);
    hud_ = nullptr;
    // Undoes the unlock, so the cases do not depend on their order.
    level5 = saved5;
  }
}

TEST_F(RevivePanel, SaysWhereTheRunWillGoOnFrom) {
  struct Case {
    int checkpoint;
    const char* said;
  };
  for (const Case c : {Case{0, "Ride on from the start"}, Case{2, "Ride on from checkpoint 2"}}) {
    DataGame::SetLevelCheckpointIndex(c.checkpoint);
    Crash();
    EXPECT_EQ(Said("Message"), c.said);
    Engine::Object::DestroyImmediate(hud_);
    hud_ = nullptr;
  }
}

TEST_F(RevivePanel, TheCountdownShowsWholeSecondsOnRealTimeAndRunsOutToTheMenu) {
  // Stopped before the crash, so the whole countdown has to run on real time.
  Engine::Time::set_timeScale(0.0f);  // the crash left the game paused
  Crash();
  auto seconds = [&] { return Said("Countdown/Seconds"); };
  auto fill = [&] { return Find<Engine::UI::Image>("Revive/Safe/Card/Countdown/Fill")->fillAmount(); };
  // Crash leaves 7.9 s on the clock, and part seconds round up.
  EXPECT_EQ(seconds(), "8");
  host_.StepSeconds(0.4f);  // shown for half a second
  EXPECT_EQ(seconds(), "8") << "7.5 s left rounds up";
  // The ring follows the exact time, 7.5 / 8 = 0.9375. If it moved with the whole seconds shown it
  // would still be full, outside the tolerance.
  EXPECT_NEAR(fill(), 7.5f / 8.0f, 0.01f);
  // 0.1 + 0.4 + 6.7 = 7.2 s have passed, so 0.8 s is left and shows as 1. The next 1.5 s run it
  // out with no button pressed.
  host_.StepSeconds(6.7f);
  EXPECT_EQ(seconds(), "1");
  EXPECT_TRUE(hud_->activeInHierarchy()) << "still on the panel";
  EXPECT_EQ(SceneAfterLoad(), GameHelper::kMenuScene);
  Engine::Time::set_timeScale(1.0f);
}

TEST_F(RevivePanel, PausingTheCountdownHoldsItWhereItStood) {
  Crash();
  host_.StepSeconds(2.0f);
  UIGameReviveCountdown* countdown = Countdown();
  countdown->Pause();
  const float left = countdown->Remaining();
  host_.StepSeconds(10.0f);
  // Compared exactly, because a paused countdown must not move at all; the running one below gets
  // a tolerance for the frame steps.
  EXPECT_EQ(countdown->Remaining(), left);
  countdown->Unpause();
  host_.StepSeconds(1.0f);
  EXPECT_NEAR(countdown->Remaining(), left - 1.0f, 0.05f);
}

// The arrows ride while the riding buttons can be reached; once the panel
// covers them they move the focus on the panel.
TEST_F(RevivePanel, TheKeysRideUntilThePanelCoversTheRideThenMoveItsFocus) {
  // Made ahead of the crash so the navigator can be read while riding; Crash then finds hud_ set
  // and uses this same HUD.
  hud_ = MakeHud();
  host_.StepSeconds(0.2f);
  EXPECT_TRUE(Engine::UI::FocusNavigator::suspended());
  Crash();
  host_.Step();
  EXPECT_FALSE(Engine::UI::FocusNavigator::suspended());
  // A move has to give some button the focus, and it must be one on the panel, not a riding button
  // underneath it.
  Engine::UI::FocusNavigator::Move({0, -1});
  Engine::UI::Button* focused = Engine::UI::FocusNavigator::current();
  ASSERT_NE(focused, nullptr);
  EXPECT_TRUE(focused->transform()->IsChildOf(Object(kPanel)->transform())) << focused->gameObject()->name();
}

TEST_F(RevivePanel, ReviveKeepsTheCheckpointAndReplayStartsAfresh) {
  struct Case {
    const char* name;
    int earlierRevives;
    const char* button;
    int scene, checkpoint, revives;
  };
  // The last three columns are the scene, checkpoint and revive count expected afterwards. Replay
  // starts with one earlier revive, because the first loss does not offer it; its count then drops
  // from 2 to 0, while the others go from 0 to 1.
  const Case cases[] = {
      {"menu", 0, "More/Menu", GameHelper::kMenuScene, 2, 1},
      {"free revive: the game scene again at checkpoint 2", 0, "Actions/ReviveFree", GameHelper::kGameScene, 2, 1},
      {"replay: the level from its start", 1, "More/ReplaySlot/Replay", GameHelper::kGameScene, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DataGame::SetLevelIndex(3);
    DataGame::SetLevelCheckpointIndex(2);
    DataGame::SetLevelReviveCount(c.earlierRevives);
    // The previous pass loaded another scene, so the HUD it held is no longer the one to use; null
    // makes Crash look again.
    hud_ = nullptr;
    Crash();
    // Replay appears later than the other buttons, so the wait lets it show before it is clicked.
    host_.StepSeconds(1.5f);
    Click(c.button);
    EXPECT_EQ(SceneAfterLoad(), c.scene);
    EXPECT_EQ(DataGame::LevelIndex(), 3);
    EXPECT_EQ(DataGame::LevelCheckpointIndex(), c.checkpoint);
    EXPECT_EQ(DataGame::LevelReviveCount(), c.revives);
  }
}

}  // namespace
}  // namespace hud

namespace hud {
namespace {

// Adds an advert manager that holds each advert until the test calls End with its outcome, so time
// can pass while one plays. The SDK owns the manager; the raw pointer is valid only until the
// destructor replaces it with null.
struct RevivePanelAdverts : RevivePanel {
  RevivePanelAdverts() {
    auto owned = std::make_unique<HeldAdverts>();
    adverts = owned.get();
    Vantor::VantorAdsSdk::SetAdsManager(std::move(owned));
  }
  ~RevivePanelAdverts() override { Vantor::VantorAdsSdk::SetAdsManager(nullptr); }
  HeldAdverts* adverts = nullptr;
};

TEST_F(RevivePanelAdverts, AFailedAdvertResumesTheCountdownWhereItStoppedAndAWatchedOneRevives) {
  // Two earlier revives make this the third loss, the one that offers both the advert revive and
  // the skip.
  DataGame::SetLevelReviveCount(2);
  DataGame::SetLevelCheckpointIndex(1);
  Crash();
  host_.StepSeconds(2.0f);
  Click("Actions/ReviveAds");
  ASSERT_TRUE(adverts->pending) << "the advert plays";
  const float left = Countdown()->Remaining();
  host_.StepSeconds(5.0f);
  EXPECT_EQ(Countdown()->Remaining(), left) << "the countdown waits for the advert";
  adverts->End(false);
  host_.StepSeconds(1.0f);
  EXPECT_NEAR(Countdown()->Remaining(), left - 1.0f, 0.05f) << "and goes on from where it stood";

  Click("Actions/SkipLevel");
  adverts->End(false);
  host_.StepSeconds(1.0f);
  // One second ran after each failed advert, so two are gone in all; the 5 s spent behind the
  // first advert cost nothing.
  EXPECT_NEAR(Countdown()->Remaining(), left - 2.0f, 0.05f) << "a skip that earned nothing leaves the panel counting";

  Click("Actions/ReviveAds");
  adverts->End(true);
  EXPECT_EQ(SceneAfterLoad(), GameHelper::kGameScene);
  EXPECT_EQ(DataGame::LevelCheckpointIndex(), 1) << "revived at the checkpoint";
  // Only the crash counted, 2 + 1 = 3; neither the failed adverts nor the revive added to it.
  EXPECT_EQ(DataGame::LevelReviveCount(), 3);
}

TEST_F(RevivePanelAdverts, TheBannerRidesAtTheBottomAndMovesToTheTopOverThePanel) {
  // The HUD is made before the crash so that the banner's riding position can be seen first.
  MakeHud();
  EXPECT_TRUE(adverts->bannerShown);
  EXPECT_EQ(adverts->banner, Vantor::AdsViewPosition::BottomCenter);
  Crash();
  EXPECT_TRUE(adverts->bannerShown);
  EXPECT_EQ(adverts->banner, Vantor::AdsViewPosition::TopCenter);
  Engine::Object::DestroyImmediate(hud_);
  EXPECT_FALSE(adverts->bannerShown) << "gone with the panel";
}

TEST_F(RevivePanelAdverts, AWatchedSkipUnlocksAndPlaysTheNextLevel) {
  DataLevel& next = DataGame::GetLevelData(4, false);
  const DataLevel saved = next;
  // A blank record makes the level locked beforehand, so the unlock checked below can only come
  // from the skip.
  next = DataLevel();
  DataGame::SetLevelIndex(3);
  DataGame::SetLevelReviveCount(2);
  Crash();
  Click("Actions/SkipLevel");
  adverts->End(true);
  EXPECT_TRUE(next.IsUnlocked());
  EXPECT_EQ(SceneAfterLoad(), GameHelper::kGameScene);
  EXPECT_EQ(DataGame::LevelIndex(), 4);
  // The count stood at 3 after the crash; the next level starts with none.
  EXPECT_EQ(DataGame::LevelReviveCount(), 0);
  next = saved;
}

}  // namespace
}  // namespace hud
