// Clocks, scene loading through the activation gate, and persistence across loads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "support/TempAssets.h"

namespace {

using Engine::GameObject;
using Engine::SceneManager;
using Engine::Time;

// Drives the player loop with chosen frame lengths and checks clocks, fixed steps, delayed
// destruction and hook order, then does the same for seeded random numbers and scene loads.
// Stepper counts the fixed steps its object receives, which the clock tests compare with the game
// time that passed. Clocks and time scale are shared by the whole program, so those tests reset
// the clocks first and put the scale back to 1. The scene tests write small scene files, start a
// headless host on them and step it until a load finishes, waits or fails.
class Stepper : public Engine::Behaviour {
 public:
  void FixedUpdate() override { ++fixedSteps; }
  int fixedSteps = 0;
};

struct TwoScenes : ::testing::Test {
  test::TempAssets assets;
  // Declared after assets, so it is destroyed first and never outlives the files it was opened on.
  std::unique_ptr<Engine::HeadlessHost> host;
  void SetUp() override {
    // The order in this list gives the build indexes used below: First is 0, Second is 1.
    assets.Write("scenes/build.json", R"(["First", "Second"])");
    assets.Write("scenes/First.scene.json", R"({"objects": [{"name": "InFirst"}]})");
    assets.Write("scenes/Second.scene.json", R"({"objects": [{"name": "InSecond"}, {"name": "AlsoSecond"}]})");
    host = std::make_unique<Engine::HeadlessHost>(Engine::HostOptions{assets.root()});
  }
};

TEST(Time, ScaleZeroStopsGameTimeAndPhysicsButNotUnscaledTime) {
  Engine::PlayerLoop::ResetClocks();
  auto* stepper = GameObject::Create("s")->AddComponent<Stepper>();
  for (int i = 0; i < 60; ++i) Engine::PlayerLoop::Frame(1.0f / 60.0f);
  EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
  // 60 frames of 1/60 s make one second, which holds 50 fixed steps of 0.02 s.
  EXPECT_EQ(stepper->fixedSteps, 50);
  Time::set_timeScale(0.0f);
  for (int i = 0; i < 60; ++i) Engine::PlayerLoop::Frame(1.0f / 60.0f);
  EXPECT_NEAR(Time::time(), 1.0f, 1e-4f);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  // The second batch of 60 frames counts here only: unscaled time reaches 2 s while game time
  // stays at 1 s.
  EXPECT_NEAR(Time::unscaledTime(), 2.0f, 1e-4f);
  EXPECT_EQ(stepper->fixedSteps, 50);
  // The scale is global and would otherwise stay at zero for the tests that follow.
  Time::set_timeScale(1.0f);
  SceneManager::UnloadAll();
}

TEST(Time, FixedStepsFollowGameTimeWhateverTheFrameRate) {
  struct Case {
    float frameDelta;
    int frames;
  };
  // Each case covers two seconds, such as 288 frames of 1/144 s, and so must give 100 steps of
  // 0.02 s. The last case has exactly one step per frame.
  for (Case c : {Case{1.0f / 60.0f, 120}, Case{1.0f / 30.0f, 60}, Case{1.0f / 144.0f, 288}, Case{0.02f, 100}}) {
    // Without this, time left over from the previous case could shift the step count.
    Engine::PlayerLoop::ResetClocks();
    auto* stepper = GameObject::Create("s")->AddComponent<Stepper>();
    for (int i = 0; i < c.frames; ++i) Engine::PlayerLoop::Frame(c.frameDelta);
    EXPECT_EQ(stepper->fixedSteps, 100) << "frame delta " << c.frameDelta;
    SceneManager::UnloadAll();
  }
}

TEST(Time, AWeekIntoASessionTheClocksStillMeasureEveryFrame) {
  // A float clock stops advancing by 1/60 s once it passes about six days.
  Engine::PlayerLoop::ResetClocks();
  // 1000 frames of 1/3 s at this scale give about 666,667 s of game time, or 7.7 days. Floats of
  // that size lie 0.0625 s apart, so adding 1/60 s would change nothing.
  Time::set_timeScale(2000.0f);
  for (int i = 0; i < 1000; ++i) Engine::PlayerLoop::Frame(1.0f / 3.0f);
  Time::set_timeScale(1.0f);
  for (int i = 0; i < 100; ++i) Engine::PlayerLoop::Frame(1.0f / 60.0f);  // drain the capped step backlog
  // Stops the test if the clock did not get far enough for the checks below to mean anything.
  ASSERT_GT(Time::timeAsDouble(), 7 * 86400.0);

  // Created after the backlog is drained, so it counts only the steps of the 60 frames measured
  // below.
  auto* stepper = GameObject::Create("s")->AddComponent<Stepper>();
  GameObject* doomed = GameObject::Create("doomed");
  Engine::Object::Destroy(doomed, 0.5f);
  // Keeps the id because the pointer dangles once the object is destroyed; Resolve then gives
  // null.
  const auto doomedRef = doomed->id();
  const double gameStart = Time::timeAsDouble(), unscaledStart = Time::unscaledTimeAsDouble();
  int destroyedAt = -1;
  for (int i = 1; i <= 60; ++i) {
    Engine::PlayerLoop::Frame(1.0f / 60.0f);
    // Records only the first frame at which the object is gone. Half a second at 1/60 s per frame
    // is frame 30.
    if (destroyedAt < 0 && !Engine::Object::Resolve(doomedRef)) destroyedAt = i;
  }
  EXPECT_NEAR(Time::timeAsDouble() - gameStart, 1.0, 1e-4);
  EXPECT_NEAR(Time::unscaledTimeAsDouble() - unscaledStart, 1.0, 1e-4);
  // One step either way is allowed, since the measured second may begin partway between two steps.
  EXPECT_NEAR(stepper->fixedSteps, 50, 1);
  EXPECT_NEAR(destroyedAt, 30, 1) << "a delayed destroy is due half a second later";
  SceneManager::UnloadAll();
}

TEST(Time, AHookAddedWhileItsPhaseRunsCountsFromTheNextRunAndNoOtherRunsTwice) {
  using Engine::LoopPhase;
  using Engine::PlayerLoop;
  std::vector<std::string> calls;
  bool changed = false;
  // Hooks are kept in named variables so that the same one can be passed to AddHook and later to
  // RemoveHook.
  PlayerLoop::Hook early = [&] { calls.push_back("early"); };
  PlayerLoop::Hook late = [&] { calls.push_back("late"); };
  // Like the first tween of a run, made inside a physics step: it adds an
  // earlier hook to the very phase that is running.
  PlayerLoop::Hook changer = [&] {
    calls.push_back("changer");
    // The list is changed once only; otherwise each further step would add "early" again.
    if (changed) return;
    changed = true;
    PlayerLoop::AddHook(LoopPhase::FixedStep, -1000, early);
    PlayerLoop::RemoveHook(LoopPhase::FixedStep, late);
  };
  PlayerLoop::ResetClocks();
  // Lower numbers run first: changer at 5000 removes late at 5001 before its turn, and early at
  // -1000 lands ahead of the hook now running.
  PlayerLoop::AddHook(LoopPhase::FixedStep, 5000, changer);
  PlayerLoop::AddHook(LoopPhase::FixedStep, 5001, late);
  // A frame of 0.02 s runs exactly one fixed step.
  PlayerLoop::Frame(0.02f);
  // The removed hook is not called once removed; the added one waits for the next step.
  EXPECT_EQ(calls, (std::vector<std::string>{"changer"})) << "the step that changed the list";
  calls.clear();
  PlayerLoop::Frame(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"early", "changer"}));
  // The hooks refer to locals of this test, so they must be off the list before it returns. The
  // late hook was already removed by changer.
  PlayerLoop::RemoveHook(LoopPhase::FixedStep, changer);
  PlayerLoop::RemoveHook(LoopPhase::FixedStep, early);
  SceneManager::UnloadAll();
}

