// The settings switches, the rating prompt and the yes-or-no question, as
// shipped, in the menu scene.
#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include "Engine/Core/Application.h"
#include "Engine/Platform/UrlOpener.h"
#include "Engine/Render/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/FocusNavigator.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/RatePopup.h"
#include "Game/UI/UIButtonToggleSetting.h"
#include "Game/UI/UIConfirm.h"
#include "Game/UI/UIRate.h"
#include "MenuFixture.h"
#include "PFramework/Runtime/Data/PDataMain.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"

namespace menu {
namespace {

using namespace Game;
using PFramework::Runtime::PDataMain;
using PFramework::Runtime::PopupBehaviour;

// Each test starts in the freshly loaded menu scene. The helpers open a popup asset by name, fire
// a button's click event by its path and read a switch's state. Click calls onClick directly, so
// it says nothing about what a pointer or the keyboard could reach; the focus tests go through
// injected input for that.
struct Dialogs : MenuFixture {
  void SetUp() override { LoadMenu(); }
  PopupBehaviour* Open(const char* name) {
    auto* popup = PFramework::Runtime::PopupHelper::Create(*Engine::AssetDatabase::Load<Engine::Template>(name));
    // Gives the opening 0.6 s to play, so a test begins with a settled popup.
    host_.StepSeconds(0.6f);
    return popup;
  }
  static void Click(PopupBehaviour* popup, const char* path) {
    popup->transform()->Find(path)->gameObject()->GetComponent<Engine::UI::Button>()->onClick().Invoke();
  }
  // Builds the path from the row's name, so "Music" becomes "Card/Toggles/Music/Switch/On". It
  // reads that object's own active flag, whatever the state of its parents.
  static bool SwitchOn(PopupBehaviour* popup, const char* row) {
    return popup->transform()->Find(std::string("Card/Toggles/") + row + "/Switch/On")->gameObject()->activeSelf();
  }
};

TEST_F(Dialogs, MusicAndSoundSwitchesReadAnyVolumeAsOnAndSetFullOrNone) {
  // Both volumes are set before the popup opens, because the first two checks are about what it
  // shows on opening. The clicks then take music from 0.4 to 0 and on to 1.0: switching back on
  // gives full volume, not the earlier 0.4.
  PDataMain::SetMusicVolume(0.4f);
  PDataMain::SetSoundVolume(0.0f);
  PopupBehaviour* settings = Open("UIPopupSettings");
  EXPECT_TRUE(SwitchOn(settings, "Music")) << "0.4 is on";
  EXPECT_FALSE(SwitchOn(settings, "Sound"));
  Click(settings, "Card/Toggles/Music");
  EXPECT_EQ(PDataMain::MusicVolume(), 0.0f);
  EXPECT_FALSE(SwitchOn(settings, "Music"));
  Click(settings, "Card/Toggles/Music");
  EXPECT_EQ(PDataMain::MusicVolume(), 1.0f);
  Click(settings, "Card/Toggles/Sound");
  EXPECT_EQ(PDataMain::SoundVolume(), 1.0f);
  // The starting value is read, not assumed, so the test holds whichever way the setting was
  // saved.
  const bool vibration = DataGame::SettingsVibration();
  Click(settings, "Card/Toggles/Vibration");
  EXPECT_EQ(DataGame::SettingsVibration(), !vibration);
  EXPECT_EQ(SwitchOn(settings, "Vibration"), !vibration);
  const bool full = Engine::Screen::fullScreen();
  Click(settings, "Card/Toggles/Fullscreen");
  EXPECT_EQ(Engine::Screen::fullScreen(), !full) << "without a window only the state changes";
  // The full-screen state is static and outlives this test, so it is put back to the value read
  // above.
  Engine::Screen::SetFullScreen(full);
}

// The keyboard works the popup on top and nothing under it: arrows move a
// visible ring, Enter presses, a pointer press hides the ring.
TEST_F(Dialogs, ArrowsAndEnterWorkTheSettingsPopupAndNothingUnderIt) {
  PopupBehaviour* settings = Open("UIPopupSettings");
  // Full volume here is what lets the Enter press near the end prove itself by bringing it to 0.
  PDataMain::SetMusicVolume(1.0f);
  // One frame with the key down and one with it up, so a key used twice in a row counts as two
  // presses.
  auto press = [&](int scancode) {
    Engine::Input::InjectKey(scancode, true);
    host_.Step();
    Engine::Input::InjectKey(scancode, false);
    host_.Step();
  };
  // Gives an empty string when nothing has the focus, so the comparison reports a plain mismatch
  // instead of reading through a null pointer.
  auto focused = [] {
    Engine::UI::Button* b = Engine::UI::FocusNavigator::current();
    return b ? b->gameObject()->name() : std::string();
  };
  // The steps are one continuous walk, each starting where the last one ended, so their order
  // matters. The first Down lands on Close, the next on Sound, and Left crosses to Music. Four
  // Downs then reach Version and four Ups come back to Music, which is where the Enter press below
  // needs the focus to be.
  struct Step {
    int key;
    const char* focused;
  } steps[] = {{SDL_SCANCODE_DOWN, "Close"}, {SDL_SCANCODE_DOWN, "Sound"}, {SDL_SCANCODE_LEFT, "Music"},
               {SDL_SCANCODE_DOWN, "Vibration"}, {SDL_SCANCODE_DOWN, "Adverts"}, {SDL_SCANCODE_DOWN, "Keys"},
               {SDL_SCANCODE_DOWN, "Version"}, {SDL_SCANCODE_UP, "Keys"}, {SDL_SCANCODE_UP, "Adverts"},
               {SDL_SCANCODE_UP, "Vibration"}, {SDL_SCANCODE_UP, "Music"}};
  for (const Step& step : steps) {
    press(step.key);
    EXPECT_EQ(focused(), step.focused);
    // A name alone could also match an object in the menu below, so the focused button must be a
    // descendant of this popup as well.
    EXPECT_TRUE(Engine::UI::FocusNavigator::current()->transform()->IsChildOf(settings->transform()));
  }
  EXPECT_TRUE(Engine::UI::FocusNavigator::ringVisible());
  press(SDL_SCANCODE_RETURN);
  EXPECT_EQ(PDataMain::MusicVolume(), 0.0f) << "Enter pressed the music switch";
  EXPECT_FALSE(SwitchOn(settings, "Music"));
  // Any pointer press should do, so this one lands near a corner of the screen.
  Engine::Input::InjectPointerDown(0, {5, 5});
  host_.Step();
  Engine::Input::InjectPointerUp(0, {5, 5});
  host_.Step();
  EXPECT_FALSE(Engine::UI::FocusNavigator::ringVisible()) << "the pointer took over";
}

// A gamepad works the same popup: the d-pad and the left stick step, A presses.
TEST_F(Dialogs, TheGamepadsDpadAndStickMoveTheFocusAndAPresses) {
  PopupBehaviour* settings = Open("UIPopupSettings");
  const bool vibration = DataGame::SettingsVibration();
  // Same rhythm as a key press: a frame down and a frame up, so two d-pad presses in a row are two
  // steps.
  auto button = [&](int b) {
    Engine::Input::InjectGamepadButton(b, true);
    host_.Step();
    Engine::Input::InjectGamepadButton(b, false);
    host_.Step();
  };
  // The stick goes back to the centre after each push, so the next push starts from rest and is a
  // step of its own.
  auto stick = [&](Engine::Vector2 at) {
    Engine::Input::InjectGamepadStick(at);
    host_.Step();
    Engine::Input::InjectGamepadStick({0, 0});
    host_.Step();
  };
  button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // shows the focus on Close
  button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
  // Both pushes are slightly off axis and the larger part decides. The first goes left from Sound
  // to Music; the second, with y at -0.8, goes down to Vibration.
  stick({-0.9f, 0.1f});
  stick({0.05f, -0.8f});
  ASSERT_NE(Engine::UI::FocusNavigator::current(), nullptr);
  EXPECT_EQ(Engine::UI::FocusNavigator::current()->gameObject()->name(), "Vibration");
  button(SDL_CONTROLLER_BUTTON_A);
  EXPECT_EQ(DataGame::SettingsVibration(), !vibration);
  EXPECT_EQ(SwitchOn(settings, "Vibration"), !vibration);
}

TEST_F(Dialogs, RatingOpensTheStoreThenClosesOnReturnAndIsNeverOfferedAgain) {
  Engine::RecordingUrlOpener opener;
  // The backend only records the addresses it is asked to open. It is a local object held by a
  // static pointer, so it has to be unset before the test returns.
  Engine::UrlOpener::SetBackend(&opener);
  RatePopup::Open();
  host_.StepSeconds(0.6f);
  auto* rate = Find<UIRate>();
  ASSERT_NE(rate, nullptr);
  EXPECT_EQ(Engine::Time::timeScale(), 0.0f) << "the game waits while the prompt is open";
  Click(rate->GetComponent<PopupBehaviour>(), "Card/Yes");
  ASSERT_EQ(opener.opened.size(), 1u);
  // Searching backwards from position 0 can only match at the very start, which makes this a
  // prefix test.
  EXPECT_EQ(opener.opened[0].rfind("https://", 0), 0u) << opener.opened[0];
  EXPECT_TRUE(DataGame::RateDone());
  // Long enough for a prompt that closed by itself to be gone, so finding it afterwards shows that
  // it waits.
  host_.StepSeconds(1.0f);
  EXPECT_NE(Find<UIRate>(), nullptr) << "open while the player is at the store";
  // Losing and regaining the focus stands in for the trip to the store; it is the return that
  // closes the prompt and sets the time scale back to 1.
  Engine::Application::NotifyFocus(false);
  Engine::Application::NotifyFocus(true);
  host_.StepSeconds(1.0f);
  EXPECT_EQ(Find<UIRate>(), nullptr) << "back from the store, it has closed";
  EXPECT_EQ(Engine::Time::timeScale(), 1.0f);
  Engine::UrlOpener::SetBackend(nullptr);
}

TEST_F(Dialogs, LaterClosesTheRatingPromptAndOpensNothing) {
  Engine::RecordingUrlOpener opener;
  Engine::UrlOpener::SetBackend(&opener);
  RatePopup::Open();
  host_.StepSeconds(0.6f);
  Click(Find<UIRate>()->GetComponent<PopupBehaviour>(), "Card/No");
  host_.StepSeconds(1.0f);
  EXPECT_EQ(Find<UIRate>(), nullptr);
  // The refusal must leave no trace: no address opened and RateDone still unset.
  EXPECT_TRUE(opener.opened.empty());
  EXPECT_FALSE(DataGame::RateDone());
  Engine::UrlOpener::SetBackend(nullptr);
}

TEST_F(Dialogs, TheQuestionAnswersOnceClosed) {
  for (const char* button : {"Card/Yes", "Card/No"}) {
    SCOPED_TRACE(button);
    int answers = 0;
    bool answer = false;
    // The callback captures this round's locals by reference, so the popup has to close and answer
    // before the round ends. Counting the calls catches a second answer, and for "Card/No" the
    // count is the only proof of a call, since answer already starts as false.
    UIConfirm* confirm = UIConfirm::Create("Leave?", [&](bool yes) {
      ++answers;
      answer = yes;
    });
    ASSERT_NE(confirm, nullptr);
    host_.StepSeconds(0.6f);
    Click(confirm->GetComponent<PopupBehaviour>(), button);
    EXPECT_EQ(answers, 0) << "not before the popup has closed";
    host_.StepSeconds(0.6f);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(answer, std::string(button) == "Card/Yes");
  }
}

}  // namespace
}  // namespace menu
