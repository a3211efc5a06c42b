// Trace tables: a tween, a script of ticks and operations, and the exact
// callbacks and value that must come out.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenRecorder.h"

namespace {

using namespace tweentest;

// Plays tables of steps against single tweens and compares the recorded callback words after each
// step, then the final value. A row builds its tween on a fresh value, the recorder watches it,
// and the runner walks the script. The tests after the table check values, settings, handles and
// kills directly, mostly with linear tweens so the expected numbers can be worked out by hand.
// Time moves only through explicit ticks, and a tick advances every live tween, including those
// left from earlier in the same test.
struct Step {
  float dt = 0.0f;                          // a tick when op is empty
  std::function<void(TweenHandle)> op;      // else an operation
};
// Leaves `op` empty, which is what marks the step as a tick.
Step T(float dt) { return {dt, {}}; }
Step Op(std::function<void(TweenHandle)> op) { return {0.0f, std::move(op)}; }

struct Row {
  const char* name;
  // Takes the value by reference because the tween's getter and setter point into it, so the value
  // has to outlive the tween.
  std::function<TweenHandle(Value&)> build;  // value starts at 0
  std::vector<Step> script;
  // A trace holds only the words fired during its own step, and an empty string demands silence.
  std::vector<std::string> traces;           // one per step
  float value;
};

TEST_F(TweenTest, SingleTweenTraces) {
  // A tick gives one update however many loops it crosses, then one step for each loop end: 2.5 s
  // over 1 s loops gives "update step step". Complete() skips the steps, while Complete(true)
  // fires those of the loops still to end. Incremental loops add up, so three loops to 10 end at
  // 30. In the last row SetTimeScale replaces the speed of 2: 0.125 s at 4 runs back 0.5 s, from
  // 10 to 5.
  const Row rows[] = {
      {"plain run to the end",
       [](Value& v) { return v.To(10, 1); },
       {T(0.5f), T(0.5f)},
       {"start play update", "update step complete kill"},
       10},
      {"delay is consumed first, the rest advances the same tick",
       [](Value& v) { return v.To(10, 1).SetDelay(0.5f); },
       {T(0.25f), T(0.5f), T(1.0f)},
       {"", "start play update", "update step complete kill"},
       10},
      {"yoyo 2 loops returns to the start",
       [](Value& v) { return v.To(10, 1).SetLoops(2, LoopType::Yoyo); },
       {T(1.5f), T(0.5f)},
       {"start play update step", "update step complete kill"},
       0},
      {"one tick over several restart loops",
       [](Value& v) { return v.To(10, 1).SetLoops(3); },
       {T(2.5f), T(1.0f)},
       {"start play update step step", "update step complete kill"},
       10},
      {"incremental loops build on each other",
       [](Value& v) { return v.To(10, 1).SetLoops(3, LoopType::Incremental); },
       {T(1.5f), T(1.5f)},
       {"start play update step", "update step step complete kill"},
       30},
      {"zero duration with 3 loops finishes on the first tick",
       [](Value& v) { return v.To(10, 0).SetLoops(3); },
       {T(0.1f)},
       {"start play update step step step complete kill"},
       10},
      {"tiny ticks do nothing",
       [](Value& v) { return v.To(10, 1); },
       {T(1e-7f), T(0.0f)},
       {"", ""},
       0},
      {"backwards from the middle runs back to the start and stays alive",
       [](Value& v) { return v.To(10, 1); },
       {T(0.5f), Op([](TweenHandle h) { h.PlayBackwards(); }), T(0.25f), T(1.0f)},
       {"start play update", "", "update", "update rewind step pause"},
       0},
      {"pause holds, play goes on",
       [](Value& v) { return v.To(10, 1); },
       {T(0.25f), Op([](TweenHandle h) { h.Pause(); }), T(0.5f), Op([](TweenHandle h) { h.Play(); }), T(0.75f)},
       {"start play update", "pause", "", "play", "update step complete kill"},
       10},
      {"rewind writes the start value back and pauses",
       [](Value& v) { return v.To(10, 1).SetLoops(2); },
       {T(1.5f), Op([](TweenHandle h) { h.Rewind(); }), T(0.5f)},
       {"start play update step", "update rewind", ""},
       0},
      {"restart replays without a second start",
       [](Value& v) { return v.To(10, 1); },
       {T(0.5f), Op([](TweenHandle h) { h.Pause(); }), Op([](TweenHandle h) { h.Restart(); }), T(1.0f)},
       {"start play update", "pause", "update rewind play", "update step complete kill"},
       10},
      {"complete jumps to the end",
       [](Value& v) { return v.To(10, 1).SetLoops(3); },
       {T(0.5f), Op([](TweenHandle h) { h.Complete(); })},
       {"start play update", "update complete kill"},
       10},
      {"complete with callbacks also fires the loop ends",
       [](Value& v) { return v.To(10, 1).SetLoops(3); },
       {T(0.5f), Op([](TweenHandle h) { h.Complete(true); })},
       {"start play update", "update step step step complete kill"},
       10},
      {"complete does nothing on endless loops",
       [](Value& v) { return v.To(10, 1).SetLoops(-1); },
       {T(2.5f), Op([](TweenHandle h) { h.Complete(); }), T(0.25f)},
       {"start play update step step", "", "update"},
       7.5f},
      {"kill leaves the value where it is",
       [](Value& v) { return v.To(10, 1); },
       {T(0.5f), Op([](TweenHandle h) { h.Kill(); }), T(0.5f)},
       {"start play update", "kill", ""},
       5},
      {"kill with complete",
       [](Value& v) { return v.To(10, 1); },
       {T(0.5f), Op([](TweenHandle h) { h.Kill(true); })},
       {"start play update", "update complete kill"},
       10},
      {"goto counts loops, fires no step and does not auto-kill",
       [](Value& v) { return v.To(10, 1).SetLoops(2); },
       {Op([](TweenHandle h) { h.Goto(1.5f); }), Op([](TweenHandle h) { h.Goto(2.0f); }),
        Op([](TweenHandle h) { h.Goto(0.0f); })},
       {"update", "update complete", "update rewind"},
       0},
      {"completion without auto-kill pauses and a replay completes again",
       [](Value& v) { return v.To(10, 1).SetAutoKill(false); },
       {T(1.0f), Op([](TweenHandle h) { h.Play(); }), Op([](TweenHandle h) { h.Restart(); }), T(2.0f)},
       {"start play update step complete pause", "", "update rewind play", "update step complete pause"},
       10},
      {"per-tween time scale, also backwards",
       [](Value& v) { return v.To(10, 1).SetAutoKill(false).SetSpeed(2.0f); },
       {T(0.5f), Op([](TweenHandle h) { h.PlayBackwards(); }), Op([](TweenHandle h) { h.SetTimeScale(4.0f); }),
        T(0.125f)},
       {"start play update step complete pause", "play", "", "update"},
       5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Value v;
    TweenHandle h = rec.Watch(row.build(v));
    // Stops the test before a row with too few traces could be read past its end.
    ASSERT_EQ(row.script.size(), row.traces.size());
    for (size_t i = 0; i < row.script.size(); ++i) {
      // The presence of `op` decides, not `dt`: T(0.0f) must still run a real tick of no time.
      if (row.script[i].op)
        row.script[i].op(h);
      else
        Tick(row.script[i].dt);
      EXPECT_EQ(rec.Take(), row.traces[i]) << "step " << i;
    }
    EXPECT_NEAR(v.v, row.value, 1e-4f);
    // Some rows leave their tween alive. It has to go before `v` leaves scope, and before the next
    // row's ticks would move it.
    h.Kill();
    // Drops the "kill" word just recorded, which would otherwise open the next row's first trace.
    rec.Take();
  }
}

TEST_F(TweenTest, ValuesFollowEaseRelativeFromAndWholeNumbers) {
  Value v;
  v.v = 2;
  v.To(4, 1).SetEase(Ease::OutQuad).SetRelative();
  Tick(0.5f);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, so the value is 5.
  EXPECT_NEAR(v.v, 2 + 4 * 0.75f, 1e-5f);  // end = start + 4

  Value f;
  f.v = 10;
  // From swaps the ends: the given 0 becomes the start and the current 10 the goal, so a quarter
  // of the way is 2.5.
  f.To(0, 1).From();  // applied at once, then back to the value it had
  EXPECT_EQ(f.v, 0.0f);
  Tick(0.25f);
  EXPECT_NEAR(f.v, 2.5f, 1e-5f);
  Tick(1.0f);
  EXPECT_EQ(f.v, 10.0f);

  int n = 0;
  Tweens::To([&] { return n; }, [&](int x) { n = x; }, 10, 1.0f).SetEase(Ease::Linear);
  Tick(0.26f);
  // 0.26 of 10 is 2.6, so whole numbers round to the nearest; cutting off would give 2.
  EXPECT_EQ(n, 3);

  Vector2 p{1, 1};
  Tweens::To([&] { return p; }, [&](Vector2 x) { p = x; }, Vector2{3, -1}, 1.0f).SetEase(Ease::Linear);
  Color c = Color::white();
  // Only alpha is tweened; the other channels must come through unchanged.
  Tweens::Fade([&] { return c; }, [&](Color x) { c = x; }, 0.0f, 1.0f).SetEase(Ease::Linear);
  Tick(0.5f);
  EXPECT_EQ(p, (Vector2{2, 0}));
  EXPECT_EQ(c, (Color{1, 1, 1, 0.5f}));

  // The start value is read when the tween starts, not when it is made.
  Value late;
  // The delay uses up 1 s of the 1.5 s tick, leaving half the duration. Starting from the 6
  // written below, half of the remaining 4 gives 8; a start read at creation would give 5.
  late.To(10, 1).SetDelay(1);
  late.v = 6;
  Tick(1.5f);
  EXPECT_NEAR(late.v, 8, 1e-5f);
}

TEST_F(TweenTest, AnAuthoredCurveIsTheEase) {
  Value v;
  v.To(10, 1).SetEase(AnimationCurve({{0, 0, 0, 0}, {0.5f, 1.2f, 0, 0}, {1, 1, 0, 0}}));
  Tick(0.5f);
  // The middle key has the value 1.2, and the ease is not clamped to 1, so the tween overshoots to
  // 12 before the last key brings it back to 10.
  EXPECT_NEAR(v.v, 12.0f, 1e-4f);
  Tick(0.5f);
  EXPECT_NEAR(v.v, 10.0f, 1e-4f);
}

TEST_F(TweenTest, TimesThatAreNotNumbersChangeNothing) {
  Value v;
  TweenHandle h = v.To(10, 1).SetAutoKill(false);
  Tick(0.5f);
  Tick(std::nanf(""));
  EXPECT_EQ(v.v, 5.0f);
  // Unlike a tick, a jump to NaN does move the tween: it lands at the start and writes 0.
  h.Goto(std::nanf(""));
  EXPECT_EQ(v.v, 0.0f);
  h.SetTimeScale(std::nanf(""));
  // Even when told to play, a tween given a NaN time scale makes no progress.
  h.Play();
  Tick(0.5f);
  EXPECT_EQ(v.v, 0.0f);
}

TEST_F(TweenTest, SettingsAreIgnoredOnceTheTweenHasAdvanced) {
  Value v;
  TweenHandle h = v.To(10, 1);
  Tick(0.5f);
  // With more loops or auto-kill off, the tween would still be active after the next tick, so its
  // death shows that these were refused.
  h.SetLoops(3).SetDelay(5).SetAutoKill(false).SetRelative();
  Tick(0.5f);
  EXPECT_FALSE(h.IsActive());  // still one loop, auto-killed
  EXPECT_EQ(v.v, 10.0f);
}

TEST_F(TweenTest, HandlesKnowWhenTheirTweenIsGone) {
  Value v;
  TweenHandle h = v.To(10, 1);
  // Copies refer to the same tween, so one that finishes is dead through all of them.
  TweenHandle copy = h;
  EXPECT_TRUE(h.IsActive());
  EXPECT_TRUE(h.IsPlaying());
  Tick(1);
  EXPECT_FALSE(copy.IsActive());
  // A new tween may reuse the slot; old handles still read as dead.
  TweenHandle next = v.To(0, 1);
  EXPECT_FALSE(h.IsActive());
  EXPECT_TRUE(next.IsActive());
  // Commands through the dead handle must do nothing to `next`, even if it sits in the same slot.
  h.Kill();
  h.Restart();
  EXPECT_TRUE(next.IsPlaying());
  // A handle that never had a tween takes commands silently and reads as inactive, with an elapsed
  // time of 0.
  TweenHandle empty;
  empty.Kill();
  EXPECT_FALSE(empty.IsActive());
  EXPECT_EQ(empty.Elapsed(), 0.0f);
}

TEST_F(TweenTest, KillFromACallbackStopsTheRestOfThatTick) {
  Value v;
  // Declared before it is assigned, because the callback below captures it by reference and kills
  // through it.
  TweenHandle h;
  h = rec.Watch(v.To(10, 1).SetLoops(3));
  // Replaces the recorder's own step callback, so it has to write the word itself.
  h.OnStepComplete([&] {
    rec.words.push_back("step");
    h.Kill();
  });
  Tick(2.5f);
  // The 2.5 s tick crosses two loop ends, but the kill at the first leaves no second step. The
  // kill word still arrives within the same tick.
  EXPECT_EQ(rec.Take(), "start play update step kill");
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, TweensMadeDuringAPassWaitForTheNextOne) {
  Value a, b;
  a.To(10, 1).OnUpdate([&] {
    if (!b.v) b.To(10, 1);
    // Makes b non-zero so that later updates do not create another tween. The small value also
    // serves as its start, since that is read only when the tween first advances.
    b.v = b.v ? b.v : 0.001f;
  });
  Tick(0.5f);
  // Had the new tween joined the running pass, b would already be near 5. In the next tick it
  // covers a quarter of the way, about 2.5.
  EXPECT_NEAR(b.v, 0.001f, 1e-6f);
  Tick(0.25f);
  EXPECT_GT(b.v, 2.0f);
}

TEST_F(TweenTest, ShortcutsRotateTheShortWayAndDieWithTheirTransform) {
  auto* go = GameObject::Create("mover");
  Transform* t = go->transform();
  t->set_eulerAngles({0, 0, 350});
  Tweens::Rotate(t, 10, 1).SetEase(Ease::Linear);
  Tweens::Move(t, {4, 2, 0}, 1).SetEase(Ease::Linear);
  TweenHandle s = Tweens::Scale(t, 2.0f, 1).SetEase(Ease::Linear);
  Tick(0.5f);
  // From 350 to 10 is +20 the short way, so halfway is 360, which reads back as 0.
  EXPECT_NEAR(t->eulerAngles().z, 0.0f, 1e-3f);  // through 360, not back through 180
  EXPECT_NEAR(t->position().x, 2.0f, 1e-5f);
  EXPECT_NEAR(t->localScale().y, 1.5f, 1e-5f);
  // The shortcuts made the transform their target, so killing by it finds all three, and the
  // return value is how many were killed.
  EXPECT_EQ(Tweens::Kill(t), 3);
  EXPECT_FALSE(s.IsActive());

  TweenHandle m = Tweens::LocalMove(t, {9, 9, 0}, 1);
  Object::DestroyImmediate(go);
  // The tween is not asked about until a pass has run, since it is the pass that finds the target
  // gone.
  Tick(0.5f);
  EXPECT_FALSE(m.IsActive());
}

TEST_F(TweenTest, KillByIdAndDelayedCalls) {
  // The calls add 1, 10, 100 and 1000, so the total tells which of them ran: 1010 at the end means
  // only `now` and `completed`.
  int calls = 0;
  Tweens::DelayedCall(0.5f, [&] { ++calls; }).SetId("later");
  TweenHandle skipped = Tweens::DelayedCall(0.5f, [&] { calls += 100; });
  TweenHandle now = Tweens::DelayedCall(0.0f, [&] { calls += 10; });
  skipped.Kill();
  Tick(0.25f);
  EXPECT_EQ(calls, 10);
  EXPECT_FALSE(now.IsActive());
  // The call is an inserted callback: only a completion with callbacks makes it.
  TweenHandle completed = Tweens::DelayedCall(0.5f, [&] { calls += 1000; });
  // Killing with completion jumps to the end but makes no call, so the total stays at 10. The
  // result counts the one tween with that id.
  EXPECT_EQ(Tweens::KillById("later", true), 1);
  EXPECT_EQ(calls, 10);
  completed.Complete(true);
  EXPECT_EQ(calls, 1010);
  EXPECT_FALSE(completed.IsActive());
  EXPECT_EQ(Tweens::activeCount(), 0);
}

}  // namespace
