// Tweens are recycled: a dead tween's memory and slot go to the next one
// made. A handle kept from the dead tween must never reach its successor,
// and making tweens over and over must stop taking memory from the heap.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/Tween/TweenPool.h"
#include "TweenRecorder.h"

namespace {

using namespace tweentest;

TEST_F(TweenTest, AStaleHandleNeverControlsTheTweenThatReusedItsMemory) {
  struct Death {
    const char* name;
    std::function<void(TweenHandle)> kill;
  };
  const Death deaths[] = {
      {"killed", [](TweenHandle h) { h.Kill(); }},
      {"completed and auto-killed", [](TweenHandle) { Tick(1.0f); }},
      {"killed with every tween", [](TweenHandle) { Tweens::KillAll(); }},
      {"completed by its own kill", [](TweenHandle h) { h.Kill(true); }},
  };
  for (const Death& death : deaths) {
    SCOPED_TRACE(death.name);
    Value old;
    TweenHandle stale = old.To(1, 1);
    death.kill(stale);
    ASSERT_FALSE(stale.IsActive());

    const size_t heapBefore = TweenPool::heapBlocks();
    Value v;
    std::string fired;
    TweenHandle next = v.To(10, 1).OnComplete([&] { fired += "next "; });
    EXPECT_EQ(TweenPool::heapBlocks(), heapBefore) << "the successor reuses the dead tween's memory";

    stale.Pause();
    stale.Goto(0.9f);
    stale.Complete(true);
    stale.Rewind();
    stale.SetTimeScale(0.0f);
    stale.SetEase(Ease::InQuad).SetLoops(3).OnComplete([&] { fired += "stale "; });
    stale.Kill();
    EXPECT_FALSE(stale.IsActive());

    ASSERT_TRUE(next.IsPlaying());
    EXPECT_EQ(next.TimeScale(), 1.0f);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(v.v, 5.0f);
    Tick(0.5f);
    EXPECT_FLOAT_EQ(v.v, 10.0f);
    EXPECT_EQ(fired, "next ");
    EXPECT_FALSE(next.IsActive());
  }
}

TEST_F(TweenTest, MakingTweensAgainAndAgainStopsGrowingThePool) {
  Value a, b;
  int calls = 0;
  const std::string big(40, 'x');  // a capture too large to sit inside the callable
  auto round = [&] {
    Tweens::DelayedCall(0.25f, [&calls] { ++calls; });
    Tweens::Value(0, 1, 0.5f, [&a](float x) { a.v = x; });
    Sequence s = Tweens::NewSequence();
    s.Append(a.To(2, 0.25f)).Join(b.To(3, 0.5f)).AppendCallback([&calls, big] { calls += big.size() > 0; });
    s.InsertCallback(0.1f, [&calls] { ++calls; }).OnComplete([&calls] { ++calls; });
    b.To(4, 0.75f).OnUpdate([&calls, big] { calls += big.empty(); });
    Tick(1.0f);  // everything ends and is recycled
  };
  round();
  const size_t warm = TweenPool::heapBlocks();
  for (int i = 0; i < 20; ++i) round();
  EXPECT_EQ(TweenPool::heapBlocks(), warm);
  EXPECT_EQ(calls, 21 * 4);
  EXPECT_EQ(Tweens::activeCount(), 0);
}

TEST_F(TweenTest, NumberTweensHoldTheirOwnValue) {
  struct Row {
    const char* name;
    std::function<void(TweenHandle)> set;
    std::vector<float> values;  // at once, after 0.5 s, after 1 s
  };
  const Row rows[] = {
      {"plain", [](TweenHandle) {}, {6, 10}},
      {"from", [](TweenHandle h) { h.From(); }, {10, 6, 2}},
      {"relative", [](TweenHandle h) { h.SetRelative(); }, {7, 12}},
      {"relative from", [](TweenHandle h) { h.From(true); }, {12, 7, 2}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<float> seen;
    TweenHandle h = Tweens::Value(2, 10, 1, [&](float x) { seen.push_back(x); }).SetEase(Ease::Linear);
    row.set(h);
    Tick(0.5f);
    Tick(0.5f);
    EXPECT_EQ(seen, row.values);
  }
}

}  // namespace
