// Sequences: where the builder calls place items, how the playhead visits
// them in both directions, and that frame times never change what fires.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "TweenRecorder.h"

namespace {

using namespace tweentest;

// ---- layouts ----------------------------------------------------------------

// Builds a sequence from named tweens of given lengths and reports when each
// child starts, by ticking in steps of 1/16 s (every start here is a multiple).
struct Layout {
  // A std::map does not move its elements, so a Value keeps its address while further items are
  // added.
  std::map<std::string, Value> values;
  std::map<std::string, float> starts;
  float clock = 0.0f;
  // Creates a tween under a name and notes its start at the first update. A child that starts at 1
  // and is first updated at clock 1.0625 has played 0.0625, which gives 1. The callback keeps a
  // pointer to this Layout, so the tweens must be killed before it goes away.
  TweenHandle Item(const std::string& name, float duration) {
    TweenHandle h = values[name].To(1, duration);
    // At its first update the child has played Elapsed() of the tick.
    return h.OnUpdate([this, name, h] {
      if (!starts.count(name)) starts[name] = clock - h.Elapsed();
    });
  }
  void Run(Sequence s) {
    float total = s.Duration();
    // The limit of one second past the end keeps a sequence that fails to finish from looping
    // forever.
    while (s.IsActive() && clock < total + 1) {
      // The clock moves before the tick because the update callbacks read it during the tick. The
      // step of 1/16 is exact in binary, so the sums carry no rounding error.
      clock += 0.0625f;
      Tick(0.0625f);
    }
  }
};

TEST_F(TweenTest, LayoutsPlaceEachItem) {
  struct Row {
    const char* name;
    // The sequence is passed by value, yet the builder calls act on the caller's sequence, since
    // the handle refers to shared state.
    std::function<void(Sequence, Layout&)> build;
    std::map<std::string, float> starts;
    float duration;
  };
  // In the prepend row, `a` sits at 0 until the 0.5 s `b` goes in front and moves it to 0.5; Join
  // then lines `c` up with `b`, the last item added, at 0, and the total is 0.5 + 1 = 1.5. In the
  // interval row the pause covers 1 to 1.5, so `b` runs from 1 to 2 and sets the length. The
  // callback at 2.5 likewise becomes the anchor for `b`, which ends at 3.
  const Row rows[] = {
      {"append goes at the end", [](Sequence s, Layout& l) { s.Append(l.Item("a", 1)).Append(l.Item("b", 2)); },
       {{"a", 0}, {"b", 1}}, 3},
      {"join starts with the last added",
       [](Sequence s, Layout& l) { s.Append(l.Item("a", 1)).Append(l.Item("b", 1)).Join(l.Item("c", 2)); },
       {{"a", 0}, {"b", 1}, {"c", 1}}, 3},
      {"join after an interval starts with the interval",
       [](Sequence s, Layout& l) { s.Append(l.Item("a", 1)).AppendInterval(0.5f).Join(l.Item("b", 1)); },
       {{"a", 0}, {"b", 1}}, 2},
      {"insert leaves a gap", [](Sequence s, Layout& l) { s.Insert(2, l.Item("a", 1)); }, {{"a", 2}}, 3},
      {"prepend shifts everything",
       [](Sequence s, Layout& l) { s.Append(l.Item("a", 1)).Prepend(l.Item("b", 0.5f)).Join(l.Item("c", 0.25f)); },
       {{"b", 0}, {"c", 0}, {"a", 0.5f}}, 1.5f},
      {"prepend interval", [](Sequence s, Layout& l) { s.Append(l.Item("a", 1)).PrependInterval(0.75f); },
       {{"a", 0.75f}}, 1.75f},
      {"a child's delay becomes an offset",
       [](Sequence s, Layout& l) { s.Append(l.Item("a", 1).SetDelay(0.5f)).Append(l.Item("b", 1)); },
       {{"a", 0.5f}, {"b", 1.5f}}, 2.5f},
      {"a child lasts all its loops",
       [](Sequence s, Layout& l) { s.Append(l.Item("a", 0.5f).SetLoops(3, LoopType::Yoyo)).Append(l.Item("b", 1)); },
       {{"a", 0}, {"b", 1.5f}}, 2.5f},
      {"callbacks may extend the end",
       [](Sequence s, Layout& l) { s.Append(l.Item("a", 1)).InsertCallback(2.5f, [] {}).Join(l.Item("b", 0.5f)); },
       {{"a", 0}, {"b", 2.5f}}, 3},
      {"insert order does not matter", [](Sequence s, Layout& l) { s.Insert(1, l.Item("a", 1)).Insert(0, l.Item("b", 1)); },
       {{"a", 1}, {"b", 0}}, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Layout l;
    Sequence s = Tweens::NewSequence();
    row.build(s, l);
    // Read before the run, since a finished sequence is killed by default.
    EXPECT_FLOAT_EQ(s.Duration(), row.duration);
    l.Run(s);
    // Comparing the whole map also catches an item that never started. The values then all end at
    // 1, the yoyo child too, because its three loops finish on a forward pass.
    EXPECT_EQ(l.starts, row.starts);
    for (auto& [name, v] : l.values) EXPECT_EQ(v.v, 1.0f) << name;
    // The callbacks point into `l`, which ends with this pass of the loop.
    Tweens::KillAll();
  }
}

TEST_F(TweenTest, ItemsThatCannotJoinAreLeftOut) {
  Value a, b;
  TweenHandle started = a.To(1, 1);
  // One tick is enough to make this tween a running one, which a sequence no longer accepts.
  Tick(0.25f);
  Sequence s = Tweens::NewSequence().Append(started);
  Sequence other = Tweens::NewSequence();
  TweenHandle child = b.To(1, 1);
  s.Append(child);
  other.Append(child);   // already in s
  s.Append(s);           // itself
  // Only `child` was taken, so the length is 1; the other sequence stays empty because `child`
  // already has an owner.
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
  Tick(0.25f);
  Value c;
  TweenHandle late = c.To(2, 1);
  s.Append(late);  // layout fixed once it has started
  // The refused tween remains on its own, so it is killed here rather than left to run.
  late.Kill();
  EXPECT_FLOAT_EQ(s.Duration(), 1.0f);
  // Controls on a child are ignored; the sequence drives it.
  child.Pause();
  child.Complete();
  Tick(0.25f);
  // Two ticks of 0.25 since the sequence began put the child at 0.5, so neither the pause nor the
  // completion took hold.
  EXPECT_NEAR(b.v, 0.5f, 1e-5f);
}

// ---- traces -----------------------------------------------------------------

TEST_F(TweenTest, InsertedCallbacksFireEachCrossingInBothDirections) {
  Value a;
  // Auto-kill is off so that the sequence outlives its completion and can be played backwards.
  Sequence s = rec.Watch(Tweens::NewSequence(), "seq").SetAutoKill(false);
  s.Append(rec.Watch(a.To(1, 1), "a")).InsertCallback(0.5f, [&] { rec.words.push_back("cb"); });
  Tick(0.25f);
  EXPECT_EQ(rec.TakeEvents(), "seq:start seq:play a:start");
  Tick(0.25f);  // lands on the callback
  EXPECT_EQ(rec.TakeEvents(), "cb");
  Tick(0.5f);
  // On the final tick the child reports its step and completion before the sequence reports its
  // own.
  EXPECT_EQ(rec.TakeEvents(), "a:step a:complete seq:step seq:complete seq:pause");
  s.PlayBackwards();
  Tick(0.5f);  // back onto the callback
  EXPECT_EQ(rec.TakeEvents(), "seq:play cb");
  Tick(0.25f);
  // Moving off the callback from 0.5 to 0.25 fires nothing: it already fired when the playhead
  // landed on it.
  EXPECT_EQ(rec.TakeEvents(), "");
  Tick(0.25f);
  EXPECT_EQ(rec.TakeEvents(), "a:rewind a:step seq:rewind seq:step seq:pause");
  EXPECT_EQ(a.v, 0.0f);
  EXPECT_TRUE(s.IsActive());
}

TEST_F(TweenTest, ItemsAtTheSameTimeKeepTheOrderAddedWhateverOrderTheyWereInserted) {
  Sequence s = Tweens::NewSequence().SetAutoKill(false);
  auto say = [this](const char* w) { return [this, w] { rec.words.push_back(w); }; };
  s.InsertCallback(1, say("c1")).InsertCallback(0, say("a")).InsertCallback(1, say("c2"));
  s.InsertCallback(0.5f, say("b")).InsertCallback(1, say("c3")).InsertCallback(0, say("a2"));
  s.InsertCallback(2, say("end"));
  // Stops at 1.5, short of the callback at 2, which is there to keep the sequence from completing.
  Tick(1.5f);
  // Callbacks run by time first and then in the order they were added, so `c1`, `c2` and `c3` keep
  // their order although others were inserted between them. Playing backwards gives the exact
  // mirror.
  EXPECT_EQ(rec.Take(), "a a2 b c1 c2 c3");
  s.PlayBackwards();
  Tick(1.5f);
  EXPECT_EQ(rec.Take(), "c3 c2 c1 b a2 a");
}

TEST_F(TweenTest, YoyoSequenceReplaysItsTimelineBackwards) {
  Value a, b;
  Sequence s = Tweens::NewSequence().SetLoops(2, LoopType::Yoyo);
  s.Append(rec.Watch(a.To(1, 1), "a"))
      .AppendCallback([&] { rec.words.push_back("mid"); })
      .Append(rec.Watch(b.To(1, 1), "b"))
      .InsertCallback(0, [&] { rec.words.push_back("zero"); });
  rec.Watch(s, "seq");
  Tick(1.5f);
  // Items at one time run in the order they were added (a before "zero"), and
  // backwards in the reverse order.
  EXPECT_EQ(rec.TakeEvents(), "seq:start seq:play a:start a:step a:complete zero mid b:start");
  Tick(1.0f);  // out to the end and back to 1.5
  EXPECT_EQ(rec.TakeEvents(), "b:step b:complete seq:step");
  // Runs from 1.5 back to 0. The child `b` rewinds at 1 before "mid", and "zero" comes before the
  // rewind of `a` because it was added later. The children are killed after their sequence.
  Tick(1.5f);
  EXPECT_EQ(rec.TakeEvents(), "b:rewind b:step mid zero a:rewind a:step seq:step seq:complete seq:kill a:kill b:kill");
  // Two yoyo loops end where they began, so both values return to 0.
  EXPECT_EQ(a.v, 0.0f);
  EXPECT_EQ(b.v, 0.0f);
}

TEST_F(TweenTest, RestartLoopsResetChildrenAndFireCallbacksAgain) {
  Value a;
  Sequence s = Tweens::NewSequence().SetLoops(3);
  s.InsertCallback(0, [&] { rec.words.push_back("zero"); })
      .Append(rec.Watch(a.To(1, 1), "a"))
      .AppendCallback([&] { rec.words.push_back("end"); });
  Tick(0.5f);
  EXPECT_EQ(rec.TakeEvents(), "zero a:start");
  // This tick crosses the seam at 1 s: the first loop finishes with "end", then the next opens
  // with "zero". The child's start is not reported a second time.
  Tick(1.0f);
  EXPECT_EQ(rec.TakeEvents(), "a:step a:complete end zero");
  EXPECT_NEAR(a.v, 0.5f, 1e-5f);
  // Overshoots the total of 3 s. One more seam is crossed, and the last loop ends with "end" and
  // no further "zero".
  Tick(2.0f);
  EXPECT_EQ(rec.TakeEvents(), "a:step a:complete end zero a:step a:complete end a:kill");
  EXPECT_EQ(a.v, 1.0f);
}

TEST_F(TweenTest, RestartOnAPausedSequence) {
  Value a;
  Sequence s = rec.Watch(Tweens::NewSequence(), "seq");
  s.Append(rec.Watch(a.To(1, 1), "a")).InsertCallback(0.5f, [&] { rec.words.push_back("cb"); });
  Tick(0.75f);
  s.Pause();
  rec.Take();
  s.Restart();
  // Restart takes effect at once, without a tick, and jumps back from 0.75 over the callback at
  // 0.5 without firing it.
  EXPECT_EQ(rec.TakeEvents(), "a:rewind seq:rewind seq:play");
  EXPECT_EQ(a.v, 0.0f);
  Tick(0.75f);
  EXPECT_EQ(rec.TakeEvents(), "cb");  // no second start
}

TEST_F(TweenTest, NestedSequencesAndSequenceEase) {
  Value a, b;
  Sequence inner = Tweens::NewSequence();
  inner.Append(a.To(1, 1)).InsertCallback(0.5f, [&] { rec.words.push_back("inner"); });
  // The ease bends the playhead of the whole sequence, not each child: elapsed time over the total
  // gives x, and x² of the total is where the children are placed.
  Sequence outer = Tweens::NewSequence().SetEase(Ease::InQuad);
  // The inner sequence and `b` both start at 1, and `b` is the longer, so the total is 1 + 2 = 3
  // s.
  outer.AppendInterval(1).Append(inner).Join(b.To(1, 2));
  Tick(1.5f);  // x = 0.5 → 0.25 of 3 s = 0.75: nothing started yet
  EXPECT_EQ(a.v, 0.0f);
  Tick(0.75f);  // x = 0.75 → 1.6875: inner at 0.6875
  EXPECT_EQ(rec.TakeEvents(), "inner");
  // The inner callback at 0.5 has been passed, and `b`, which lasts 2 s, stands at 0.6875 / 2 =
  // 0.34375.
  EXPECT_NEAR(a.v, 0.6875f, 1e-5f);
  EXPECT_NEAR(b.v, 0.34375f, 1e-5f);
  Tick(1.0f);
  EXPECT_EQ(a.v, 1.0f);
  EXPECT_EQ(b.v, 1.0f);
  EXPECT_FALSE(inner.IsActive());  // killed with its sequence
}

TEST_F(TweenTest, SequenceDelayActsBeforeEveryLoop) {
  Value a;
  Sequence s = Tweens::NewSequence().SetDelay(0.5f).SetLoops(2);
  s.Append(a.To(1, 1));
  // The delay counts in each loop: 2 × (0.5 + 1) = 3.
  EXPECT_FLOAT_EQ(s.Duration(), 3.0f);
  Tick(0.75f);
  EXPECT_NEAR(a.v, 0.25f, 1e-5f);
  Tick(1.0f);  // 1.75: in the second loop's delay, back at the start
  EXPECT_EQ(a.v, 0.0f);
  // At 2.75 the second loop, which began at 1.5, has spent 0.5 on its delay and played 0.75.
  Tick(1.0f);
  EXPECT_NEAR(a.v, 0.75f, 1e-5f);
}

TEST_F(TweenTest, PopupOpenAndCloseAtItsOwnSpeed) {
  // Opening plays forward on real time and stays alive; closing plays it
  // backwards faster, and the rewind is the signal that it closed.
  Value scale, alpha;
  // Starts away from zero, so the closing check can show that the rewind returns to the value the
  // tween began from.
  scale.v = 0.3f;
  bool closed = false, shown = false;
  Sequence s = Tweens::NewSequence().SetAutoKill(false).SetUpdate(true);
  s.Join(scale.To(1, 0.4f)).Join(alpha.To(1, 0.4f)).OnComplete([&] { shown = true; }).OnRewind([&] { closed = true; });
  Time::set_timeScale(0.0f);
  // The game step is 0 and the real step 0.1, so only a sequence on real time advances; five
  // frames give 0.5 s, enough for the 0.4 s opening.
  for (int i = 0; i < 5; ++i) Tweens::Update(UpdateType::Normal, 0.0f, 0.1f);
  EXPECT_TRUE(shown);
  EXPECT_FALSE(s.IsPlaying());
  // The factor is 0.4 / 0.2 = 2, so the way back takes 0.2 s: the first 0.1 s frame is not enough
  // and the second closes it.
  s.SetTimeScale(0.4f / 0.2f);
  s.PlayBackwards();
  Tweens::Update(UpdateType::Normal, 0.0f, 0.1f);
  EXPECT_FALSE(closed);
  Tweens::Update(UpdateType::Normal, 0.0f, 0.1f);
  EXPECT_TRUE(closed);
  EXPECT_NEAR(scale.v, 0.3f, 1e-5f);
  EXPECT_TRUE(s.IsActive());
  Time::set_timeScale(1.0f);
}

// ---- dt-split invariance ----------------------------------------------------

// A builder whose callbacks all go to one trace; the run reports the trace,
// the value and the loop count.
struct Outcome {
  std::string trace;
  float value;
  int loops;
  // Compares the float value exactly as well; the random splits below avoid this operator for that
  // reason.
  bool operator==(const Outcome&) const = default;
};
// Lets the test framework print both outcomes in readable form when they differ.
std::ostream& operator<<(std::ostream& o, const Outcome& x) {
  return o << "[" << x.trace << "] value " << x.value << " loops " << x.loops;
}

using Builder = std::function<TweenHandle(Recorder&, Value&)>;

// Builds a fresh tween, plays it through the given ticks and returns what happened. The outcome is
// taken before KillAll, and KillAll must come before the return because the callbacks refer to the
// local recorder and counter.
Outcome Play(const Builder& build, const std::vector<float>& dts) {
  Recorder rec;
  Value v;
  TweenHandle h = build(rec, v);
  int loops = 0;
  h.OnStepComplete([&] {
    ++loops;
    rec.words.push_back("step");
  });
  for (float dt : dts) Tick(dt);
  Outcome o{rec.TakeEvents(), v.v, loops};
  Tweens::KillAll();
  return o;
}

std::vector<float> Even(float total, int pieces) { return std::vector<float>(pieces, total / pieces); }

TEST_F(TweenTest, FrameTimesNeverChangeWhatFires) {
  auto mark = [](Recorder& r, const char* w) { return [&r, w] { r.words.push_back(w); }; };
  struct Case {
    const char* name;
    Builder build;
    float total;
    // Times at which a loop turns or an item sits. A tick that stops exactly there must neither
    // lose an event nor fire it twice.
    std::vector<float> boundaries;  // ticks that land on each one
  };
  // The totals cover whole runs, such as 3 × (0.5 + 0.25) = 2.25 for the looping sequence. The
  // endless yoyo is the exception: it is cut at 2.25, halfway through its fifth loop. Callbacks at
  // both ends of a loop make the seam the hardest moment, and the zero-length child must jump once
  // in each loop.
  const std::vector<Case> cases = {
      {"value tween with restart loops", [](Recorder&, Value& v) { return v.To(1, 0.5f).SetLoops(4); }, 2.0f,
       {0.5f, 1.0f, 1.5f, 2.0f}},
      {"value tween yoyo, endless", [](Recorder&, Value& v) { return v.To(1, 0.5f).SetLoops(-1, LoopType::Yoyo); },
       2.25f, {0.5f, 1.0f, 1.5f, 2.0f}},
      {"looping sequence with callbacks on every edge",
       [mark](Recorder& r, Value& v) {
         Sequence s = Tweens::NewSequence().SetLoops(3);
         s.InsertCallback(0, mark(r, "zero")).Append(v.To(1, 0.5f)).AppendCallback(mark(r, "mid"));
         s.Append(Tweens::DelayedCall(0.25f, mark(r, "nested"), false)).AppendCallback(mark(r, "end"));
         return TweenHandle(s);
       },
       2.25f, {0.5f, 0.75f, 1.25f, 1.5f, 2.0f, 2.25f}},
      {"yoyo sequence turning on its callbacks",
       [mark](Recorder& r, Value& v) {
         Sequence s = Tweens::NewSequence().SetLoops(4, LoopType::Yoyo);
         s.InsertCallback(0, mark(r, "zero")).Append(v.To(1, 0.5f)).AppendCallback(mark(r, "end"));
         return TweenHandle(s);
       },
       2.0f, {0.5f, 1.0f, 1.5f, 2.0f}},
      {"zero-length child in a loop",
       [mark](Recorder& r, Value& v) {
         Sequence s = Tweens::NewSequence().SetLoops(2);
         s.AppendInterval(0.25f).Append(v.To(1, 0).OnComplete(mark(r, "jump"))).AppendInterval(0.25f);
         return TweenHandle(s);
       },
       1.0f, {0.25f, 0.5f, 0.75f, 1.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The whole time in a single tick is the reference; every finer split must match it.
    const Outcome one = Play(c.build, {c.total});
    EXPECT_EQ(Play(c.build, Even(c.total, 9)), one);
    EXPECT_EQ(Play(c.build, Even(c.total, 64)), one);
    // Ticks landing exactly on every boundary.
    std::vector<float> landing;
    float at = 0.0f;
    for (float b : c.boundaries) {
      landing.push_back(b - at);
      at = b;
    }
    // Needed by the endless case, whose last boundary is 2.0 while its total is 2.25.
    if (at < c.total) landing.push_back(c.total - at);
    EXPECT_EQ(Play(c.build, landing), one);
    // Uneven splits.
    std::mt19937 random(7);
    // The fixed seed repeats the same splits on each run, so a failing trial can be reproduced.
    for (int trial = 0; trial < 5; ++trial) {
      std::vector<float> dts;
      float left = c.total;
      while (left > 1e-4f) {
        // Capping the step at what is left keeps the ticks from running past the total.
        float dt = std::min(left, std::uniform_real_distribution<float>(0.001f, 0.4f)(random));
        dts.push_back(dt);
        left -= dt;
      }
      Outcome o = Play(c.build, dts);
      EXPECT_EQ(o.trace, one.trace) << "trial " << trial;
      EXPECT_EQ(o.loops, one.loops);
      // Sums of random steps carry rounding error, so the value gets a tolerance, while the trace
      // and loop count must still match exactly.
      EXPECT_NEAR(o.value, one.value, 1e-3f);
    }
  }
}

}  // namespace