TEST(RandomSource, SameSeedSameSequenceAndRangesHold) {
  Engine::Random::InitState(42);
  std::vector<float> first;
  for (int i = 0; i < 100; ++i) first.push_back(Engine::Random::Range(-2.0f, 3.0f));
  Engine::Random::InitState(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Engine::Random::Range(-2.0f, 3.0f), first[i]);
  for (int i = 0; i < 1000; ++i) {
    // The upper bound is left out for integers, so this gives 3 to 6.
    int v = Engine::Random::Range(3, 7);
    EXPECT_GE(v, 3);
    EXPECT_LT(v, 7);
    EXPECT_LE(Engine::Random::insideUnitCircle().sqrMagnitude(), 1.0f);
  }
  // An empty range gives back its lower bound.
  EXPECT_EQ(Engine::Random::Range(5, 5), 5);
}

TEST_F(TwoScenes, LoadWaitsAtTheActivationGateUntilReleased) {
  ASSERT_TRUE(host->LoadScene(0));
  auto op = SceneManager::LoadSceneAsync(1);
  // Set before the first Step, so the load cannot activate early; it then holds at 0.9 however
  // many steps follow.
  op->allowSceneActivation = false;
  host->Step(10);
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_FALSE(op->isDone());
  EXPECT_NE(host->Find("InFirst"), nullptr) << "the old scene stays until activation";
  std::vector<std::pair<int, int>> changes;
  Engine::Event<const Engine::SceneInfo&, const Engine::SceneInfo&>::Listener listener(
      [&](const Engine::SceneInfo& a, const Engine::SceneInfo& b) { changes.emplace_back(a.buildIndex, b.buildIndex); });
  // Added after First was loaded, so the list holds just the change from index 0 to index 1.
  SceneManager::activeSceneChanged().Add(listener);
  op->allowSceneActivation = true;
  host->Step();
  // The listener writes to a local vector, so it must not stay registered after the test.
  SceneManager::activeSceneChanged().Remove(listener);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(host->Find("InFirst"), nullptr);
  EXPECT_NE(host->Find("AlsoSecond"), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Second");
  EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 1}}));
}

