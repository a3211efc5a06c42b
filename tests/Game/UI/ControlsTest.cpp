// The controls popup in the real menu scene: rebinding by pressing a key,
// the key moving from the action that held it, Escape (or a pad's Back)
// keeping the old keys, the reset, the choices read back after a restart, and
// the ride reading the new key at once.
#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include <functional>

#include "Engine/Input/Input.h"
#include "Engine/Input/PreferencesBindingStore.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Game/Toast/UINotificationText.h"
#include "Game/UI/UIKeyBindings.h"
#include "MenuFixture.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"
#include "support/TempDataFolder.h"

namespace menu {
namespace {

using Engine::Input;
using Names = std::vector<std::string>;
using PFramework::Runtime::PopupBehaviour;

// Runs the popup against a real preferences store in a temporary folder. The store is declared
// after the folder and is therefore destroyed before it.
struct ControlsPopup : MenuFixture {
  test::TempDataFolder data;
  Engine::PreferencesBindingStore store;

  void SetUp() override {
    // The bindings are shared by the whole process. The store is attached before the menu loads,
    // so the popup shows what this store holds.
    Input::bindings().SetStore(&store);
    LoadMenu();
    OpenPopup();
  }
  // Also called in mid-test once a popup has closed: popup and keys then point to the new one. The
  // 0.6 seconds let it finish opening.
  void OpenPopup() {
    popup = PFramework::Runtime::PopupHelper::Create(*Engine::AssetDatabase::Load<Engine::Template>("UIPopupKeyBindings"));
    host_.StepSeconds(0.6f);
    keys = popup->GetComponent<Game::UIKeyBindings>();
    ASSERT_NE(keys, nullptr);
  }
  void TearDown() override {
    // Reset first, while the store is still attached, then detach it: the store is a member of
    // this fixture, and the shared bindings must not keep a pointer to it.
    Input::bindings().ResetAll();
    Input::bindings().SetStore(nullptr);
  }

  // A click on the action's row, then a key press and release on the frames after.
  void Rebind(const std::string& action, int scancode) {
    keys->RowFor(action)->Button()->onClick().Invoke();
    // The frame between click and key matters, because a key that goes down in the frame listening
    // starts is not taken as the answer.
    host_.Step();
    Press(scancode);
  }
  // Press and release each get their own frame, so both changes are seen.
  void Press(int scancode) {
    Input::InjectKey(scancode, true);
    host_.Step();
    Input::InjectKey(scancode, false);
    host_.Step();
  }
  Names Caps(const std::string& action) { return keys->RowFor(action)->CapNames(); }

  PopupBehaviour* popup = nullptr;
  Game::UIKeyBindings* keys = nullptr;
};

TEST_F(ControlsPopup, EveryActionShowsItsKeysByName) {
  EXPECT_EQ(Caps("Throttle"), (Names{"Right", "D", "Pad A", "Pad D-pad Right"}));
  EXPECT_EQ(Caps("LeanLeft"), (Names{"Up", "W", "Pad LB", "Pad D-pad Up"}));
  EXPECT_EQ(Caps("Back"), (Names{"Escape", "Browser Back", "Pad B", "Pad Back"}));
  EXPECT_EQ(Caps("Pause"), (Names{"P", "Pad Start"}));
}

// The Back row's four long names are wider than the room for caps: they shrink to fit instead of spilling out.
TEST_F(ControlsPopup, EveryRowsCapsStayInsideTheRow) {
  // Corners are read without stepping a frame, so the layout has to be brought up to date first.
  Engine::UI::Canvas::LayoutAll();
  for (const char* action : {"Throttle", "Brake", "LeanLeft", "LeanRight", "Back", "Pause"}) {
    SCOPED_TRACE(action);
    Game::UIKeyBindingRow* row = keys->RowFor(action);
    Engine::Vector3 rowCorners[4];
    row->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(rowCorners);
    Engine::Transform* caps = row->Keys()->transform();
    ASSERT_GT(caps->childCount(), 0);
    Engine::Vector3 last[4];
    // Only the last cap is measured, which relies on the caps running from left to right: if its
    // right edge fits, the earlier ones do too.
    caps->GetChild(caps->childCount() - 1)->gameObject()->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(last);
    EXPECT_LE(last[2].x, rowCorners[2].x);
  }
}

TEST_F(ControlsPopup, APressedKeyMovesFromTheActionThatHeldItAndTheRideUsesItAtOnce) {
  // D starts out as Throttle's second key, so binding it to Brake must also take it away there.
  Rebind("Brake", SDL_SCANCODE_D);
  EXPECT_EQ(keys->Listening(), nullptr);
  EXPECT_EQ(Caps("Brake"), (Names{"D", "Pad X", "Pad D-pad Left"})) << "the key replaces the keys; buttons stay";
  EXPECT_EQ(Caps("Throttle"), (Names{"Right", "Pad A", "Pad D-pad Right"}));
  auto* toast = Find<Game::UINotificationText>();
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->text(), "D moved from Throttle to Brake");

