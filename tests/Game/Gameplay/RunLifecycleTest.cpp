// The run starts once on the first throttle or lean (or at once on a resume)
// and ends once, decided by the first of a crash and the finish.
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/GameEndDetector.h"
#include "Game/Gameplay/GameStartDetector.h"
#include "Game/Gameplay/GameTimeCounter.h"
#include "Game/support/BusRecorder.h"
#include "GameplayFixture.h"

namespace {

using Engine::GameObject;
using PFramework::Runtime::StaticBus;
using namespace Game;

// An empty game scene: the detectors under test are the only ones listening.
struct RunLifecycle : gameplay::GameplayFixture {
  // Both detectors live on this one object, which lets a test see that a start removes only the
  // start detector.
  GameObject* run = nullptr;
  // The recorder adds up starts and ends across a whole test, so the loops below clear the lists
  // they check before each case.
  test::BusRecorder bus;

  void CreateDetectors() {
    run = GameObject::Create("Run");
    run->AddComponent<GameStartDetector>();
    run->AddComponent<GameEndDetector>();
  }
  static void Control(bool left, bool right, float accelerate, bool brake) {
    StaticBus<EventControl>::Post(EventControl::GetEvent(left, right, accelerate, brake));
  }
};

TEST_F(RunLifecycle, FirstThrottleOrLeanStartsTheRunOnceAndBrakeNever) {
  struct Case {
    const char* name;
    bool left, right;
    float accelerate;
    bool brake;
    int starts;
  };
  // Any throttle above zero counts, even 0.0001, and so does either lean. The brake neither starts
  // a run nor prevents one, as the last row shows.
  const Case cases[] = {
      {"brake alone", false, false, 0.0f, true, 0},
      {"nothing held", false, false, 0.0f, false, 0},
      {"the smallest throttle", false, false, 0.0001f, false, 1},
      {"lean left", true, false, 0.0f, false, 1},
      {"lean right with brake", false, true, 0.0f, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bus.starts = 0;
    CreateDetectors();
    // This step gives the new components their first activation before any input is posted.
    host().Step();
    Control(c.left, c.right, c.accelerate, c.brake);
    Control(c.left, c.right, c.accelerate, c.brake);  // same frame: the detector is not gone yet
    host().Step();
    EXPECT_EQ(bus.starts, c.starts);
    // The start detector must be gone exactly when it has fired; without a start it stays and
    // keeps listening.
    EXPECT_EQ(run->GetComponent<GameStartDetector>() == nullptr, c.starts == 1);
    if (c.starts == 1) {
      Control(true, true, 1.0f, false);  // later input finds no detector
      EXPECT_EQ(bus.starts, 1);
    }
    EXPECT_NE(run->GetComponent<GameEndDetector>(), nullptr) << "only the start detector goes";
    // Removed at once, since a start detector that never fired would still be listening when the
    // next case posts its input.
    Engine::Object::DestroyImmediate(run);
  }
}

TEST_F(RunLifecycle, ResumeAtACheckpointStartsOnFirstActivationWithoutInput) {
  // Index 0 means no checkpoint was reached, so that run still waits for input. 1 and 3 show that
  // any count above zero starts it.
  for (int index : {0, 1, 3}) {
    SCOPED_TRACE(index);
    bus.starts = 0;
    DataGame::SetLevelCheckpointIndex(index);
    CreateDetectors();
    EXPECT_EQ(bus.starts, 0) << "not before the scene's objects have all been created";
    host().Step();
    EXPECT_EQ(bus.starts, index > 0 ? 1 : 0);
    Engine::Object::DestroyImmediate(run);
  }
}

TEST_F(RunLifecycle, TheFirstOfCrashAndFinishDecidesTheRunOnce) {
  enum Signal { Crash, Finish };
  struct Case {
    const char* name;
    std::vector<Signal> signals;
    std::vector<bool> ends;
  };
  // Each entry in `ends` is the won flag of one posted end: true for a finish, false for a crash.
  // Comparing whole lists checks both the number of ends and the winner.
  const Case cases[] = {
      {"a crash posts twice, one loss", {Crash, Crash}, {false}},
      {"finish then a fall", {Finish, Crash, Crash}, {true}},
      {"crash then the finish", {Crash, Crash, Finish}, {false}},
      {"finish alone", {Finish}, {true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bus.ends.clear();
    bus.starts = 0;
    CreateDetectors();
    host().Step();
    // The signals follow each other without a step between them, so the detector must ignore the
    // second one immediately and cannot rely on being removed at the end of the frame.
    for (Signal s : c.signals) {
      if (s == Crash) StaticBus<EventPlayerCrash>::Post();
      if (s == Finish) StaticBus<EventPlayerFinish>::Post();
    }
    EXPECT_EQ(bus.ends, c.ends);
    EXPECT_EQ(bus.starts, 0) << "a run ends even though it never started";
    Engine::Object::DestroyImmediate(run);
  }
}

TEST_F(RunLifecycle, DestroyedDetectorsHearNothing) {
  CreateDetectors();
  host().Step();
  // No step follows before the posts, so the subscriptions must end during the destruction itself.
  Engine::Object::DestroyImmediate(run);
  Control(false, false, 1.0f, false);
  StaticBus<EventPlayerFinish>::Post();
  EXPECT_EQ(bus.starts, 0);
  EXPECT_TRUE(bus.ends.empty());
}

TEST_F(RunLifecycle, SceneClockCountsScaledTimeFromItsCreation) {
  GameObject::Create("Clock")->AddComponent<GameTimeCounter>();
  EXPECT_EQ(GameTimeCounter::Time(), 0.0f);
  host().Step(30);
  // The clock is a sum of 30 float frame times, hence the small tolerance. While paused nothing is
  // added, so the check below can be exact.
  EXPECT_NEAR(GameTimeCounter::Time(), 30 * host().frameDelta(), 1e-4);
  Engine::Time::set_timeScale(0.0f);
  float paused = GameTimeCounter::Time();
  host().Step(30);
  EXPECT_EQ(GameTimeCounter::Time(), paused);
  Engine::Time::set_timeScale(1.0f);
  // The first counter still exists here; creating another one resets the shared static time.
  GameObject::Create("Clock2")->AddComponent<GameTimeCounter>();
  EXPECT_EQ(GameTimeCounter::Time(), 0.0f) << "a new counter starts again from zero";
}

}  // namespace
