// Clips made on the background worker: one that a source is waiting to play
// is made ahead of those queued in advance, and only once.
#include <gtest/gtest.h>

#include <algorithm>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/support/GatedClip.h"

using namespace Engine;

TEST(AudioClip, AClipWaitedForIsMadeAheadOfTheQueue) {
  test::SynthesisGate gate;
  auto held = gate.Clip("held", 0.01f);
  held->PrepareInBackground();  // keeps the worker at the gate while the rest is queued
  std::vector<std::unique_ptr<AudioClip>> queued;
  for (const char* name : {"a", "b", "c"}) {
    queued.push_back(gate.Clip(name, 0.01f));
    queued.back()->PrepareInBackground();
  }
  auto wanted = gate.Clip("wanted", 0.01f);
  wanted->PrepareNext();
  wanted->PrepareNext();
  gate.Open();
  AudioClip::WaitForBackgroundSynthesis();  // not EnsureReady: that would make a clip on this thread
  for (const auto& c : queued) ASSERT_TRUE(c->ready());
  ASSERT_TRUE(wanted->ready());
  const std::vector<std::string> made = gate.made();
  EXPECT_EQ(made.size(), 5u) << "each clip is made once";
  const auto at = [&](const char* name) { return std::find(made.begin(), made.end(), name) - made.begin(); };
  EXPECT_LT(at("wanted"), at("a"));
  EXPECT_LT(at("a"), at("b"));
  EXPECT_EQ(wanted->samples().size(), wanted->frames());
}

// While a window makes its first frame nothing is synthesized; then the
// clips asked for meanwhile are made, one a source waits for first.
TEST(AudioClip, ClipsAskedForWhileSynthesisIsHeldAreMadeOnceItEnds) {
  test::SynthesisGate gate;
  gate.Open();
  AudioClip::HoldSynthesis(true);
  auto early = gate.Clip("early", 0.01f);
  early->PrepareInBackground();
  auto waited = gate.Clip("waited", 0.01f);
  waited->PrepareNext();
  AudioClip::WaitForBackgroundSynthesis();
  EXPECT_FALSE(early->ready());
  EXPECT_FALSE(waited->ready());
  EXPECT_TRUE(gate.made().empty()) << "made while held";
  AudioClip::HoldSynthesis(false);
  AudioClip::WaitForBackgroundSynthesis();
  ASSERT_TRUE(early->ready());
  ASSERT_TRUE(waited->ready());
  EXPECT_EQ(gate.made(), (std::vector<std::string>{"waited", "early"}));
}
