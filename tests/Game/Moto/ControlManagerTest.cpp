// The four hold buttons become one control snapshot per physics step until the run ends.
#include <gtest/gtest.h>

#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Game/Events/EventGameEnd.h"
#include "Game/Moto/ControlManager.h"
#include "Game/Types/GameTypes.h"
#include "Game/support/BusRecorder.h"

namespace {

using Engine::GameObject;
using Engine::Json;
using PointerEvent = Game::ControlPanel::Data;
using PFramework::Runtime::StaticBus;
using namespace Game;

// A HUD with the four buttons wired into the manager, as the game scene has it,
// alone in an empty scene.
struct Controls : ::testing::Test {
  // Declared first, so the host is built before the recorder and torn down after it.
  Engine::HeadlessHost host;
  test::BusRecorder bus;
  // The test does not own these pointers. GoogleTest builds a new fixture for each test, so SetUp
  // finds them afresh every time.
  GameObject* hud = nullptr;
  ControlManager* manager = nullptr;
  ControlPanel *left = nullptr, *right = nullptr, *accelerate = nullptr, *brake = nullptr;

  // The node names its component types as strings, so the types are registered before the tree is
  // built from it.
  void SetUp() override {
    RegisterGameTypes();
    auto button = [](const char* name) { return Json{{"name", name}, {"components", {{{"type", "ControlPanel"}}}}}; };
    // The four `_cp` values refer to the child buttons by name. They must match the names given to
    // `button` below and those that `panel` looks up.
    Json node = {{"name", "Hud"},
                 {"components",
                  {{{"type", "ControlManager"},
                    {"_cpRotateLeft", "Left"},
                    {"_cpRotateRight", "Right"},
                    {"_cpAccelerate", "Accelerate"},
                    {"_cpBrake", "Brake"}}}},
                 {"children", {button("Left"), button("Right"), button("Accelerate"), button("Brake")}}};
    hud = GameObject::Attach(Engine::BuildTree(node, "hud"), nullptr);
    manager = hud->GetComponent<ControlManager>();
    auto panel = [&](const char* name) { return hud->transform()->Find(name)->gameObject()->GetComponent<ControlPanel>(); };
    left = panel("Left");
    right = panel("Right");
    accelerate = panel("Accelerate");
    brake = panel("Brake");
  }
  // The time scale is static and outlives the fixture; a test that leaves it at 0 would otherwise
  // pause the tests after it.
  void TearDown() override { Engine::Time::set_timeScale(1.0f); }

