// The build type, the SDK's scene switcher, and the splash's hand-over.
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Host/HeadlessHost.h"
#include "VantorSdk/Facade/VantorSdk.h"
#include "Engine/Core/Application.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Text.h"
#include "VantorSdk/Splash/MenuUpdateGameVersion.h"
#include "VantorSdk/Splash/SceneManager.h"
#include "VantorSdk/Splash/SplashScene.h"
#include "VantorSdk/Types/SdkTypes.h"
#include "VantorSdk/Utils/DisplayMetrics.h"
#include "support/TempAssets.h"
#include "support/TempDataFolder.h"

namespace {

using Vantor::BuildType;

TEST(BuildType, FromTheIdentifiersFirstSegment) {
  // The word may sit anywhere in the first segment, so "mypublishx" still counts as publish, while
  // "com.publish.hyper" is casual because its first segment is "com". An identifier that matches
  // neither word, the empty one included, falls back to CASUAL.
  const std::pair<const char*, BuildType> cases[] = {
      {"publishing.studio.game", BuildType::PUBLISH}, {"mypublishx.hyper.game", BuildType::PUBLISH},
      {"hyperfun.game", BuildType::HYPER},            {"com.publish.hyper", BuildType::CASUAL},
      {"com.flipride.game", BuildType::CASUAL},       {"", BuildType::CASUAL},
      {"Publish.game", BuildType::CASUAL},  // case-sensitive
  };
  for (const auto& [identifier, type] : cases) EXPECT_EQ(Vantor::BuildTypeFromIdentifier(identifier), type) << identifier;
}

struct SceneSwitch : ::testing::Test {
  SceneSwitch() {
    Vantor::RegisterSdkTypes();
    // The order here gives the build indices: LoadScene(0) below opens "Splash".
    assets.Write("scenes/build.json", R"(["Splash", "Menu", "Game"])");
    for (const char* scene : {"Splash", "Menu", "Game"})
      assets.Write(std::string("scenes/") + scene + ".scene.json", R"({"objects": []})");
    host = std::make_unique<Engine::HeadlessHost>(Engine::HostOptions{assets.root(), 1, 1.0f / 60.0f});
    host->LoadScene(0);
  }
  ~SceneSwitch() override {
    // The SDK is shut down while the engine still exists; the temporary folders go last, when the
    // members are destroyed.
    Vantor::VantorSdk::Shutdown();
    host.reset();
  }
  // Asks the engine which scene is loaded, so the tests can check it against the names the SDK's
  // switcher keeps for itself.
  std::string Active() const { return Engine::SceneManager::GetActiveScene()->name(); }
  // Gives up after ten frames without failing, so a change that hangs shows in the expectation
  // that follows.
  void Settle() {
    for (int i = 0; i < 10 && Vantor::SceneManager::INSTANCE()->isChangeScene(); ++i) host->Step();
  }

  test::TempDataFolder data;
  test::TempAssets assets;
  std::unique_ptr<Engine::HeadlessHost> host;
};

TEST_F(SceneSwitch, ChangeBackAndReload) {
  auto* scenes = Vantor::SceneManager::INSTANCE();
  scenes->BackScene();  // both names are "Splash" at the start
  EXPECT_TRUE(scenes->isChangeScene());
  Settle();
  EXPECT_FALSE(scenes->isChangeScene());
  EXPECT_EQ(Active(), "Splash");
  EXPECT_EQ(scenes->currentScene(), "Splash");

  scenes->ChangeScene("Menu");
  Settle();
  scenes->ChangeScene("Game");
  Settle();
  EXPECT_EQ(Active(), "Game");
  EXPECT_EQ(scenes->oldScene(), "Menu");
  scenes->BackScene();
  Settle();
  EXPECT_EQ(Active(), "Menu");
  EXPECT_EQ(scenes->oldScene(), "Game");
  EXPECT_EQ(Vantor::SceneManager::INSTANCE(), scenes) << "the switcher survives the loads";

  // The Ref turns false once its object is destroyed. That is how the reload is seen, since the
  // scene name is "Menu" before and after.
  Engine::Ref<Engine::GameObject> marker = Engine::GameObject::Create("Marker");
  scenes->ReloadScene();
  host->Step(3);
  EXPECT_FALSE(marker) << "the scene was loaded again";
  EXPECT_EQ(Active(), "Menu");
  EXPECT_EQ(scenes->currentScene(), "Menu");

  scenes->ChangeScene("Nowhere");  // an unknown name: logged, nothing loads, nothing waits
  EXPECT_FALSE(scenes->isChangeScene());
  // Three more frames would let a load that had been queued by mistake finish and show.
  host->Step(3);
  EXPECT_EQ(Active(), "Menu");
}

TEST_F(SceneSwitch, TheSplashStartsTheSdkAndHandsOverAfterItsWait) {
  auto* splash = Engine::GameObject::Create("Splash")->AddComponent<Vantor::SplashScene>();
  const Engine::Json settings = {{"nextScene", "Menu"}, {"timeLoading", 1.0f}};
  Engine::FieldVisitor fields = Engine::FieldVisitor::Reading(settings);
  // The settings go in before the first frame, so the splash starts with its wait and next scene
  // already set.
  splash->Fields(fields);
  EXPECT_EQ(splash->buildType(), BuildType::CASUAL);
  host->Step();
  EXPECT_TRUE(Vantor::VantorSdk::isInitialized);
  // The first step took 1/60 s, so this reaches about 0.92 s, short of the 1 s wait; the 0.2 s
  // that follows brings it to about 1.12 s.
  host->StepSeconds(0.9f);
  EXPECT_EQ(Active(), "Splash");
  host->StepSeconds(0.2f);
  Settle();
  EXPECT_EQ(Active(), "Menu");
  EXPECT_EQ(Vantor::SceneManager::INSTANCE()->oldScene(), "Splash");
  // Without a window the display is the headless frame at the desktop's usual 96 dpi.
  EXPECT_EQ(Vantor::DisplayMetrics::WidthPixels, Engine::Screen::width());
  EXPECT_EQ(Vantor::DisplayMetrics::DensityDPI, 96);
  EXPECT_FLOAT_EQ(Vantor::DisplayMetrics::Density, 0.6f);
}

TEST_F(SceneSwitch, TheVersionTextShowsTheRunningVersion) {
  Engine::GameObject* label = Engine::GameObject::Create("Version");
  auto* text = label->AddComponent<Engine::UI::Text>();
  // The Text is already on the object at this point. No frame runs before the check, so the label
  // must be filled while this component is being added.
  label->AddComponent<Vantor::MenuUpdateGameVersion>();
  EXPECT_EQ(text->text(), "v" + Engine::Application::version());
}

}  // namespace
