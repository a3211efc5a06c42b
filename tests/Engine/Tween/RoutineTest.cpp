// Timed routines: when each kind of wait resumes, which clock it follows, and
// when a routine stops with its owner.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Routine.h"

namespace {

using namespace Engine;

// Records the frame and the loop phase each step of a routine ran in.
class Host : public Behaviour {
 public:
  void Update() override { phase = "update"; }
  void LateUpdate() override { phase = "late"; }
  void FixedUpdate() override { phase = "fixed"; }
  // Holds the last hook that ran, and keeps it until the next one. A step resumed after Update but
  // before LateUpdate therefore reads "update".
  std::string phase = "start";
  std::vector<std::string> trace;
  // Writes entries such as "after@3:update": the step, the frame count and the phase, so one
  // string comparison checks all three.
  void Mark(const std::string& what) { trace.push_back(what + "@" + std::to_string(Time::frameCount()) + ":" + phase); }
};

struct RoutineFixture : ::testing::Test {
  Host* host = nullptr;
  void SetUp() override {
    // Frame numbers in the expected traces count from 0, so the clocks must be reset before each
    // test.
    PlayerLoop::ResetClocks();
    host = GameObject::Create("host")->AddComponent<Host>();
  }
  void TearDown() override {
    // The time scale is global and one test sets it to zero; without this a later test would start
    // paused.
    Time::set_timeScale(1.0f);
    SceneManager::UnloadAll();
  }
  static void Frames(int n, float dt = 0.1f) {
    for (int i = 0; i < n; ++i) PlayerLoop::Frame(dt);
  }
};

// The wait is taken by value, so it lives in the coroutine's own frame and can be moved into the
// await.
Routine WaitThenMark(Host* h, WaitFor wait) {
  h->Mark("begin");
  co_await std::move(wait);
  h->Mark("after");
}

TEST_F(RoutineFixture, EachWaitResumesAtItsMoment) {
  // Started in frame 0 before any update; frames are 0.1 s, fixed step 0.02 s.
  struct Case {
    const char* name;
    WaitFor wait;
    std::string after;
  };
  // Counting 0.1 s a frame from frame 0, a 0.25 s wait is still short at frame 2 (0.2 s) and
  // resumes in frame 3. A zero wait still gives up the rest of the current frame. End-of-frame and
  // fixed-step waits already resume within frame 0.
  std::vector<Case> cases;
  cases.push_back({"next frame", Wait::NextFrame(), "after@1:update"});
  cases.push_back({"end of frame", Wait::EndOfFrame(), "after@0:late"});
  cases.push_back({"fixed step", Wait::FixedStep(), "after@0:fixed"});
  cases.push_back({"seconds", Wait::Seconds(0.25f), "after@3:update"});
  cases.push_back({"seconds zero", Wait::Seconds(0.0f), "after@1:update"});
  cases.push_back({"realtime", Wait::SecondsRealtime(0.3f), "after@3:update"});
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one host, so clock, trace and phase are all put back; otherwise
    // "begin@0:start" would hold for the first case only.
    PlayerLoop::ResetClocks();
    host->trace.clear();
    host->phase = "start";
    ASSERT_TRUE(Routines::Start(host, WaitThenMark(host, c.wait)));
    // Six frames go past the latest expected resume, so the comparison of the whole trace also
    // shows that nothing resumed twice.
    Frames(6);
    EXPECT_EQ(host->trace, (std::vector<std::string>{"begin@0:start", c.after}));
  }
}

TEST_F(RoutineFixture, GameTimeWaitsHoldWhilePausedAndRealtimeWaitsDoNot) {
  Time::set_timeScale(0.0f);
  auto game = Routines::Start(host, WaitThenMark(host, Wait::Seconds(0.1f)));
  auto real = Routines::Start(host, WaitThenMark(host, Wait::SecondsRealtime(0.1f)));
  auto fixed = Routines::Start(host, WaitThenMark(host, Wait::FixedStep()));
  // With the scale at zero, half a second of real time passes but no game time, so neither the 0.1
  // s game wait nor the fixed step comes due.
  Frames(5);
  EXPECT_TRUE(Routines::IsRunning(game));
  EXPECT_FALSE(Routines::IsRunning(real));
  EXPECT_TRUE(Routines::IsRunning(fixed));
  Time::set_timeScale(1.0f);
  Frames(2);
  EXPECT_FALSE(Routines::IsRunning(game));
  EXPECT_FALSE(Routines::IsRunning(fixed));
}

TEST_F(RoutineFixture, UntilChecksEveryFrameAfterUpdate) {
  int ticks = 0;
  // The predicate counts its own calls. The first check falls in frame 1 and the third in frame 3,
  // and a count that stays at 3 shows it is not asked again once true.
  auto r = Routines::Start(host, WaitThenMark(host, Wait::Until([&] { return ++ticks == 3; })));
  Frames(5);
  EXPECT_FALSE(Routines::IsRunning(r));
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(host->trace.back(), "after@3:update");
}

// The first step runs inside Start, so `steps` is already 1 before any frame has passed.
Routine Forever(Host* h, int* steps) {
  for (;;) {
    ++*steps;
    co_await Wait::NextFrame();
  }
  h->Mark("never");
}

