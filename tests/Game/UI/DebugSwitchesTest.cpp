// The testers' debug popup in the shipped menu scene: its switches flip the
// game's flags and show them green or red, the purse and unlock buttons change
// what is saved, the transparent switch hides every marked group (also ones
// made later), and the debug panel asks for ten taps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/SceneManager.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Data/GameFactory.h"
#include "Game/Data/PrefabFactory.h"
#include "Game/Data/SkinFactory.h"
#include "Game/UI/UIButtonDebugPanel.h"
#include "Game/UI/UITransparent.h"
#include "MenuFixture.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"
#include "VantorSdk/RemoteConfig/RemoteConfig.h"

namespace {

using namespace Game;

// Opens the debug popup over the menu and finds its buttons by name, so a renamed button in the
// template fails here.
struct DebugPopup : menu::MenuFixture {
  // The remote config is shared by the process, so the flag is put back to the value a newly made
  // config has.
  ~DebugPopup() override { Vantor::RemoteConfig::CONFIG().adsCheatInter = Vantor::RemoteConfig().adsCheatInter; }
  void Open() {
    LoadMenu();
    ASSERT_NE(PrefabFactory::UIPopupDebug(), nullptr);
    PFramework::Runtime::PopupHelper::Create(*PrefabFactory::UIPopupDebug());
    host_.Step();
  }
  // A button of the popup by its name.
  Engine::GameObject* Button(const std::string& name) const {
    // Looks through every open popup, since the settings popup can be open as well. A null result
    // means that no popup has the button, which the tap test uses to tell that the debug popup is
    // still closed.
    std::vector<PFramework::Runtime::PopupBehaviour*> popups;
    Engine::GameObject::FindObjectsOfType(popups);
    for (auto* popup : popups)
      if (Engine::Transform* t = popup->transform()->Find("Card/Buttons/" + name)) return t->gameObject();
    return nullptr;
  }
  void Click(const std::string& name, int times = 1) {
    Engine::GameObject* go = Button(name);
    ASSERT_NE(go, nullptr) << name;
    // The clicks follow each other without a frame in between. The object is looked up once, so
    // the button must outlive all of them.
    for (int i = 0; i < times; ++i) go->GetComponent<Engine::UI::Button>()->onClick().Invoke();
  }
  // Button() is not checked here, so the name has to belong to an open popup.
  Engine::Color Colour(const std::string& name) const { return Button(name)->GetComponent<Engine::UI::Image>()->color(); }
};

// Exact comparison: a switch is set to the pure colour at full alpha, not to a shade of it.
bool IsGreen(Engine::Color c) { return c.r == 0 && c.g == 1 && c.b == 0 && c.a == 1; }
bool IsRed(Engine::Color c) { return c.r == 1 && c.g == 0 && c.b == 0 && c.a == 1; }

TEST_F(DebugPopup, TheTenthTapOnTheSettingsVersionTextOpensIt) {
  LoadMenu();
  PFramework::Runtime::PopupHelper::Create(*Engine::AssetDatabase::Load<Engine::Template>("UIPopupSettings"));
  host_.Step();
  // Only the settings popup is open at this point, so the first popup found is the right one.
  auto* settings = Engine::GameObject::FindObjectOfType<PFramework::Runtime::PopupBehaviour>();
  Engine::Transform* version = settings->transform()->Find("Card/Version");
  ASSERT_NE(version, nullptr);
  EXPECT_EQ(version->GetComponent<Engine::UI::Text>()->text(), "v" + Engine::Application::version());
  auto tap = [&](int times) {
    for (int i = 0; i < times; ++i) version->GetComponent<Engine::UI::Button>()->onClick().Invoke();
    // One frame after the whole burst, so a popup opened by the last tap is there to be found.
    host_.Step();
  };
  tap(9);
  EXPECT_EQ(Button("Tutorial"), nullptr) << "nine taps open nothing";
  tap(1);
  EXPECT_NE(Button("Tutorial"), nullptr);
}

TEST_F(DebugPopup, EachSwitchFlipsItsFlagAndShowsItGreenWhenOnRedWhenOff) {
  struct Case {
    const char* button;
    std::function<bool()> flag;
  } cases[] = {
      {"CheatInter", [] { return Vantor::RemoteConfig::CONFIG().adsCheatInter; }},
      {"Tutorial", [] { return DataGame::TutorialDone(); }},
      {"UITransparent", [] { return DataGame::UITransparent(); }},
  };
  Open();
  // Works from whatever value a flag starts with. Two clicks bring it back, so each case leaves
  // its flag as it found it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const bool before = c.flag();
    EXPECT_TRUE(before ? IsGreen(Colour(c.button)) : IsRed(Colour(c.button))) << "coloured by the flag when opened";
    Click(c.button);
    EXPECT_EQ(c.flag(), !before);
    EXPECT_TRUE(before ? IsRed(Colour(c.button)) : IsGreen(Colour(c.button)));
    Click(c.button);
    EXPECT_EQ(c.flag(), before);
  }
}

