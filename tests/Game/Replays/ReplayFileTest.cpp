// The replay file: run-length encoding, lookups past the end, the text form
// read back as written, and clear messages for files that are wrong.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Game/Replay/Replay.h"

namespace {

using Game::ControlSnapshot;
using Game::Replay;

// Exercises a replay from appended steps to text and back. Sample builds one ride whose runs and
// header values are known, and the first two tests check it by step lookup, by its text and
// through a saved file. The last test feeds broken texts to Parse and looks for the telling part
// of each error message. Changing Sample shifts the step numbers and the run text the other tests
// expect.
const ControlSnapshot kThrottle{true, false, false, false};
// In the text form the first three members count 1, 2 and 4, so throttle with left is written as 1
// + 4 = 5.
const ControlSnapshot kThrottleLeft{true, false, true, false};
const ControlSnapshot kBrake{false, true, false, false};

// The steps fall out as 0 to 2 idle, 3 to 502 throttle, 503 to 509 throttle with left, 510 brake,
// and 511 to 550 alternating, 551 in all. The last index, 39, is odd, so the ride ends on plain
// throttle.
Replay Sample() {
  Replay r;
  r.level = 12;
  r.challenge = true;
  r.checkpoint = 2;
  r.seed = 77;
  r.outcome = Game::RideOutcome::Finish;
  // The leading zero matters: printed without padding the hash would have 15 digits, and Parse
  // refuses a hash that is short of 16.
  r.hash = 0x0123456789abcdefull;
  for (int i = 0; i < 3; ++i) r.Append({});
  for (int i = 0; i < 500; ++i) r.Append(kThrottle);
  for (int i = 0; i < 7; ++i) r.Append(kThrottleLeft);
  r.Append(kBrake);
  // Enough runs to wrap the controls over several lines.
  for (int i = 0; i < 40; ++i) r.Append(i % 2 ? kThrottle : kThrottleLeft);
  return r;
}

TEST(ReplayFile, HeldButtonsAreStoredAsRunsAndLookedUpByStep) {
  const Replay r = Sample();
  EXPECT_EQ(r.StepCount(), 551u);
  // Stops the test before the indexing below could run past the end of the list.
  ASSERT_GE(r.Runs().size(), 4u);
  EXPECT_EQ(r.Runs()[1], (Replay::Run{kThrottle.Bits(), 500}));
  EXPECT_EQ(r.At(0), ControlSnapshot{});
  EXPECT_EQ(r.At(2), ControlSnapshot{});
  EXPECT_EQ(r.At(3), kThrottle);
  EXPECT_EQ(r.At(502), kThrottle);
  EXPECT_EQ(r.At(503), kThrottleLeft);
  EXPECT_EQ(r.At(510), kBrake);
  // Past the end the last buttons stay held, as the drive keeps its last input.
  EXPECT_EQ(r.At(550), kThrottle);
  EXPECT_EQ(r.At(100000), kThrottle);
  // With no runs there is no last input to hold, so the lookup gives no buttons.
  EXPECT_EQ(Replay{}.At(5), ControlSnapshot{});
}

TEST(ReplayFile, TheTextFormReadsBackAsWrittenAndSavesWhole) {
  const Replay r = Sample();
  const std::string text = r.Serialize();
  EXPECT_NE(text.find("controls 0x3 1x500 5x7 2x1"), std::string::npos) << text;
  const Replay back = Replay::Parse(text);
  EXPECT_EQ(back.level, 12);
  EXPECT_TRUE(back.challenge);
  EXPECT_EQ(back.checkpoint, 2);
  EXPECT_EQ(back.seed, 77u);
  EXPECT_EQ(back.outcome, Game::RideOutcome::Finish);
  EXPECT_EQ(back.hash, r.hash);
  EXPECT_EQ(back.Runs(), r.Runs());
  // Comparing the whole text also covers whatever the field checks above do not name.
  EXPECT_EQ(back.Serialize(), text);

  // The process id keeps test processes running at the same time out of each other's directory.
  const auto dir = std::filesystem::temp_directory_path() / ("flipride-replay-test-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "Level12.replay";
  r.Save(file);
  EXPECT_EQ(Replay::Load(file).Serialize(), text);
  EXPECT_FALSE(std::filesystem::exists(dir / "Level12.replay.part"));
  std::filesystem::remove_all(dir);
}

TEST(ReplayFile, AWrongFileIsRefusedWithTheLineAndWhatIsWrong) {
  const std::string head = "flipride-replay 1\nlevel 3\nchallenge 0\nseed 1\noutcome finish\nhash 00000000000000ff\n";
  struct Row {
    const char* name;
    std::string text;
    const char* message;
  };
  // Each row breaks one thing. For example, 1x4 gives 4 steps against a header of 10, 1f sets a
  // fifth bit where a snapshot has four buttons, and two runs of 4294967295 add up to more than 32
  // bits can hold.
  const Row rows[] = {
      {"empty", "", "empty file"},
      {"another kind of file", "{\"level\": 3}\n", "not a replay"},
      {"a newer version", "flipride-replay 2\n", "version 2"},
      {"a field missing", "flipride-replay 1\nlevel 3\nsteps 1\ncontrols 1x1\n", "missing field \"challenge\""},
      {"no controls", head + "steps 0\n", "missing the controls"},
      {"cut short", head + "steps 10\ncontrols 1x4\n", "hold 4 steps, the header says 10"},
      {"a run without its length", head + "steps 1\ncontrols 1x\n", "line 8: bad run length"},
      {"not a run", head + "steps 1\ncontrols 11\n", "line 8: bad run \"11\""},
      {"bits naming no button", head + "steps 1\ncontrols 1fx1\n", "name no button"},
      {"a run of nothing", head + "steps 0\ncontrols 1x0\n", "out of range"},
      {"a negative level", "flipride-replay 1\nlevel -3\n", "line 2: bad level"},
      {"an unknown outcome", "flipride-replay 1\noutcome won\n", "unknown outcome \"won\""},
      {"a short hash", "flipride-replay 1\nhash ff\n", "16 hex digits"},
      {"a field twice", "flipride-replay 1\nseed 1\nseed 2\n", "line 3: \"seed\" given twice"},
      {"an unknown field", "flipride-replay 1\nspeed 3\n", "unknown field \"speed\""},
      {"a field after the controls", head + "steps 1\ncontrols 1x1\nlevel 4\n", "after the controls"},
      {"a ride longer than a day", head + "steps 1\ncontrols 1x4294967295 1x4294967295\n", "longer than any ride"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    try {
      Replay::Parse(row.text);
      // Reached only when Parse did not throw. The failure is not fatal, so the remaining rows
      // still run.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << e.what();
    }
  }
  // The file's name is in the message.
  try {
    Replay::Load("/nonexistent/Level03.replay");
    ADD_FAILURE() << "loaded";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Level03.replay"), std::string::npos) << e.what();
  }
}

}  // namespace
