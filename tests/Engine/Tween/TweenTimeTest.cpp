// Time sources: which clock moves a tween in each update type, through the
// real player loop, and what a paused game does to each.
#include <gtest/gtest.h>

#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/SceneManager.h"
#include "TweenRecorder.h"

namespace {

using namespace tweentest;

// Moves tweens with whole player loop frames instead of direct passes, so clocks, phase order and
// object destruction act on them as they do in a running game. The clocks, the time scale, the
// scenes and the live tweens are shared state, so the fixture resets them around each test. The
// tests compare elapsed tween time with the real time fed in, then look at what destroyed targets
// and kills inside a pass do.
struct TimeTest : TweenTest {
  void SetUp() override { PlayerLoop::ResetClocks(); }
  void TearDown() override {
    // The scale outlives the test, and several tests here change it, so it goes back to 1 before
    // the next one runs.
    Time::set_timeScale(1.0f);
    SceneManager::UnloadAll();
    TweenTest::TearDown();
  }
  // One second of real time at 60 frames a second.
  static void OneSecond() {
    for (int i = 0; i < 60; ++i) PlayerLoop::Frame(1.0f / 60.0f);
  }
};

TEST_F(TimeTest, UpdateTypeTimesScaledOrUnscaledClock) {
  struct Case {
    UpdateType type;
    bool unscaled;
    float scale;
    float advanced;  // seconds of tween time after one real second
    float tolerance;
  };
  const float step = 0.021f;  // physics steps come whole
  // Fixed rows get a tolerance of about one step, since time short of a whole step is held over.
  // Unscaled at scale 0.5, each 0.02 s step stands for 0.04 s of real time, hence two steps. At
  // scale 0 no physics step runs at all, so even an unscaled fixed tween stays at 0.
  const Case cases[] = {
      {UpdateType::Normal, false, 0.0f, 0.0f, 1e-4f}, {UpdateType::Normal, false, 0.5f, 0.5f, 1e-3f},
      {UpdateType::Normal, true, 0.0f, 1.0f, 1e-3f},  {UpdateType::Normal, true, 0.5f, 1.0f, 1e-3f},
      {UpdateType::Late, false, 0.0f, 0.0f, 1e-4f},   {UpdateType::Late, false, 0.5f, 0.5f, 1e-3f},
      {UpdateType::Late, true, 0.0f, 1.0f, 1e-3f},    {UpdateType::Late, true, 0.5f, 1.0f, 1e-3f},
      {UpdateType::Fixed, false, 0.0f, 0.0f, 1e-4f},  {UpdateType::Fixed, false, 0.5f, 0.5f, step},
      {UpdateType::Fixed, true, 0.0f, 0.0f, 1e-4f},   {UpdateType::Fixed, true, 0.5f, 1.0f, 2 * step},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " unscaled " << c.unscaled << " scale " << c.scale);
    PlayerLoop::ResetClocks();
    Time::set_timeScale(c.scale);
    Value v;
    // Lasts 100 s so that it cannot finish and be auto-killed before its elapsed time is read.
    TweenHandle h = v.To(100, 100).SetUpdate(c.type, c.unscaled);
    OneSecond();
    EXPECT_NEAR(h.Elapsed(), c.advanced, c.tolerance);
    h.Kill();
  }
}

TEST_F(TimeTest, EachPassRunsInItsPhase) {
  // A frame-update tween has moved by the time LateUpdate runs; a late one only after it.
  struct Probe : Behaviour {
    TweenHandle normal, late, fixed;
    // Starts at -1, which no tween reports here, so a LateUpdate that never ran cannot pass for an
    // elapsed time of 0.
    float normalAtLate = -1, lateAtLate = -1;
    int fixedSeenInFixedUpdate = 0;
    void LateUpdate() override {
      normalAtLate = normal.Elapsed();
      lateAtLate = late.Elapsed();
    }
    // Turns elapsed time into a count of steps; the added half keeps 0.0199 from being cut down to
    // 0.
    void FixedUpdate() override { fixedSeenInFixedUpdate = static_cast<int>(fixed.Elapsed() / 0.02f + 0.5f); }
  };
  Value a, b, c;
  auto* probe = GameObject::Create("probe")->AddComponent<Probe>();
  probe->normal = a.To(1, 10);
  probe->late = b.To(1, 10).SetUpdate(UpdateType::Late);
  probe->fixed = c.To(1, 10).SetUpdate(UpdateType::Fixed);
  PlayerLoop::Frame(0.05f);  // two physics steps
  EXPECT_NEAR(probe->normalAtLate, 0.05f, 1e-6f);
  EXPECT_EQ(probe->lateAtLate, 0.0f);
  EXPECT_NEAR(probe->late.Elapsed(), 0.05f, 1e-6f);
  // Two steps of 0.02 s fit in the frame. The second FixedUpdate sees only the first step's
  // advance, so it reads 1, while the tween ends the frame at 0.04.
  EXPECT_EQ(probe->fixedSeenInFixedUpdate, 1);  // the hook runs after FixedUpdate
  EXPECT_NEAR(probe->fixed.Elapsed(), 0.04f, 1e-6f);
}