TEST_F(DebugPopup, SwitchingTheTutorialOffMakesTheLoadingScreenStartAGame) {
  // Set to done first, so that the single click is certain to switch it off.
  DataGame::SetTutorialDone(true);
  Open();
  Click("Tutorial");
  ASSERT_FALSE(DataGame::TutorialDone());
  ASSERT_TRUE(host_.LoadScene(GameHelper::kLoadingScene));
  // Time for the loading screen to run its course and change the scene.
  host_.StepSeconds(3.0f);
  EXPECT_EQ(Engine::SceneManager::GetActiveScene()->buildIndex(), GameHelper::kGameScene);
}

TEST_F(DebugPopup, TheTransparentSwitchHidesEveryMarkedGroupIncludingLaterOnes) {
  Open();
  auto marked = [](const char* name) {
    auto* go = Engine::GameObject::Create(name);
    go->AddComponent<UITransparent>();
    return go;
  };
  Engine::GameObject* early = marked("Early");
  ASSERT_NE(early->GetComponent<Engine::UI::CanvasGroup>(), nullptr) << "the group is added when missing";
  EXPECT_EQ(early->GetComponent<Engine::UI::CanvasGroup>()->alpha(), 1.0f);

  Click("UITransparent");
  // Made while the switch is on, so it cannot have heard the change and has to read the flag when
  // it is added. The early group, made before the click, covers the other way: following the
  // change.
  Engine::GameObject* later = marked("Later");
  for (Engine::GameObject* go : {early, later}) EXPECT_EQ(go->GetComponent<Engine::UI::CanvasGroup>()->alpha(), 0.0f) << go->name();

  Click("UITransparent");
  for (Engine::GameObject* go : {early, later}) EXPECT_EQ(go->GetComponent<Engine::UI::CanvasGroup>()->alpha(), 1.0f) << go->name();

  // A destroyed group stops following the flag (no call into a dead object).
  Engine::GameObject::DestroyImmediate(later);
  Click("UITransparent");
  EXPECT_EQ(early->GetComponent<Engine::UI::CanvasGroup>()->alpha(), 0.0f);
}

TEST_F(DebugPopup, ThePurseAndTheUnlockButtonsChangeTheSavedData) {
  Open();
  const int coins = DataGame::ResourceCoin();
  // Two clicks must add 20000 in all, so each is worth 10000.
  Click("AddCoin", 2);
  Click("UnlockAllLevel");
  Click("UnlockAllSkin");
  // Saving has to come before unloading, which drops the data in memory. What is checked
  // afterwards can then only come from the file.
  DataGame::Save();
  DataGame::Unload();  // the next read loads the file, as a new launch would

  EXPECT_EQ(DataGame::ResourceCoin(), coins + 20000);
  const int levels = static_cast<int>(GameFactory::LevelPrefabs().size());
  // With a single level the loop would prove little, as it could be open from the start.
  ASSERT_GT(levels, 1);
  for (int i = 0; i < levels; ++i) EXPECT_TRUE(DataGame::GetLevelData(i, false).IsUnlocked()) << "level " << i;
  for (SkinType type : {SkinType::Premium, SkinType::Coin, SkinType::Rescue}) {
    const auto* skins = SkinFactory::GetSkinConfigs(type);
    ASSERT_NE(skins, nullptr);
    // The ids run over the configured list, so a skin added to the catalogue is covered too.
    for (int id = 0; id < static_cast<int>(skins->size()); ++id)
      EXPECT_TRUE(DataGame::GetSkinData(type, id).IsUnlocked()) << SkinTypeName(type) << " " << id;
  }
}

TEST_F(DebugPopup, NineTapsDoNothingTheTenthShowsThePanelTheEleventhWithoutSettingItUpAgain) {
  Open();
  // The count of shows is static and may already stand above zero, so it is compared with this
  // starting value. The setup count is compared with exactly 1, because it must not grow however
  // often the panel is shown.
  const int shown = UIButtonDebugPanel::ShowCount();
  Click("DebugPanel", 9);
  EXPECT_EQ(UIButtonDebugPanel::ShowCount(), shown);
  Click("DebugPanel");
  EXPECT_EQ(UIButtonDebugPanel::ShowCount(), shown + 1);
  EXPECT_TRUE(UIButtonDebugPanel::Initialized());
  EXPECT_EQ(UIButtonDebugPanel::InitializeCount(), 1);
  // The eleventh tap shows the panel again straight away: once ten are reached, the count does not
  // start over.
  Click("DebugPanel");
  EXPECT_EQ(UIButtonDebugPanel::ShowCount(), shown + 2);
  EXPECT_EQ(UIButtonDebugPanel::InitializeCount(), 1) << "set up once per process";
}

}  // namespace
