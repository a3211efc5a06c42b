// The riding HUD as shipped: the scored timer, the switch to the revive panel,
// the flip banner, the first-level lesson, the hold buttons' keys and the pause.
#include <SDL.h>

#include <functional>
#include <string>

#include "Engine/Core/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Events/EventCheckpoint.h"
#include "Game/Events/EventGameEnd.h"
#include "Game/Events/EventGameStart.h"
#include "Game/Events/EventPlayerFlip.h"
#include "Game/Events/EventTutorial.h"
#include "Game/Moto/ControlManager.h"
#include "Game/UI/UIGame.h"
#include "Game/UI/UILevelTime.h"
#include "Game/UI/UIRidingButtons.h"
#include "Game/UI/UITutorial.h"
#include "Game/support/BusRecorder.h"
#include "HudFixture.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"

namespace hud {
namespace {

using namespace Game;
using PFramework::Runtime::StaticBus;

constexpr const char* kTime = "Gameplay/TopBar/TimerPanel/Time";

// The label and the timer component sit on the same object: Shown gives the text with two
// decimals, timer() the exact value behind it.
struct Timer : HudFixture {
  std::string Shown() { return Find<Engine::UI::Text>(kTime)->text(); }
  UILevelTime* timer() { return Find<UILevelTime>(kTime); }
};

TEST_F(Timer, CountsScaledTimeFromStartToEndAndScoresIt) {
  DataGame::SetTutorialDone(true);
  MakeHud();
  host_.StepSeconds(1.0f);
  EXPECT_EQ(Shown(), "0.00") << "nothing counts before the run starts";
  StaticBus<EventGameStart>::Post();
  host_.StepSeconds(2.0f);
  EXPECT_NEAR(timer()->Time(), 2.0f, 0.02f);
  // The host still steps a full second, but scaled time stands still, so the reading must not
  // move.
  Engine::Time::set_timeScale(0.0f);
  host_.StepSeconds(1.0f);
  EXPECT_NEAR(timer()->Time(), 2.0f, 0.02f) << "a paused game stops the clock";
  Engine::Time::set_timeScale(1.0f);
  StaticBus<EventGameEnd>::Post(EventGameEnd(true));
  // Read right after the end event, which freezes the clock and stores the scored time. The flip
  // posted later takes 0.5 off the display only, so the two values part from there.
  const float finish = timer()->Time();
  EXPECT_EQ(GameResult::FinishTime, finish);
  host_.StepSeconds(1.0f);
  EXPECT_EQ(timer()->Time(), finish);
  StaticBus<EventPlayerFlip>::Post(EventPlayerFlip(1));
  EXPECT_NEAR(timer()->Time(), finish - 0.5f, 1e-4f) << "a late flip changes the display";
  EXPECT_EQ(GameResult::FinishTime, finish) << "but not the scored time";
}

// The finish banner: only a won run shows it, with the time the run is scored by.
TEST_F(Timer, AWinShowsTheFinishBannerWithTheScoredTime) {
  struct Case {
    bool win;
  } cases[] = {{true}, {false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.win ? "won" : "lost");
    DataGame::SetTutorialDone(true);
    MakeHud();
    EXPECT_FALSE(Object("FinishBanner")->activeSelf());
    StaticBus<EventGameStart>::Post();
    host_.StepSeconds(3.0f);
    // The flip makes the scored time differ from the plain three seconds ridden, so a banner that
    // ignored flips would be caught.
    StaticBus<EventPlayerFlip>::Post(EventPlayerFlip(1));
    StaticBus<EventGameEnd>::Post(EventGameEnd(c.win));
    host_.StepSeconds(1.0f);
    EXPECT_EQ(Object("FinishBanner")->activeSelf(), c.win);
    if (c.win) {
      EXPECT_EQ(Find<Engine::UI::Text>("FinishBanner/Time/Text")->text(), Shown()) << "the timer's own number";
    }
    // Each case makes its own HUD. The old one must go first, or it would still hear the events
    // posted for the next case.
    Engine::Object::DestroyImmediate(hud_);
  }
}

TEST_F(Timer, FlipsTakeHalfASecondEachAndMayGoBelowZero) {
  DataGame::SetTutorialDone(true);
  MakeHud();
  // Posted before the start event on purpose: one flip from zero gives -0.50, with no clamping.
  StaticBus<EventPlayerFlip>::Post(EventPlayerFlip(1));
  EXPECT_EQ(Shown(), "-0.50") << "flips before the start count, and the negative value shows";
  StaticBus<EventGameStart>::Post();
  host_.StepSeconds(10.5f);
  // The later checks are measured from this reading, so they need no exact count of the frames
  // stepped. Two flips then take off 1.0.
  const float before = timer()->Time();
  StaticBus<EventPlayerFlip>::Post(EventPlayerFlip(2));
  EXPECT_NEAR(timer()->Time(), before - 1.0f, 1e-4f);
  char expected[16];
  std::snprintf(expected, sizeof expected, "%.2f", before - 1.0f);
  EXPECT_EQ(Shown(), expected);
}

TEST_F(Timer, ACheckpointSavesTheTimeAndARevivedRunContinuesFromIt) {
  DataGame::SetTutorialDone(true);
  MakeHud();
  StaticBus<EventGameStart>::Post();
  host_.StepSeconds(3.0f);
  StaticBus<EventCheckpoint>::Post();
  // Exact equality holds because nothing steps between the event and this check.
  EXPECT_EQ(DataGame::LevelCheckpointTime(), timer()->Time());

  // From here on this is a second life: the HUD is made again with a checkpoint reached and 23.40
  // s saved, and has to show that time before the run starts.
  Engine::Object::DestroyImmediate(hud_);
  DataGame::SetLevelCheckpointIndex(1);
  DataGame::SetLevelCheckpointTime(23.40f);
  MakeHud();
  EXPECT_FLOAT_EQ(timer()->Time(), 23.40f);
  StaticBus<EventGameStart>::Post();
  host_.Step();
  // One frame has already been added, so only the whole seconds are compared.
  EXPECT_EQ(Shown().substr(0, 3), "23.");
}

struct Revive : HudFixture {};

TEST_F(Revive, ACrashHidesTheRidingLayerAtOnceAndShowsThePanelHalfASecondLaterEvenPaused) {
  DataGame::SetTutorialDone(true);
  MakeHud();
  EXPECT_TRUE(Object("Gameplay")->activeSelf());
  EXPECT_FALSE(Object("Revive")->activeSelf());
  // With scaled time stopped, the panel can only appear if its delay runs on real time. The steps
  // to 0.4 s and then 0.6 s close in on the half second from both sides.
  Engine::Time::set_timeScale(0.0f);
  StaticBus<EventGameEnd>::Post(EventGameEnd(false));
  EXPECT_FALSE(Object("Gameplay")->activeSelf());
  host_.StepSeconds(0.4f);
  EXPECT_FALSE(Object("Revive")->activeSelf());
  host_.StepSeconds(0.2f);
  EXPECT_TRUE(Object("Revive")->activeSelf());
  // The crash itself raises the count, from the fixture's 0 to 1, before the player has chosen
  // anything.
  EXPECT_EQ(DataGame::LevelReviveCount(), 1);
}

TEST_F(Revive, AWinHidesTheRidingLayerAndOffersNoRevive) {
  DataGame::SetTutorialDone(true);
  MakeHud();
  // Same event as a crash, but with a win: the riding layer goes, and even a full second later
  // there is no panel and the count is unchanged.
  StaticBus<EventGameEnd>::Post(EventGameEnd(true));
  host_.StepSeconds(1.0f);
  EXPECT_FALSE(Object("Gameplay")->activeSelf());
  EXPECT_FALSE(Object("Revive")->activeSelf());
  EXPECT_EQ(DataGame::LevelReviveCount(), 0);
}

TEST_F(Revive, TheOfferGrowsWithEachCrashAndALateLevelAlwaysNeedsAnAdvert) {
  struct Case {
    const char* name;
    int earlierRevives;
    bool level5Unlocked;
    bool ads, skip;
  };
  const Case cases[] = {
      {"first crash: free", 0, false, false, false},
      {"second crash: advert", 1, false, true, false},
      {"third crash: advert and skip", 2, false, true, true},
      {"level 5 unlocked: advert from the first crash", 0, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The index starts at 0, so 4 is level 5. This is a reference into the saved data, and the
    // copy below restores it after each case, so an unlock cannot leak into the next one.
    DataLevel& level5 = DataGame::GetLevelData(4, false);
    const DataLevel saved = level5;
    if (c.level5Unlocked) level5.Unlock();
    UIGame::ReviveOffer offer = UIGame::OfferFor(c.earlierRevives);
    EXPECT_EQ(offer.ads, c.ads);
    EXPECT_EQ(offer.skip, c.skip);
    level5 = saved;
  }
  DataGame::SetTutorialDone(true);
  // Two earlier revives make this the third crash. The offer goes by the count before it is
  // raised, so both the advert and the skip appear, and the count ends at 3.
  DataGame::SetLevelReviveCount(2);
  MakeHud();
  StaticBus<EventGameEnd>::Post(EventGameEnd(false));
  // No frame has been stepped since the crash, so the panel itself is not up yet. activeSelf reads
  // each button's own flag, which is already set.
  EXPECT_TRUE(Object("Revive/Safe/Card/Actions/ReviveAds")->activeSelf());
  EXPECT_FALSE(Object("Revive/Safe/Card/Actions/ReviveFree")->activeSelf());
  EXPECT_TRUE(Object("Revive/Safe/Card/Actions/SkipLevel")->activeSelf());
  EXPECT_EQ(DataGame::LevelReviveCount(), 3);
}

struct FlipBanner : HudFixture {};

TEST_F(FlipBanner, ShowsTheCountAndTheTimeTakenOffThenGoesAway) {
  DataGame::SetTutorialDone(true);
  MakeHud();
  EXPECT_FALSE(Object("Gameplay/Flip")->activeSelf()) << "hidden until a flip";
  struct Case {
    int flips;
    bool single;
    const char* count;
    const char* minus;
  };
  // Each flip takes off half a second, and the pictures stop at three: five flips show the same
  // FlipX3 and Minus15 as three. A single flip has no count picture, hence the null.
  const Case cases[] = {{1, true, nullptr, "Minus05"}, {2, false, "FlipX2", "Minus1"},
                        {3, false, "FlipX3", "Minus15"}, {5, false, "FlipX3", "Minus15"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flips);
    // The next flip comes one frame later, while the banner is still up, so each case also checks
    // that a new flip replaces the old contents.
    StaticBus<EventPlayerFlip>::Post(EventPlayerFlip(c.flips));
    host_.Step();
    EXPECT_TRUE(Object("Gameplay/Flip")->activeSelf());
    EXPECT_EQ(Object("Gameplay/Flip/Single")->activeSelf(), c.single);
    EXPECT_EQ(Object("Gameplay/Flip/Multi")->activeSelf(), !c.single);
    if (c.count) {
      EXPECT_EQ(Find<Engine::UI::Image>("Gameplay/Flip/Multi/Count")->sprite()->name(), c.count);
    }
    EXPECT_EQ(Find<Engine::UI::Image>("Gameplay/Flip/Minus")->sprite()->name(), c.minus);
  }
  // Two seconds without a flip are enough for the banner to finish and hide; one more flip must
  // then bring it back.
  host_.StepSeconds(2.0f);
  EXPECT_FALSE(Object("Gameplay/Flip")->activeSelf());
  StaticBus<EventPlayerFlip>::Post(EventPlayerFlip(1));
  host_.Step();
  EXPECT_TRUE(Object("Gameplay/Flip")->activeSelf()) << "the banner plays again";
}

// The recorder is a member, so it is listening before the HUD is made. Shown asks for visibility
// through all parents, unlike the plain activeSelf checks elsewhere.
struct Tutorial : HudFixture {
  test::BusRecorder bus;
  bool Shown(const char* path) { return Object(path)->activeInHierarchy(); }
};

TEST_F(Tutorial, ThrottleFirstThenTheSpinLessonPausesUntilTheFirstLean) {
  // The lesson needs both: the first level and a tutorial not yet done. They are set before
  // MakeHud because the HUD decides on it while starting up.
  DataGame::SetLevelIndex(0);
  DataGame::SetTutorialDone(false);
  MakeHud();
  UIRidingButtons* buttons = UIRidingButtons::Find();
  EXPECT_TRUE(Shown("Gameplay/Controls/Cover"));
  EXPECT_TRUE(Shown("Gameplay/Controls/Throttle"));
  for (const char* hidden : {"Gameplay/Controls/Brake", "Gameplay/Controls/LeanLeft", "Gameplay/Controls/LeanRight"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  EXPECT_FALSE(buttons->Press("LeanLeft")) << "a hidden button cannot be pressed";

  EXPECT_TRUE(Shown("Gameplay/Controls/HintAccelerate"));
  ASSERT_TRUE(buttons->Press("Throttle"));
  // The cover and the hint only go once frames have run after the press.
  host_.Step(2);
  EXPECT_FALSE(Shown("Gameplay/Controls/Cover"));
  EXPECT_FALSE(Shown("Gameplay/Controls/HintAccelerate")) << "the throttle hint goes once the throttle is used";
  EXPECT_EQ(Find<UITutorial>("Gameplay")->State(), 1);

  // The event starts the second part: time stops and the cover returns, with only the lean button
  // above it.
  StaticBus<EventTutorial>::Post();
  EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
  EXPECT_TRUE(Shown("Gameplay/Controls/Cover"));
  // Later siblings are drawn over earlier ones, so the index directly after the cover's puts the
  // button on top of it.
  EXPECT_TRUE(Shown("Gameplay/Controls/LeanLeft"));
  EXPECT_EQ(Object("Gameplay/Controls/Cover")->transform()->GetSiblingIndex() + 1,
            Object("Gameplay/Controls/LeanLeft")->transform()->GetSiblingIndex())
      << "the lean button is drawn right above the cover";
  EXPECT_EQ(Find<Engine::UI::Text>("Gameplay/Controls/HintRotate/TutorialText/Text")->text(), "HOLD TO SPIN");
  EXPECT_TRUE(Shown("Gameplay/Controls/HintRotate"));

  // The lean is the first input after the pause, and it is what sets time running again.
  buttons->Release("Throttle");
  ASSERT_TRUE(buttons->Press("LeanLeft"));
  host_.Step();
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
  EXPECT_FALSE(Shown("Gameplay/Controls/HintRotate")) << "the spin hint goes with the first lean";
  buttons->Release("LeanLeft");
  // The player has let go, yet the controls still lean left half a second later. After 1.2 s in
  // all, the lesson has stopped doing so and moves on to state 2.
  host_.StepSeconds(0.5f);
  EXPECT_TRUE(bus.controls.back().left) << "the lesson keeps leaning by itself";
  host_.StepSeconds(0.7f);
  EXPECT_FALSE(bus.controls.back().left);
  EXPECT_EQ(Find<UITutorial>("Gameplay")->State(), 2);
}

TEST_F(Tutorial, OnlyAWinEndsTheLessonForGood) {
  struct Case {
    bool win;
    bool done;
  };
  // The flag is cleared for each case, so the win has to set it by itself. A loss leaves it unset
  // and the lesson will come again.
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    SCOPED_TRACE(c.win);
    DataGame::SetLevelIndex(0);
    DataGame::SetTutorialDone(false);
    MakeHud();
    StaticBus<EventGameEnd>::Post(EventGameEnd(c.win));
    EXPECT_EQ(DataGame::TutorialDone(), c.done);
    Engine::Object::DestroyImmediate(hud_);
  }
}

TEST_F(Tutorial, OtherLevelsShowEveryButtonAndNoLesson) {
  DataGame::SetLevelIndex(2);
  // The tutorial is left undone, so it is the level alone that keeps the lesson away. Index 2 is
  // shown to the player as "Level 3".
  DataGame::SetTutorialDone(false);
  MakeHud();
  host_.Step();
  EXPECT_EQ(Find<UITutorial>("Gameplay"), nullptr);
  for (const char* shown : {"Gameplay/Controls/Brake", "Gameplay/Controls/Throttle", "Gameplay/Controls/LeanLeft",
                            "Gameplay/Controls/LeanRight"})
    EXPECT_TRUE(Shown(shown)) << shown;
  EXPECT_FALSE(Shown("Gameplay/Controls/Cover"));
  EXPECT_EQ(Find<Engine::UI::Text>("Gameplay/TopBar/LevelPanel/Level")->text(), "Level 3");
}

struct HoldButtons : HudFixture {
  test::BusRecorder bus;
};

// Checks two ways to the same button, its key and a press by name, and reads the result from the
// controls posted on the bus, not only from the button.
TEST_F(HoldButtons, KeysAndCodePressTheSameButtonsTheControlsRead) {
  DataGame::SetTutorialDone(true);
  MakeHud();
  UIRidingButtons* buttons = UIRidingButtons::Find();
  ASSERT_NE(buttons, nullptr);
  struct Case {
    const char* key;
    const char* button;
    // A pointer to member lets the table say which flag of the snapshot to read. The throttle is a
    // number, not a flag, so null stands for "accelerate above zero".
    bool test::ControlSnapshot::*flag;  // null: the throttle
  };
  const Case cases[] = {{"D", "Throttle", nullptr},
                        {"Left", "Brake", &test::ControlSnapshot::brake},
                        {"W", "LeanLeft", &test::ControlSnapshot::left},
                        {"Down", "LeanRight", &test::ControlSnapshot::right}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Looks at the latest snapshot each time it is called, so it follows the frames stepped in
    // between.
    auto held = [&] { return c.flag ? bus.controls.back().*c.flag : bus.controls.back().accelerate > 0.0f; };
    // Three frames: the buttons follow the keys within a frame, and the controls post at the next physics step.
    Engine::Input::InjectKeyByName(c.key, true);
    host_.Step(3);
    EXPECT_TRUE(buttons->IsHeld(c.button));
    EXPECT_TRUE(held());
    Engine::Input::InjectKeyByName(c.key, false);
    host_.Step(3);
    // The controls must be clear here, or the press by name below could pass on what the key left
    // behind.
    EXPECT_FALSE(held());
    EXPECT_TRUE(buttons->Press(c.button));
    host_.Step(3);
    EXPECT_TRUE(held()) << "pressed by name";
    EXPECT_TRUE(buttons->Release(c.button));
    host_.Step(3);
    EXPECT_FALSE(held());
  }
  // An unknown name is refused with false.
  EXPECT_FALSE(buttons->Press("Jump"));
}

struct Pause : HudFixture {};

TEST_F(Pause, TheBackKeyTheGamepadsStartAndLosingFocusOpenItDuringARide) {
  DataGame::SetTutorialDone(true);
  MakeHud();
  using PFramework::Runtime::PopupBehaviour;
  // Counts are compared with this starting value, so popups that may already be open do not
  // matter.
  const int before = PopupBehaviour::PopupCount();
  struct Case {
    const char* name;
    // One function for both directions lets three different sources share the loop. Focus runs the
    // other way round: true loses it, so it passes !down.
    std::function<void(bool)> ask;  // presses (true) and lifts (false), or loses and regains focus
  };
  const Case cases[] = {
      {"Escape", [](bool down) { Engine::Input::InjectKeyByName("Escape", down); }},
      {"the gamepad's Start",
       [](bool down) { Engine::Input::InjectGamepadButton(SDL_CONTROLLER_BUTTON_START, down); }},
      {"focus lost", [](bool down) { Engine::Application::NotifyFocus(!down); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.ask(true);
    host_.Step(2);
    // The key is lifted, or the focus given back, before the checks, and the pause has to stay
    // open.
    c.ask(false);
    ASSERT_EQ(PopupBehaviour::PopupCount(), before + 1) << "the pause is open";
    EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
    host_.StepSeconds(0.6f);  // the opening plays on real time
    // Escape again closes it, and does not open it once more.
    Engine::Input::InjectKeyByName("Escape", true);
    host_.Step(2);
    Engine::Input::InjectKeyByName("Escape", false);
    // Time for the closing to play. The count then shows that the same Escape did not open the
    // pause again, and the next case starts from a running game.
    host_.StepSeconds(0.6f);
    EXPECT_EQ(PopupBehaviour::PopupCount(), before);
    EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
  }
}

TEST_F(Pause, ThePausePopupStopsTheGameUntilItCloses) {
  DataGame::SetTutorialDone(true);
  MakeHud();
  const int before = PFramework::Runtime::PopupBehaviour::PopupCount();
  Find<Engine::UI::Button>("Gameplay/TopBar/Pause")->onClick().Invoke();
  ASSERT_EQ(PFramework::Runtime::PopupBehaviour::PopupCount(), before + 1);
  EXPECT_EQ(Engine::Time::timeScale(), 0.0f);
  host_.StepSeconds(0.6f);  // the opening plays on real time
  // The pause was opened last, so it is at the back of the stack. The pointer is not used once the
  // popup has been told to close.
  auto* popup = PFramework::Runtime::PopupBehaviour::PopupStack().back().get();
  popup->Close();
  // The game runs again when the popup has finished closing, so the time scale is checked after
  // this wait.
  host_.StepSeconds(0.6f);
  EXPECT_EQ(PFramework::Runtime::PopupBehaviour::PopupCount(), before);
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace hud
