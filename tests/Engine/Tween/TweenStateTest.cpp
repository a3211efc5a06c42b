// State × operation: every operation from every state a tween can be in,
// checked for the callbacks it fires, the flags after it, and the value.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "TweenRecorder.h"

namespace {

using namespace tweentest;

// 2 → 10 over 1 s after a 0.5 s delay, linear, not auto-killed.
struct Subject {
  Value v;
  TweenHandle h;
  explicit Subject(Recorder& rec) {
    v.v = 2;
    h = rec.Watch(v.To(10, 1).SetDelay(0.5f).SetAutoKill(false));
  }
};

struct State {
  const char* name;
  std::function<void(TweenHandle)> reach;
};

struct Op {
  const char* name;
  std::function<void(TweenHandle)> apply;
};

// What one operation did: callbacks, then flags (Playing, Complete, Active), then the value.
struct Result {
  std::string callbacks;
  std::string flags;
  float value;
};

std::string Flags(TweenHandle h) {
  std::string f;
  f += h.IsPlaying() ? "P" : "-";
  f += h.IsComplete() ? "C" : "-";
  f += h.IsActive() ? "A" : "-";
  return f;
}

TEST_F(TweenTest, EveryOperationFromEveryState) {
  const State states[] = {
      {"fresh", [](TweenHandle) {}},
      {"delaying", [](TweenHandle) { Tick(0.25f); }},
      {"mid", [](TweenHandle) { Tick(1.0f); }},
      {"complete", [](TweenHandle) { Tick(2.0f); }},
      {"rewound by backwards play",
       [](TweenHandle h) {
         Tick(1.0f);
         h.PlayBackwards();
         Tick(1.0f);
       }},
      {"killed",
       [](TweenHandle h) {
         Tick(1.0f);
         h.Kill();
       }},
  };
  const Op ops[] = {
      {"Play", [](TweenHandle h) { h.Play(); }},
      {"Pause", [](TweenHandle h) { h.Pause(); }},
      {"PlayForward", [](TweenHandle h) { h.PlayForward(); }},
      {"PlayBackwards", [](TweenHandle h) { h.PlayBackwards(); }},
      {"Restart", [](TweenHandle h) { h.Restart(); }},
      {"Rewind", [](TweenHandle h) { h.Rewind(); }},
      {"Complete", [](TweenHandle h) { h.Complete(); }},
      {"Kill", [](TweenHandle h) { h.Kill(); }},
      {"Goto(0.5)", [](TweenHandle h) { h.Goto(0.5f); }},
  };
  // expected[state][op]
  const std::vector<std::vector<Result>> expected = {
      // fresh: playing, nothing applied yet
      {{"", "P-A", 2}, {"pause", "--A", 2}, {"", "P-A", 2}, {"", "P-A", 2}, {"", "P-A", 2},
       {"", "--A", 2}, {"update complete pause", "-CA", 10}, {"kill", "---", 2}, {"update", "--A", 6}},
      // delaying: the same, the delay has not run out
      {{"", "P-A", 2}, {"pause", "--A", 2}, {"", "P-A", 2}, {"", "P-A", 2}, {"", "P-A", 2},
       {"", "--A", 2}, {"update complete pause", "-CA", 10}, {"kill", "---", 2}, {"update", "--A", 6}},
      // mid: at 0.5 s of 1
      {{"", "P-A", 6}, {"pause", "--A", 6}, {"", "P-A", 6}, {"", "P-A", 6}, {"update rewind", "P-A", 2},
       {"update rewind", "--A", 2}, {"update complete pause", "-CA", 10}, {"kill", "---", 6}, {"update", "--A", 6}},
      // complete, paused at the end
      {{"", "-CA", 10}, {"", "-CA", 10}, {"", "-CA", 10}, {"play", "PCA", 10}, {"update rewind play", "P-A", 2},
       {"update rewind", "--A", 2}, {"", "-CA", 10}, {"kill", "---", 10}, {"update", "--A", 6}},
      // rewound by playing backwards: paused at the start, direction backwards
      {{"", "--A", 2}, {"", "--A", 2}, {"play", "P-A", 2}, {"", "--A", 2}, {"play", "P-A", 2},
       {"", "--A", 2}, {"update complete", "-CA", 10}, {"kill", "---", 2}, {"update", "--A", 6}},
      // killed: nothing answers
      {{"", "---", 6}, {"", "---", 6}, {"", "---", 6}, {"", "---", 6}, {"", "---", 6},
       {"", "---", 6}, {"", "---", 6}, {"", "---", 6}, {"", "---", 6}},
  };
  for (size_t s = 0; s < std::size(states); ++s) {
    for (size_t o = 0; o < std::size(ops); ++o) {
      SCOPED_TRACE(std::string(states[s].name) + " × " + ops[o].name);
      Subject subject(rec);
      states[s].reach(subject.h);
      rec.Take();
      ops[o].apply(subject.h);
      const Result& want = expected[s][o];
      EXPECT_EQ(rec.Take(), want.callbacks);
      EXPECT_EQ(Flags(subject.h), want.flags);
      EXPECT_NEAR(subject.v.v, want.value, 1e-5f);
      Tweens::KillAll();
      rec.Take();
    }
  }
}

TEST_F(TweenTest, RestartRunsTheDelayAgainAndPlayingBackwardsNeedsSomethingToPlay) {
  Value v;
  TweenHandle h = rec.Watch(v.To(10, 1).SetDelay(0.5f).SetAutoKill(false));
  Tick(1.0f);
  h.Restart();
  rec.Take();
  Tick(0.25f);
  EXPECT_EQ(rec.Take(), "");  // in the delay again
  Tick(0.5f);
  EXPECT_EQ(rec.Take(), "update");
  EXPECT_NEAR(v.v, 2.5f, 1e-5f);

  // Backwards from a fresh tween only turns it round: it stops at the start.
  Value w;
  TweenHandle b = rec.Watch(w.To(10, 1), "b");
  b.PlayBackwards();
  Tick(0.25f);
  EXPECT_FALSE(b.IsPlaying());
  EXPECT_EQ(w.v, 0.0f);
}

}  // namespace
