// The scene-change cover: its four states and their timing, dropped second
// requests, reloads and paused games, with its own small scenes, settings
// asset and cover template.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "PFramework/Runtime/SceneTransition/SceneTransition.h"
#include "PFramework/Runtime/SceneTransition/SceneTransitionHelper.h"
#include "PFramework/Runtime/Singletons/FrameworkTypes.h"
#include "support/TempAssets.h"

using namespace PFramework::Runtime;
using State = SceneTransition::State;

namespace {

// Phase lengths in seconds, written into the settings asset by Start. The defaults add up to 0.2 +
// 0.1 + 0.2 = 0.5 s, so a one-second step in a test runs a whole change with room to spare.
struct Durations {
  float fadeIn = 0.2f, load = 0.1f, fadeOut = 0.2f;
};

class SceneTransitionTest : public ::testing::Test {
 protected:
  // Each test calls this itself instead of relying on SetUp, because the durations have to be in
  // the asset before the host loads scene 0.
  void Start(Durations d = {}) {
    RegisterFrameworkTypes();
    assets.Write("scenes/build.json", R"(["Zero", "Menu", "Game"])");
    // Every scene carries the registry that lists PFactory, so the settings can be found whichever
    // scene is loaded. The second object is named after its scene ("InZero", "InMenu", "InGame"),
    // which lets a test look up something belonging to that scene alone.
    for (const char* scene : {"Zero", "Menu", "Game"})
      assets.Write(std::string("scenes/") + scene + ".scene.json",
                   std::string(R"({"objects": [{"name": "Registry", "components": [{"type": "ScriptableObjectManager", "_scriptableObjects": ["PFactory"]}]},
                                                {"name": "In)") + scene + R"("}]})");
    assets.Write("PFactory.asset.json", R"({"type": "PFactory", "_sceneTransitionPrefab": "Cover",
      "_sceneTransitionFadeInDuration": )" + std::to_string(d.fadeIn) + R"(, "_sceneTransitionLoadDuration": )" +
                                            std::to_string(d.load) + R"(, "_sceneTransitionFadeOutDuration": )" +
                                            std::to_string(d.fadeOut) + "}");
    // The clips are 0.5 s and 1.0 s long, deliberately unlike the default 0.2 s phases. The cover
    // is only fully scaled at the end of a phase if the animator is sped up to fit: 0.5 / 0.2 =
    // 2.5 times for the fade-in and 1.0 / 0.2 = 5 times for the fade-out.
    assets.Write("scene_transition_fade_in.anim.json",
                 R"({"length": 0.5, "loop": false, "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 0], [0.5, 1]]}]})");
    assets.Write("scene_transition_fade_out.anim.json",
                 R"({"length": 1.0, "loop": false, "curves": [{"path": "", "property": "localScale.x", "keys": [[0, 1], [1, 0]]}]})");
    assets.Write("CoverAnimator.controller.json", R"({"layers": [{"name": "Base", "states": [
      {"name": "scene_transition_fade_in", "clip": "scene_transition_fade_in"},
      {"name": "scene_transition_fade_out", "clip": "scene_transition_fade_out"}]}]})");
    assets.Write("Cover.template.json",
                 R"({"name": "Cover", "components": [{"type": "SceneTransition"}, {"type": "Animator", "controller": "CoverAnimator"}]})");
    host = std::make_unique<Engine::HeadlessHost>(Engine::HostOptions{assets.root()});
    ASSERT_TRUE(host->LoadScene(0));
  }
  // The time scale is set through a static call, not on the host, so the zero left by the paused
  // test is undone here before another test runs.
  void TearDown() override { Engine::Time::set_timeScale(1.0f); }

  // Steps until `reached` holds, for at most `frames` frames (a stuck
  // transition fails here instead of hanging the suite).
  template <class Predicate>
  bool StepUntil(Predicate reached, int frames = 600) {
    // The predicate is tested before each step, so a condition that already holds costs no frame.
    for (int i = 0; i < frames && !reached(); ++i) host->Step();
    return reached();
  }

  // Build indices follow the order in build.json: Zero is 0, Menu is 1, Game is 2.
  static int ActiveScene() { return Engine::SceneManager::GetActiveScene()->buildIndex(); }
  static bool Shown(SceneTransition* t) { return t->gameObject()->activeSelf(); }

  // Declared before the host so that it is destroyed after it: members go in reverse order, and
  // the host is built on this folder.
  test::TempAssets assets;
  std::unique_ptr<Engine::HeadlessHost> host;
};

