// The skilled-ride search on a shipped level with the real engine: a prefix
// is held step for step before the autopilot rides on, the search's ride is no
// slower than the tempers it starts from and plays back as a replay, and its
// kept state resumes the search, or restarts it when the kept ride no longer
// rides the same; a deadline stops it where a rerun carries on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Game/Replay/HeadlessRide.h"
#include "tools/search/PrefixDriver.h"
#include "tools/search/RideSearch.h"

namespace {

using Game::RideOutcome;

constexpr int kLevel = 1;  // short, with hills and a checkpoint

Game::RideRun Play(const Game::Replay& replay) {
  Game::RideRequest request;
  request.replay = &replay;
  return Game::RideHeadless(request);
}

Game::RideResult Temper(uint64_t seed) {
  Game::RideRequest request;
  request.setup.level = kLevel;
  request.autopilotSeed = seed;
  return Game::RideHeadless(request).result;
}

class SearchState : public ::testing::Test {
 protected:
  void SetUp() override {
    // A folder of its own: other checkouts may run the same test at the same time.
    std::random_device rd;
    folder_ = std::filesystem::temp_directory_path() / ("flipride-search-" + std::to_string(rd()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }

  Search::SearchOptions Options() const {
    Search::SearchOptions options;
    options.setup.level = kLevel;
    options.state = folder_ / "Level01";
    options.tempers = 2;
    options.rollouts = 1;
    options.segments = {500};
    return options;
  }
  Search::Ride Run(std::vector<std::string>& log, Search::SearchOptions options) const {
    return Search::RideSearch(options, [&log](const std::string& line) { log.push_back(line); }).Run();
  }
  Search::Ride Run(std::vector<std::string>& log) const { return Run(log, Options()); }
  static bool Logged(const std::vector<std::string>& log, const std::string& part) {
    for (const std::string& line : log)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path folder_;
};

TEST(PrefixDriver, HoldsThePrefixStepForStepThenTheAutopilotRidesOnToTheFinish) {
  // Waiting, then the throttle with a back lean: nothing the autopilot would press.
  std::vector<uint8_t> prefix(30, 0x0);
  prefix.insert(prefix.end(), 40, 0x5);
  Game::RideRequest request;
  request.setup.level = kLevel;
  request.record = true;
  request.makeDriver = [&prefix] { return std::make_unique<Search::PrefixDriver>(prefix, 1); };
  const Game::RideRun run = Game::RideHeadless(request);

  ASSERT_EQ(run.result.outcome, RideOutcome::Finish) << run.result.ToJson();
  for (size_t step = 0; step < prefix.size(); ++step)
    ASSERT_EQ(run.recording.At(step).Bits(), prefix[step]) << "step " << step;
  // The bot took over: it was not left holding the prefix's last press.
  EXPECT_NE(run.recording.At(prefix.size() + 50).Bits(), 0x5);
  // What was ridden is a replay like any other.
  EXPECT_EQ(Play(run.recording).result.hash, run.result.hash);
}

TEST_F(SearchState, TheRideFoundIsNoSlowerThanTheTempersAndPlaysBackAsAReplay) {
  std::vector<std::string> log;
  const Search::Ride ride = Run(log);
  ASSERT_EQ(ride.result.outcome, RideOutcome::Finish);
  for (uint64_t seed : {1, 2}) {
    const Game::RideResult temper = Temper(seed);
    if (temper.outcome == RideOutcome::Finish) {
      EXPECT_LE(ride.result.time, temper.time) << "temper " << seed;
    }
  }
  const Game::RideRun played = Play(ride.replay);
  EXPECT_EQ(played.result.outcome, RideOutcome::Finish);
  EXPECT_EQ(played.result.hash, ride.replay.hash);
  EXPECT_FLOAT_EQ(played.result.time, ride.result.time);
}

TEST_F(SearchState, ARerunResumesFromTheKeptStateAndAChangedRideStartsAgain) {
  std::vector<std::string> first, second, third;
  const Search::Ride ride = Run(first);
  ASSERT_TRUE(std::filesystem::exists(folder_ / "Level01.replay"));

  // Finished: the rerun rides nothing new and returns the same ride.
  const Search::Ride resumed = Run(second);
  EXPECT_TRUE(Logged(second, "resumed")) << second.front();
  EXPECT_FALSE(Logged(second, "temper"));
  EXPECT_EQ(resumed.replay.hash, ride.replay.hash);

  // A kept ride that no longer ends as it says (the game changed under it) is not trusted.
  Game::Replay changed = ride.replay;
  changed.hash ^= 1;
  changed.Save(folder_ / "Level01.replay");
  const Search::Ride again = Run(third);
  EXPECT_TRUE(Logged(third, "starting again"));
  EXPECT_TRUE(Logged(third, "temper"));
  EXPECT_EQ(again.result.outcome, RideOutcome::Finish);
  EXPECT_EQ(Play(again.replay).result.hash, again.replay.hash);
}

TEST_F(SearchState, AGivenRideThatStillFinishesIsKeptWithTheStateItEndsInNow) {
  // Its presses finish the level, but its recorded end is from before the game changed.
  std::vector<std::string> first, second;
  Game::Replay given = Run(first).replay;
  given.hash ^= 1;
  Search::SearchOptions options = Options();
  options.state = folder_ / "Given";
  options.start = given;
  options.deadline = std::chrono::steady_clock::now();
  const Search::Ride ride = Run(second, options);
  ASSERT_TRUE(Logged(second, "the ride given"));
  EXPECT_EQ(ride.replay.hash, Play(ride.replay).result.hash);
  EXPECT_EQ(ride.replay.hash, given.hash ^ 1);
}

TEST_F(SearchState, ADeadlineStopsAtASegmentBoundaryAndARerunCarriesOnFromThere) {
  std::vector<std::string> first, second;
  Search::SearchOptions hurried = Options();
  hurried.deadline = std::chrono::steady_clock::now();
  const Search::Ride early = Run(first, hurried);
  EXPECT_TRUE(Logged(first, "out of time at pass 1, step 0"));
  EXPECT_FALSE(Logged(first, "a press tried"));
  ASSERT_EQ(early.result.outcome, RideOutcome::Finish);

  const Search::Ride later = Run(second);
  EXPECT_TRUE(Logged(second, "resumed at pass 1, step 0"));
  EXPECT_LE(later.result.time, early.result.time);
}

}  // namespace