  // Holds the key for a frame and asks the input layer itself, not the popup's labels.
  Input::InjectKey(SDL_SCANCODE_D, true);
  host_.Step();
  EXPECT_TRUE(Input::GetAction("Brake"));
  EXPECT_FALSE(Input::GetAction("Throttle"));
  Input::InjectKey(SDL_SCANCODE_D, false);
  host_.Step();

  // As after a restart: the store is read again.
  Engine::Preferences::Close();
  // Attaching the store again reloads the bindings. These names are the stored form, "Gamepad X"
  // where the cap reads "Pad X".
  Input::bindings().SetStore(&store);
  EXPECT_EQ(Input::bindings().Names("Brake"), (Names{"D", "Gamepad X", "Gamepad Dpleft"}));
  EXPECT_EQ(Input::bindings().Names("Throttle"), (Names{"Right", "Gamepad A", "Gamepad Dpright"}));
}

TEST_F(ControlsPopup, EscapeOrAPadsBackKeepsTheOldKeysAndTheBackKeyThenClosesThePopup) {
  // Puts a key and a pad button behind one function, so both go through the same steps.
  struct Cancel {
    const char* name;
    std::function<void(bool)> hold;
  };
  const Cancel cancels[] = {
      {"Escape", [](bool down) { Input::InjectKey(SDL_SCANCODE_ESCAPE, down); }},
      {"Pad Back", [](bool down) { Input::InjectGamepadButton(SDL_CONTROLLER_BUTTON_BACK, down); }},
  };
  for (const Cancel& cancel : cancels) {
    SCOPED_TRACE(cancel.name);
    // The first round ends with the popup closed, so the second needs a new one.
    if (PopupBehaviour::PopupCount() == 0) OpenPopup();
    auto press = [&] {
      cancel.hold(true);
      host_.Step();
      cancel.hold(false);
      host_.Step();
    };
    keys->RowFor("Throttle")->Button()->onClick().Invoke();
    host_.Step();
    EXPECT_TRUE(keys->RowFor("Throttle")->IsListening());
    // The same button is pressed twice: the first press only ends listening, the second reaches
    // the popup and closes it.
    press();
    EXPECT_EQ(keys->Listening(), nullptr);
    EXPECT_EQ(Caps("Throttle"), (Names{"Right", "D", "Pad A", "Pad D-pad Right"}));
    EXPECT_EQ(PopupBehaviour::PopupCount(), 1) << "the press that stopped listening closed nothing";
    press();
    host_.StepSeconds(0.6f);
    EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
  }
}

TEST_F(ControlsPopup, TheKeyThatClickedTheRowIsNotTakenAsTheAnswer) {
  Input::InjectKey(SDL_SCANCODE_RETURN, true);
  host_.Step();
  // Listen is called directly while Return is still held, which is the state a keyboard click
  // leaves behind. The next frame must not bind Return.
  keys->Listen(keys->RowFor("Pause"));  // in the frame the key went down, as a keyboard press does
  host_.Step();
  EXPECT_TRUE(keys->RowFor("Pause")->IsListening());
  // No step of its own: the release is handled in the first frame of the Press that follows.
  Input::InjectKey(SDL_SCANCODE_RETURN, false);
  Press(SDL_SCANCODE_F1);
  EXPECT_EQ(Caps("Pause"), (Names{"F1", "Pad Start"}));
}

TEST_F(ControlsPopup, ResetBringsEveryDefaultBackAndStoresIt) {
  // S belongs to LeanRight by default, so this changes two actions, and the reset has to restore
  // both.
  Rebind("LeanLeft", SDL_SCANCODE_S);
  Rebind("Back", SDL_SCANCODE_BACKSPACE);
  ASSERT_EQ(Caps("LeanRight"), (Names{"Down", "Pad RB", "Pad D-pad Down"}));
  popup->transform()->Find("Card/Reset")->gameObject()->GetComponent<Engine::UI::Button>()->onClick().Invoke();
  host_.Step();
  EXPECT_EQ(Caps("LeanLeft"), (Names{"Up", "W", "Pad LB", "Pad D-pad Up"}));
  EXPECT_EQ(Caps("LeanRight"), (Names{"Down", "S", "Pad RB", "Pad D-pad Down"}));
  EXPECT_EQ(Caps("Back"), (Names{"Escape", "Browser Back", "Pad B", "Pad Back"}));
  // Closing the preferences and attaching the store again shows that the reset was saved, not just
  // displayed.
  Engine::Preferences::Close();
  Input::bindings().SetStore(&store);
  EXPECT_EQ(Input::bindings().Names("Back"), (Names{"Escape", "AC Back", "Gamepad B", "Gamepad Back"}));
}

}  // namespace
}  // namespace menu