TEST_F(TwoScenes, PersistentObjectsSurviveLoadsAndOthersDoNot) {
  ASSERT_TRUE(host->LoadScene(0));
  auto* kept = GameObject::Create("Kept");
  GameObject::Create("Child", kept->transform());
  auto* dropped = GameObject::Create("Dropped");
  // Only the parent is marked; its child must survive along with it.
  SceneManager::DontDestroyOnLoad(kept);
  // Handles rather than raw pointers, because the dropped object is gone by the time it is
  // checked.
  Engine::Ref<GameObject> keptRef = kept, droppedRef = dropped;
  ASSERT_TRUE(host->LoadScene(1));
  // A second load shows that persistence lasts beyond one scene change. Reloading First does not
  // bring "Dropped" back, as it was made in code and is not in the scene file.
  ASSERT_TRUE(host->LoadScene(0));
  EXPECT_TRUE(keptRef);
  EXPECT_TRUE(keptRef->activeInHierarchy());
  EXPECT_NE(host->Find("Child"), nullptr);
  EXPECT_FALSE(droppedRef);
}

TEST_F(TwoScenes, ABrokenSceneFailsClearlyAndKeepsTheCurrentOne) {
  ASSERT_TRUE(host->LoadScene(0));
  assets.Write("scenes/Second.scene.json", R"({"objects": [{"name": "X", "components": [{"type": "Nope"}]}]})");
  // Reopening the database lets the load see the rewritten scene file.
  Engine::AssetDatabase::Clear();
  Engine::AssetDatabase::Open(assets.root());
  auto op = SceneManager::LoadSceneAsync(1);
  host->Step(3);
  // A failed load counts as done too, so code waiting on isDone() must also look at failed().
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  EXPECT_NE(op->error().find("unknown component type 'Nope'"), std::string::npos) << op->error();
  EXPECT_NE(host->Find("InFirst"), nullptr);
}

TEST_F(TwoScenes, AnIndexOutsideTheBuildListFails) {
  // The list has only indexes 0 and 1. A bad index still returns an operation, and the error is
  // read from that.
  auto op = SceneManager::LoadSceneAsync(7);
  host->Step(2);
  EXPECT_TRUE(op->failed());
  EXPECT_NE(op->error().find("not in the build list"), std::string::npos);
}

}  // namespace