TEST_F(RoutineFixture, StopsWithItsOwnerButNotWhenTheBehaviourIsDisabled) {
  struct Case {
    const char* name;
    void (*act)(Host*);
    bool keepsRunning;
  };
  // Disabling the behaviour alone leaves its routines running; deactivating the object, or
  // destroying either of the two, ends them.
  const Case cases[] = {
      {"behaviour disabled", [](Host* h) { h->set_enabled(false); }, true},
      {"object deactivated", [](Host* h) { h->gameObject()->SetActive(false); }, false},
      {"behaviour destroyed", [](Host* h) { Object::Destroy(h); }, false},
      {"object destroyed", [](Host* h) { Object::Destroy(h->gameObject()); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host* h = GameObject::Create("owner")->AddComponent<Host>();
    int steps = 0;
    auto r = Routines::Start(h, Forever(h, &steps));
    Frames(2);
    c.act(h);
    // Sampled after the action, so any growth over the next three frames means the routine was
    // still being resumed.
    int before = steps;
    Frames(3);
    EXPECT_EQ(Routines::IsRunning(r), c.keepsRunning);
    EXPECT_EQ(steps > before, c.keepsRunning);
    // The routine that survives the first case holds the address of `steps`, a local of this pass,
    // so it must be stopped before the pass ends. For the others this is a stop of an ended
    // routine, which does nothing.
    Routines::Stop(r);
  }
}

TEST_F(RoutineFixture, DeactivatedOwnerStaysStoppedWhenReactivated) {
  int steps = 0;
  auto r = Routines::Start(host, Forever(host, &steps));
  host->gameObject()->SetActive(false);
  Frames(1);
  host->gameObject()->SetActive(true);
  Frames(2);
  EXPECT_FALSE(Routines::IsRunning(r));
  // The one step is the one taken in Start; reactivating the object does not revive the routine.
  EXPECT_EQ(steps, 1);
}

TEST_F(RoutineFixture, StartOnAnInactiveObjectIsRefusedWithAnError) {
  std::vector<std::string> errors;
  auto listener = Event<LogType, std::string_view>::Listener(
      [&](LogType t, std::string_view m) { if (t == LogType::Error) errors.emplace_back(m); });
  Debug::messageLogged().Add(listener);
  host->gameObject()->SetActive(false);
  int steps = 0;
  EXPECT_FALSE(Routines::Start(host, Forever(host, &steps)));
  EXPECT_FALSE(Routines::Start(nullptr, Forever(host, &steps)));
  // The listener refers to the local `errors`, so it is removed before that goes out of scope.
  Debug::messageLogged().Remove(listener);
  // Creating the coroutine runs none of its body, so a refused Start leaves no side effects. Each
  // of the two refusals, inactive owner and null owner, logs one error.
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(errors.size(), 2u);
}

Routine Inner(Host* h, const char* name) {
  h->Mark(std::string(name) + " in");
  co_await Wait::NextFrame();
  h->Mark(std::string(name) + " out");
}

Routine Outer(Host* h) {
  co_await Inner(h, "a");
  co_await Inner(h, "b");
  h->Mark("done");
}

TEST_F(RoutineFixture, AnAwaitedRoutineRunsToItsEndFirst) {
  auto r = Routines::Start(host, Outer(host));
  Frames(3);
  EXPECT_FALSE(Routines::IsRunning(r));
  // The end of "a" and the start of "b" share frame 1: returning from an awaited routine costs no
  // extra frame, so two one-frame waits finish in frame 2.
  EXPECT_EQ(host->trace, (std::vector<std::string>{"a in@0:start", "a out@1:update", "b in@1:update",
                                                   "b out@2:update", "done@2:update"}));
}

Routine StopsItself(Host* h, RoutineHandle* self) {
  h->Mark("one");
  co_await Wait::NextFrame();
  // The handle is read only after the first wait. The first step runs inside Start, before the
  // caller has assigned the returned handle to `self`.
  Routines::Stop(*self);
  h->Mark("two");  // Stop takes effect at the next wait
  co_await Wait::NextFrame();
  h->Mark("three");
}

TEST_F(RoutineFixture, StopFromInsideEndsAtTheNextWait) {
  RoutineHandle self;
  self = Routines::Start(host, StopsItself(host, &self));
  Frames(4);
  EXPECT_FALSE(Routines::IsRunning(self));
  EXPECT_EQ(host->trace, (std::vector<std::string>{"one@0:start", "two@1:update"}));
  Routines::Stop(self);  // stopping an ended routine is harmless
}

Routine Throws(Host* h) {
  co_await Inner(h, "a");
  throw std::runtime_error("boom");
}

TEST_F(RoutineFixture, AThrowingRoutineIsReportedAndStopped) {
  std::vector<std::string> errors;
  auto listener = Event<LogType, std::string_view>::Listener(
      [&](LogType t, std::string_view m) { if (t == LogType::Error) errors.emplace_back(m); });
  Debug::messageLogged().Add(listener);
  auto r = Routines::Start(host, Throws(host));
  // The throw comes in frame 1, when the awaited routine ends. The exception must not escape from
  // the frame loop, and the remaining frames show that it is reported once.
  Frames(3);
  Debug::messageLogged().Remove(listener);
  EXPECT_FALSE(Routines::IsRunning(r));
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
}

}  // namespace