TEST_F(TimeTest, DelayedCallsDefaultToRealTime) {
  int real = 0, game = 0;
  Tweens::DelayedCall(0.5f, [&] { ++real; });
  // The last argument turns off the default of ignoring the time scale, so this call waits while
  // the game is paused.
  Tweens::DelayedCall(0.5f, [&] { ++game; }, false);
  Time::set_timeScale(0.0f);
  OneSecond();
  EXPECT_EQ(real, 1);
  EXPECT_EQ(game, 0);
  Time::set_timeScale(1.0f);
  OneSecond();
  EXPECT_EQ(game, 1);
  EXPECT_EQ(real, 1);
}

TEST_F(TimeTest, ATargetDestroyedAtTheEndOfAFrameTakesItsTweensWithIt) {
  auto* go = GameObject::Create("target");
  bool killed = false;
  Value v;
  TweenHandle h = v.To(1, 10).SetTarget(go).OnKill([&] { killed = true; });
  // Targets the transform rather than the object, and is paused: neither may keep it alive once
  // the object is gone.
  TweenHandle paused = v.To(1, 10).SetTarget(go->transform());
  paused.Pause();
  PlayerLoop::Frame(0.1f);
  Object::Destroy(go);
  PlayerLoop::Frame(0.1f);  // still there during this frame
  EXPECT_TRUE(h.IsActive());
  PlayerLoop::Frame(0.1f);
  EXPECT_TRUE(killed);
  EXPECT_FALSE(h.IsActive());
  EXPECT_FALSE(paused.IsActive());
}

TEST_F(TimeTest, ASequenceDiesWithTheTargetOfATweenInsideIt) {
  auto* go = GameObject::Create("child target");
  Value a, b;
  Sequence s = Tweens::NewSequence();
  // Only the second tween has the target, and its turn has not come when the object dies; the
  // whole sequence must still end.
  s.Append(a.To(1, 1)).Append(b.To(1, 1).SetTarget(go));
  PlayerLoop::Frame(0.1f);
  Object::DestroyImmediate(go);
  PlayerLoop::Frame(0.1f);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TimeTest, OnKillInsideAPassWaitsForTheEndOfThePass) {
  std::vector<std::string> order;
  Value a, b, c;
  TweenHandle second;
  a.To(1, 1).OnUpdate([&] {
    order.push_back("a");
    // Kills `second` before its turn in the same pass. It stops at once, so b stays 0, but its
    // OnKill is held back until c has updated.
    second.Kill();
  });
  second = b.To(1, 1).OnKill([&] { order.push_back("b killed"); });
  c.To(1, 1).OnUpdate([&] { order.push_back("c"); });
  PlayerLoop::Frame(0.1f);
  EXPECT_EQ(order, (std::vector<std::string>{"a", "c", "b killed"}));
  EXPECT_EQ(b.v, 0.0f);
}

TEST_F(TimeTest, KinematicMovesRunOnThePhysicsStep) {
  Vector2 body{0, 0};
  int moves = 0;
  Tweens::KinematicMove([&] { return body; },
                        [&](Vector2 p) {
                          body = p;
                          ++moves;
                        },
                        {1, 0}, 0.1f)
      .SetEase(Ease::Linear);
  float angle = 350;
  Tweens::KinematicRotate([&] { return angle; }, [&](float a) { angle = a; }, 30, 0.1f).SetEase(Ease::Linear);
  PlayerLoop::Frame(0.05f);
  // No update type is set here: the kinematic calls pick the physics step themselves. A 0.05 s
  // frame holds two steps, 0.04 s of the 0.1 s, so the body is 0.4 of the way.
  EXPECT_EQ(moves, 2);
  EXPECT_NEAR(body.x, 0.4f, 1e-5f);
  // From 350 to 30 the short way is +40, and 0.4 of that is 16. The setter gets 366 and later 390,
  // not angles wrapped below 360.
  EXPECT_NEAR(angle, 366.0f, 1e-3f);  // the short way, through 360
  OneSecond();
  EXPECT_EQ(body.x, 1.0f);
  EXPECT_NEAR(angle, 390.0f, 1e-3f);
}

}  // namespace
