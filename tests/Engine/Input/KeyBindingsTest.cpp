// Named bindings: key and button names, remapping kept in the preferences,
// actions read per frame, and the back key.
#include <gtest/gtest.h>

#include <SDL_gamecontroller.h>
#include <SDL_scancode.h>

#include "Engine/Host/HeadlessHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/PreferencesBindingStore.h"
#include "Engine/Platform/DataFolder.h"
#include "Engine/Platform/Preferences.h"
#include "support/TempAssets.h"

namespace {

using namespace Engine;

// Both directions are pinned here: Parse turns a written name into a control or nullopt, and
// NameOf turns the control into one canonical spelling. Parse ignores case, so "space" comes back
// as "Space". The canonical form can differ by more than case: "gamepad dpad right" comes back as
// "Gamepad Dpright".
TEST(KeyNames, ParseScancodeAndGamepadNames) {
  struct Case {
    const char* name;
    std::optional<InputControl> control;
    // Compared only when the name parses, so the rejected rows leave it empty.
    const char* canonical;
  } cases[] = {
      {"Right", InputControl{InputControl::Kind::Key, SDL_SCANCODE_RIGHT}, "Right"},
      {"space", InputControl{InputControl::Kind::Key, SDL_SCANCODE_SPACE}, "Space"},
      {"D", InputControl{InputControl::Kind::Key, SDL_SCANCODE_D}, "D"},
      {"Escape", InputControl{InputControl::Kind::Key, SDL_SCANCODE_ESCAPE}, "Escape"},
      {"Gamepad A", InputControl{InputControl::Kind::GamepadButton, SDL_CONTROLLER_BUTTON_A}, "Gamepad A"},
      {"gamepad dpad right", InputControl{InputControl::Kind::GamepadButton, SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
       "Gamepad Dpright"},
      {"Gamepad Start", InputControl{InputControl::Kind::GamepadButton, SDL_CONTROLLER_BUTTON_START}, "Gamepad Start"},
      {"NoSuchKey", std::nullopt, ""},
      {"Gamepad Trumpet", std::nullopt, ""},
      {"", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    auto parsed = KeyBindings::Parse(c.name);
    EXPECT_EQ(parsed, c.control) << c.name;
    if (parsed) {
      EXPECT_EQ(KeyBindings::NameOf(*parsed), c.canonical);
      // The canonical spelling need not be the one that was typed, so it has to parse in its own
      // right: "Gamepad Dpright" must lead to the same button as "gamepad dpad right".
      EXPECT_EQ(KeyBindings::Parse(KeyBindings::NameOf(*parsed)), parsed) << "the written name reads back";
    }
  }
}

// Gives each test its own data folder, so bindings written by one test cannot be read by the next.
// The preferences and the data folder are process-wide, which is why both are put back at the end.
struct StoredBindings : ::testing::Test {
  test::TempAssets folder;
  PreferencesBindingStore store;
  void SetUp() override {
    // Closed before the path changes, so the next use of the preferences opens them in the
    // temporary folder instead of going on with ones opened earlier.
    Preferences::Close();
    DataFolder::SetPath(folder.root() / "data");
  }
  void TearDown() override {
    // TearDown runs before the fixture's members are destroyed, so the preferences are closed
    // while their folder still exists.
    Preferences::Close();
    DataFolder::SetPath({});
  }
};

TEST_F(StoredBindings, RemappingSurvivesARestartAndBadNamesChangeNothing) {
  {
    // The inner scope ends this object before the simulated restart, so the second one can learn
    // the remapping only from the store.
    KeyBindings b;
    b.SetStore(&store);
    b.Define("Throttle", {"Right", "D"});
    EXPECT_EQ(b.Names("Throttle"), (std::vector<std::string>{"Right", "D"}));
    // Rebinding is all or nothing: "Up" is a good name, but "Wiggle" is not, so the call returns
    // false and neither is taken.
    EXPECT_FALSE(b.Rebind("Throttle", {"Up", "Wiggle"}));
    EXPECT_EQ(b.Names("Throttle"), (std::vector<std::string>{"Right", "D"}));
    // Three names become two: the second "Up" is dropped, "gamepad a" is kept as "Gamepad A", and
    // the order of first appearance stays.
    EXPECT_TRUE(b.Rebind("Throttle", {"Up", "gamepad a", "Up"}));  // duplicates collapse
  }
  Preferences::Close();  // as after a restart
  KeyBindings again;
  again.SetStore(&store);
  // The defaults are passed again as on any start, but the stored choice wins over them.
  again.Define("Throttle", {"Right", "D"});
  EXPECT_EQ(again.Names("Throttle"), (std::vector<std::string>{"Up", "Gamepad A"}));
  EXPECT_EQ(again.ActionsOf(*KeyBindings::Parse("Up")), std::vector<std::string>{"Throttle"});
  // Goes back to the defaults given to Define, not to an earlier binding.
  again.Reset("Throttle");
  EXPECT_EQ(again.Names("Throttle"), (std::vector<std::string>{"Right", "D"}));
}

TEST_F(StoredBindings, DamagedStoredValueFallsBackToDefaults) {
  // Written before Define, which is when the value is read. "Left" would be valid alone, but the
  // empty entry and the unknown "Banana" spoil the whole value. Since "Left" is also a default, it
  // is the "A" in the result that shows the defaults were used and not the readable part of the
  // list.
  Preferences::SetString(PreferencesBindingStore::KeyOf("Brake"), "Left,,Banana");
  KeyBindings b;
  b.SetStore(&store);
  b.Define("Brake", {"Left", "A"});
  EXPECT_EQ(b.Names("Brake"), (std::vector<std::string>{"Left", "A"}));
}

// The player's rebinding: a key replaces the action's keys (its buttons stay),
// moves away from whichever action held it, and all of it reads back after a
// restart; a reset brings every action's defaults back.
TEST_F(StoredBindings, AssignMovesTheKeyFromItsOldActionAndEverythingSurvivesARestart) {
  // Shared by all three objects below so that they have the same defaults. The key "A" and the
  // button "Gamepad A" are different controls held by different actions, and the assignments below
  // move each of them once.
  auto define = [](KeyBindings& b) {
    b.Define("Throttle", {"Right", "D", "Gamepad A"});
    b.Define("Brake", {"Left", "A", "Gamepad X"});
    b.Define("Pause", {"P"});
  };
  {
    KeyBindings b;
    b.SetStore(&store);
    define(b);
    // Assign returns the actions that lost the control. Key A takes the place of Right and D in
    // Throttle and leaves Brake, which keeps Left and Gamepad X.
    EXPECT_EQ(b.Assign("Throttle", *KeyBindings::Parse("A")), std::vector<std::string>{"Brake"});
    EXPECT_EQ(b.Names("Throttle"), (std::vector<std::string>{"A", "Gamepad A"})) << "keys replaced, button kept";
    EXPECT_EQ(b.Names("Brake"), (std::vector<std::string>{"Left", "Gamepad X"}));
    // The same rule for buttons: Gamepad A replaces Gamepad X in Brake and leaves Throttle, which
    // is then down to the key A.
    EXPECT_EQ(b.Assign("Brake", *KeyBindings::Parse("Gamepad A")), std::vector<std::string>{"Throttle"});
    EXPECT_EQ(b.Names("Brake"), (std::vector<std::string>{"Left", "Gamepad A"})) << "buttons replaced, key kept";
    EXPECT_EQ(b.Names("Throttle"), std::vector<std::string>{"A"});
    EXPECT_TRUE(b.Assign("Pause", *KeyBindings::Parse("P")).empty()) << "its own key moves from nowhere";
    EXPECT_EQ(b.Names("Pause"), std::vector<std::string>{"P"});
  }
  Preferences::Close();  // as after a restart
  KeyBindings again;
  again.SetStore(&store);
  define(again);
  EXPECT_EQ(again.Names("Throttle"), std::vector<std::string>{"A"});
  EXPECT_EQ(again.Names("Brake"), (std::vector<std::string>{"Left", "Gamepad A"}));
  again.ResetAll();
  EXPECT_EQ(again.Names("Throttle"), (std::vector<std::string>{"Right", "D", "Gamepad A"}));
  EXPECT_EQ(again.Names("Brake"), (std::vector<std::string>{"Left", "A", "Gamepad X"}));
  // Closing again makes the next object read what the reset wrote, so a reset that only changed
  // the object in memory would fail here.
  Preferences::Close();
  KeyBindings afterReset;
  afterReset.SetStore(&store);
  define(afterReset);
  EXPECT_EQ(afterReset.Names("Brake"), (std::vector<std::string>{"Left", "A", "Gamepad X"})) << "the reset is stored";
}

// The game defines its built-in actions before it opens the player's store:
// plugging the store in reads their stored choices.
TEST_F(StoredBindings, ActionsDefinedBeforeTheStoreReadItWhenItArrives) {
  Preferences::SetString(PreferencesBindingStore::KeyOf("Back"), "Backspace");
  KeyBindings b;
  b.Define("Back", {"Escape"});
  // Without a store an action simply has its defaults.
  EXPECT_EQ(b.Names("Back"), std::vector<std::string>{"Escape"});
  // SetStore goes back over actions that are already defined, so Define and SetStore may come in
  // either order.
  b.SetStore(&store);
  EXPECT_EQ(b.Names("Back"), std::vector<std::string>{"Backspace"});
}

// Display names are for showing to the player and are separate from the canonical names that are
// stored: the button written "Gamepad LeftShoulder" is shown as "Pad LB".
TEST(KeyNames, DisplayNamesReadAsWords) {
  struct Case {
    const char* name;
    const char* shown;
  } cases[] = {{"Right", "Right"}, {"Left Shift", "Left Shift"}, {"AC Back", "Browser Back"},
               {"Gamepad A", "Pad A"}, {"Gamepad LeftShoulder", "Pad LB"}, {"Gamepad DPad Up", "Pad D-pad Up"},
               {"Gamepad Start", "Pad Start"}};
  // The parse result is dereferenced unchecked, so each name added to the table must be one that
  // Parse accepts.
  for (const Case& c : cases) EXPECT_EQ(KeyBindings::DisplayName(*KeyBindings::Parse(c.name)), c.shown) << c.name;
}

// Injected input waits in a queue until the host's next Step, so these tests inject first, step,
// and then read the state of that frame.
struct FrameInput : ::testing::Test {
  std::unique_ptr<HeadlessHost> host = std::make_unique<HeadlessHost>();
};

TEST_F(FrameInput, ActionsSeeDownOnceHeldWhileDownAndUpOnce) {
  Input::bindings().Define("Throttle", {"Right", "Gamepad DPad Right"});
  ASSERT_TRUE(Input::InjectKeyByName("Right", true));
  EXPECT_FALSE(Input::GetAction("Throttle"));  // queued until the next frame starts
  host->Step();
  EXPECT_TRUE(Input::GetActionDown("Throttle"));
  EXPECT_TRUE(Input::GetAction("Throttle"));
  // Nothing was injected since the last step: the press edge is gone, while the hold lasts until a
  // release comes in.
  host->Step();
  EXPECT_FALSE(Input::GetActionDown("Throttle"));
  EXPECT_TRUE(Input::GetAction("Throttle"));
  Input::InjectGamepadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);  // a second control, already held
  // The key goes up in the same frame as the pad button goes down. The action is still held
  // through the button, yet it also reports the key's release, so GetActionUp does not mean that
  // the action has ended.
  Input::InjectKey(SDL_SCANCODE_RIGHT, false);
  host->Step();
  EXPECT_TRUE(Input::GetAction("Throttle"));
  EXPECT_TRUE(Input::GetActionUp("Throttle"));  // the key's release is still seen
  EXPECT_FALSE(Input::InjectKeyByName("Nope", true));

  // A press and release within one frame is still a press.
  Input::InjectKey(SDL_SCANCODE_SPACE, true);
  // Both edges are kept although the key ends the frame up, so a quick tap shorter than a frame is
  // not lost.
  Input::InjectKey(SDL_SCANCODE_SPACE, false);
  host->Step();
  EXPECT_TRUE(Input::GetKeyDown(SDL_SCANCODE_SPACE));
  EXPECT_TRUE(Input::GetKeyUp(SDL_SCANCODE_SPACE));
  EXPECT_FALSE(Input::GetKey(SDL_SCANCODE_SPACE));
}

TEST_F(FrameInput, EscapeAndTheGamepadBackAreTheBackKey) {
  int heard = 0;
  // Kept in a variable because the same listener is handed to Remove at the end. It refers to the
  // local counter, so it must not stay registered after the test.
  Event<>::Listener listener = [&] { ++heard; };
  Input::onBack.Add(listener);
  Input::InjectKey(SDL_SCANCODE_ESCAPE, true);
  host->Step();
  EXPECT_TRUE(Input::backPressed());
  host->Step();  // held, not pressed again
  EXPECT_FALSE(Input::backPressed());
  Input::InjectKey(SDL_SCANCODE_ESCAPE, false);
  Input::InjectGamepadButton(SDL_CONTROLLER_BUTTON_B, true);
  host->Step();
  EXPECT_TRUE(Input::backPressed());
  // One for Escape and one for the pad's B button; the frame in which Escape was merely held added
  // nothing.
  EXPECT_EQ(heard, 2);
  Input::onBack.Remove(listener);
}

// While something holds the back key it is that owner's alone; the first
// key down of a frame is what a rebinding hears.
TEST_F(FrameInput, ACapturedBackKeyIsTheOwnersAloneUntilReleased) {
  int heard = 0;
  Event<>::Listener listener = [&] { ++heard; };
  Input::onBack.Add(listener);
  int owner = 0;
  // The owner is known by its address alone, and ReleaseBack is given the same pointer.
  Input::CaptureBack(&owner);
  Input::InjectKey(SDL_SCANCODE_ESCAPE, true);
  host->Step();
  EXPECT_FALSE(Input::backPressed());
  EXPECT_TRUE(Input::GetActionDown("Back")) << "the owner still sees it";
  EXPECT_EQ(Input::firstControlDown(), (InputControl{InputControl::Kind::Key, SDL_SCANCODE_ESCAPE}));
  Input::ReleaseBack(&owner);
  EXPECT_FALSE(Input::backPressed()) << "released late in the frame: the press stays the owner's";
  Input::InjectKey(SDL_SCANCODE_ESCAPE, false);
  host->Step();
  // Q is queued ahead of Escape, so firstControlDown gives Q, while Escape, no longer captured,
  // counts as a back press in the same frame.
  Input::InjectKey(SDL_SCANCODE_Q, true);
  Input::InjectKey(SDL_SCANCODE_ESCAPE, true);
  host->Step();
  EXPECT_TRUE(Input::backPressed());
  // Only the second Escape press reached the listener; the captured one did not, even after the
  // release.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(Input::firstControlDown(), (InputControl{InputControl::Kind::Key, SDL_SCANCODE_Q}));
  host->Step();
  // Q and Escape are still held here, but only fresh presses count.
  EXPECT_EQ(Input::firstControlDown(), std::nullopt);
  Input::onBack.Remove(listener);
}

}  // namespace