  // Sends one notification with a default event, and nothing that normally goes with it: a press
  // stays held over any number of steps until Lift is called.
  static void Tap(ControlPanel* p, void (ControlPanel::*notify)(PointerEvent&)) {
    PointerEvent data;
    (p->*notify)(data);
  }
  static void Press(ControlPanel* p) { Tap(p, &ControlPanel::OnPointerDown); }
  static void Lift(ControlPanel* p) { Tap(p, &ControlPanel::OnPointerUp); }
  // Needs at least one recorded snapshot, so call it only after a step has posted.
  const test::ControlSnapshot& Last() const { return bus.controls.back(); }
  // One frame that runs exactly one physics step.
  void Step(int steps = 1) {
    for (int i = 0; i < steps; ++i) host.StepFrame(Engine::Time::fixedDeltaTime());
  }
};

TEST_F(Controls, OneSnapshotPerStepWithEveryHeldButton) {
  Step();
  ASSERT_EQ(bus.controls.size(), 1u);
  EXPECT_FALSE(Last().left || Last().right || Last().brake || Last().accelerate != 0.0f);
  Press(left);
  Press(right);
  Press(brake);
  Step();
  // Three presses still give one post: a press only changes a flag, and the step sends all the
  // flags together.
  ASSERT_EQ(bus.controls.size(), 2u);
  EXPECT_TRUE(Last().left && Last().right && Last().brake) << "both leans are posted; the drive picks left";
  // What a finger sliding off the button causes, with no OnPointerUp among it.
  Tap(left, &ControlPanel::OnPointerExit);
  Tap(left, &ControlPanel::OnEndDrag);
  Step();
  EXPECT_TRUE(Last().left) << "sliding off does not release; only lifting does";
  Lift(left);
  Lift(brake);
  Step();
  EXPECT_FALSE(Last().left);
  EXPECT_TRUE(Last().right);
  EXPECT_FALSE(Last().brake);
}

TEST_F(Controls, FramesWithoutAStepPostNothingAndALongFramePostsEachStep) {
  // Two frames a quarter of a step long, then one of three steps.
  const float step = Engine::Time::fixedDeltaTime();
  // The two short frames add up to half a step, so nothing runs yet. The long frame brings the
  // total to 3.5 steps: three run and half a step is left over.
  host.StepFrame(step / 4.0f);
  host.StepFrame(step / 4.0f);
  EXPECT_TRUE(bus.controls.empty());
  // Pressed before the long frame, so all three of its steps see the button held.
  Press(accelerate);
  host.StepFrame(3.0f * step);
  ASSERT_EQ(bus.controls.size(), 3u);
  EXPECT_NEAR(bus.controls[0].accelerate, step, 1e-6) << "the throttle ramps by the step, not by the frame";
  EXPECT_NEAR(bus.controls[2].accelerate, 3.0f * step, 1e-6);
}

TEST_F(Controls, ThrottleRampsByTheStepToExactlyOne) {
  Press(accelerate);
  const float dt = Engine::Time::fixedDeltaTime();
  // At 50 steps a second the ramp gains 0.02 a step and is full at step 50; the last ten steps
  // check that it goes no higher.
  for (int step = 1; step <= 60; ++step) {
    Step();
    float expected = std::min(1.0f, step * dt);
    ASSERT_NEAR(Last().accelerate, expected, 1e-5) << "step " << step;
  }
  // Exact on purpose: fifty float additions of 0.02 need not give exactly 1, but a cap does.
  EXPECT_EQ(Last().accelerate, 1.0f);
  Lift(accelerate);
  Step();
  EXPECT_EQ(Last().accelerate, 0.0f) << "release drops to 0 in the next step";
}

TEST_F(Controls, ThrottleStandsStillWhilePaused) {
  Press(accelerate);
  // Six steps reach about 0.12, far enough below 1 that any further ramping would show.
  Step(6);
  float held = Last().accelerate;
  Engine::Time::set_timeScale(0.0f);
  Step(10);
  EXPECT_EQ(Last().accelerate, held);
  // Releasing during the pause still drops the throttle to 0, so the new press starts from 0 and
  // not from the held value.
  Lift(accelerate);
  Step();
  Press(accelerate);
  Step(5);
  EXPECT_EQ(Last().accelerate, 0.0f) << "a press during the pause posts 0 until time runs";
  Engine::Time::set_timeScale(1.0f);
  Step();
  EXPECT_GT(Last().accelerate, 0.0f);
}

TEST_F(Controls, TheRunEndStopsThePostsButNotTheFlags) {
  for (bool win : {true, false}) {
    SCOPED_TRACE(win);
    manager->set_enabled(true);
    Step();
    size_t before = bus.controls.size();
    StaticBus<EventGameEnd>::Post(EventGameEnd(win));
    // Pressed while the manager is disabled. The flag can be seen only in a snapshot, so the
    // manager is enabled again by hand below.
    Press(brake);
    Step(3);
    EXPECT_EQ(bus.controls.size(), before);
    EXPECT_FALSE(manager->enabled());
    manager->set_enabled(true);
    Step();
    EXPECT_TRUE(Last().brake) << "the press during the end still changed the held flag";
    // Clears the flag so the losing round does not start with the brake already held.
    Lift(brake);
  }
}

TEST_F(Controls, TheTutorialCanLeanForThePlayer) {
  // Sets the flag directly, with no panel event, and the next step posts it like a press.
  manager->SetLeft(true);
  Step();
  EXPECT_TRUE(Last().left);
  EXPECT_TRUE(manager->Left());
}

TEST_F(Controls, PanelDropsAClickDuringADrag) {
  int clicks = 0, drags = 0;
  // Kept in a named variable because the removal below must be given the same delegate that was
  // added.
  Engine::Delegate<void(const PointerEvent&)> onClick = [&](const PointerEvent&) { ++clicks; };
  Engine::Delegate<void(const PointerEvent&)> onBegin = [&](const PointerEvent&) {
    EXPECT_TRUE(left->IsDragging()) << "set before the callback runs";
    ++drags;
  };
  left->AddOnPointerClick(onClick);
  left->AddOnBeginDrag(onBegin);
  // The first click counts, the one inside the drag is dropped and the one after the drag counts,
  // which makes 2. After the removal a fourth click leaves it at 2.
  Tap(left, &ControlPanel::OnPointerClick);
  Tap(left, &ControlPanel::OnBeginDrag);
  Tap(left, &ControlPanel::OnPointerClick);
  Tap(left, &ControlPanel::OnEndDrag);
  Tap(left, &ControlPanel::OnPointerClick);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(drags, 1);
  left->RemoveOnPointerClick(onClick);
  Tap(left, &ControlPanel::OnPointerClick);
  EXPECT_EQ(clicks, 2);
}

}  // namespace