TEST_F(SceneTransitionTest, ALoadCoversTheOldSceneLoadsAndUncoversTheNewOne) {
  Start();
  SceneTransitionHelper::Load(1);
  SceneTransition* t = SceneTransitionHelper::Instance();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->CurrentState(), State::FadeIn);
  EXPECT_TRUE(Shown(t));
  // 0.25 s is past the 0.2 s fade-in but short of 0.3 s, where the load time also ends. The state
  // still reads FadeIn during that extra wait.
  host->StepSeconds(0.25f);
  EXPECT_EQ(t->CurrentState(), State::FadeIn);
  EXPECT_EQ(ActiveScene(), 0);  // the old scene stays under the cover until activation
  EXPECT_NEAR(t->transform()->localScale().x, 1.0f, 1e-3f);  // the cover-in clip has filled its phase
  // 0.35 s in total, just past the 0.3 s at which the new scene takes over.
  host->StepSeconds(0.1f);
  EXPECT_EQ(ActiveScene(), 1);
  EXPECT_EQ(t->CurrentState(), State::FadeOut);
  host->StepSeconds(0.1f);
  // The cover-out clip began on the first frame after activation (0.3 s), so at 0.45 s it is three quarters done.
  EXPECT_NEAR(t->transform()->localScale().x, 0.25f, 0.1f);
  // 0.6 s in total, past the 0.5 s end of the whole change.
  host->StepSeconds(0.15f);
  EXPECT_EQ(t->CurrentState(), State::Idle);
  EXPECT_FALSE(Shown(t));
  EXPECT_TRUE(t);  // it persists for the next change
  EXPECT_EQ(t->gameObject()->scene(), Engine::SceneManager::persistentScene());
}

TEST_F(SceneTransitionTest, ASecondLoadDuringATransitionIsDropped) {
  Start();
  SceneTransitionHelper::Load(1);
  SceneTransitionHelper::Load(2);  // same frame
  SceneTransition* t = SceneTransitionHelper::Instance();
  // The states are visited in the order they occur, with one more request made in each. Had any of
  // them been queued or taken, scene 2 would be active after the extra second instead of scene 1.
  for (State during : {State::FadeIn, State::Loading, State::FadeOut}) {
    ASSERT_TRUE(StepUntil([&] { return t->CurrentState() == during; }, 60)) << "never reached " << static_cast<int>(during);
    SceneTransitionHelper::Load(2);
  }
  host->StepSeconds(1.0f);
  EXPECT_EQ(ActiveScene(), 1);
  EXPECT_EQ(t->CurrentState(), State::Idle);
  SceneTransitionHelper::Load(2);  // idle again: taken
  host->StepSeconds(1.0f);
  EXPECT_EQ(ActiveScene(), 2);
}

TEST_F(SceneTransitionTest, ReloadRebuildsTheActiveScene) {
  Start();
  SceneTransitionHelper::Load(2);
  host->StepSeconds(1.0f);
  // The old and new objects share a name and a build index, so only this reference turning false
  // shows that the scene was really rebuilt.
  Engine::Ref<Engine::GameObject> before = Engine::GameObject::Find("InGame");
  ASSERT_TRUE(before);
  SceneTransitionHelper::Reload();
  EXPECT_EQ(SceneTransitionHelper::Instance()->CurrentState(), State::FadeIn);
  host->StepSeconds(1.0f);
  EXPECT_FALSE(before);
  EXPECT_NE(Engine::GameObject::Find("InGame"), nullptr);
  EXPECT_EQ(ActiveScene(), 2);
}

TEST_F(SceneTransitionTest, APausedGameStillChangesScene) {
  Start();
  Engine::Time::set_timeScale(0.0f);
  SceneTransitionHelper::Load(1);
  // With game time frozen, the 0.5 s change can only finish within these 0.7 s if its phases and
  // waits run on unscaled time.
  host->StepSeconds(0.7f);
  EXPECT_EQ(ActiveScene(), 1);
  SceneTransition* t = SceneTransitionHelper::Instance();
  EXPECT_EQ(t->CurrentState(), State::Idle);
  EXPECT_FALSE(Shown(t));
}

TEST_F(SceneTransitionTest, TheSettingsTimeEachPhaseAndItsAnimation) {
  Start({0.5f, 0.3f, 0.25f});
  SceneTransitionHelper::Load(1);
  SceneTransition* t = SceneTransitionHelper::Instance();
  // Speed is clip length divided by phase length, so the 1.0 s clip in a 0.25 s fade-out plays 4
  // times as fast.
  EXPECT_FLOAT_EQ(t->FadeInAnimSpeed(), 0.5f / 0.5f);
  EXPECT_FLOAT_EQ(t->FadeOutAnimSpeed(), 1.0f / 0.25f);
  // The scene changes at 0.5 + 0.3 = 0.8 s; the checks at 0.75 s and 0.85 s stand on either side
  // of it.
  host->StepSeconds(0.75f);
  EXPECT_EQ(ActiveScene(), 0);
  host->StepSeconds(0.1f);
  EXPECT_EQ(ActiveScene(), 1);
  host->StepSeconds(0.15f);  // 1.0 s: 0.2 s into the 0.25 s fade-out
  EXPECT_EQ(t->CurrentState(), State::FadeOut);
  // 1.1 s in total, past the end at 0.5 + 0.3 + 0.25 = 1.05 s.
  host->StepSeconds(0.1f);
  EXPECT_EQ(t->CurrentState(), State::Idle);
}

TEST_F(SceneTransitionTest, TheCoverIsHiddenWhileIdleFromTheStart) {
  Start();
  // Reading the instance is enough to get a cover, with no load requested. It has to be hidden
  // before any frame has run as well as after the first one.
  SceneTransition* t = SceneTransitionHelper::Instance();
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->CurrentState(), State::Idle);
  EXPECT_FALSE(Shown(t));
  host->Step();
  EXPECT_FALSE(Shown(t));
  // Made and started in the same call: its first start must not hide it.
  t->Load(2);
  host->Step();
  EXPECT_TRUE(Shown(t));
}

}  // namespace
