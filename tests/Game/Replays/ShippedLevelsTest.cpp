// Every level of the game catalogue, normal and challenge: its shipped replay
// (the level's skilled ride) still finishes it with three stars and ends in
// the recorded state (so a change to the physics, the bike or the level shows
// up at once), and the autopilot still
// reaches the finish from each of its checkpoints, where a revive puts the
// player.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/HeadlessHost.h"
#include "Game/Gameplay/Checkpoint.h"
#include "Game/Replay/HeadlessRide.h"
#include "Game/Types/GameTypes.h"
#include "Game/support/FramePaces.h"

namespace {

constexpr const char* kRecordHint =
    "record its skilled ride with tools/levels/record_skilled.py, which also sets its star times (docs/levels.md)";
constexpr int kAutopilotSeeds = 24;  // the tempers the skilled recorder tries, per checkpoint

struct ShippedLevel {
  int index = 0;
  bool challenge = false;
  std::string name;  // the level template's, which is also the replay's file name
};

// Read from the catalogue file when the tests are listed, so every level
// gets its own test case.
std::vector<ShippedLevel> CatalogueLevels() {
  std::vector<ShippedLevel> levels;
  std::ifstream file(Engine::AssetDatabase::DefaultRoot() / "catalogues" / "GameFactory.asset.json");
  if (!file) return levels;
  const Engine::Json catalogue = Engine::Json::parse(file, nullptr, false);
  if (catalogue.is_discarded()) return levels;
  for (const auto& [key, challenge] : {std::pair{"_levelPrefabs", false}, std::pair{"_levelChallengePrefabs", true}}) {
    const auto list = catalogue.find(key);
    if (list == catalogue.end() || !list->is_array()) continue;
    for (size_t i = 0; i < list->size(); ++i)
      if ((*list)[i].is_string()) levels.push_back({static_cast<int>(i), challenge, (*list)[i].get<std::string>()});
  }
  return levels;
}

void PrintTo(const ShippedLevel& level, std::ostream* out) { *out << level.name; }

std::filesystem::path ReplayFile(const ShippedLevel& level) {
  return Engine::AssetDatabase::DefaultRoot() / "replays" / (level.name + ".replay");
}

class ShippedLevels : public ::testing::TestWithParam<ShippedLevel> {};

TEST_P(ShippedLevels, ItsReplayStillFinishesInTheRecordedState) {
  const ShippedLevel& level = GetParam();
  const auto path = ReplayFile(level);
  ASSERT_TRUE(std::filesystem::exists(path)) << level.name << " has no replay (" << path.string() << "): " << kRecordHint;
  const Game::Replay replay = Game::Replay::Load(path);
  ASSERT_EQ(replay.level, level.index) << path.string() << " was recorded on another level: " << kRecordHint;
  ASSERT_EQ(replay.challenge, level.challenge) << path.string() << " was recorded on another list: " << kRecordHint;
  EXPECT_EQ(replay.checkpoint, 0) << "a level's replay rides it from the start";
  ASSERT_EQ(replay.outcome, Game::RideOutcome::Finish) << path.string() << " is a ride that did not finish";

  // At the headless rate, and at a busy window's uneven one: the same ride, the same flips, the same score.
  std::vector<Game::RideResult> results;
  for (const GameTest::FramePace& pace : {GameTest::SteadyPace(60), GameTest::JitteredPace(level.index + 1)}) {
    SCOPED_TRACE(pace.name);
    Game::RideRequest request;
    request.replay = &replay;
    request.frameDeltas = pace.deltas;
    const Game::RideRun run = Game::RideHeadless(request);
    EXPECT_EQ(run.result.outcome, Game::RideOutcome::Finish)
        << level.name << "'s replay no longer finishes: " << run.result.ToJson() << "; if the level or the bike "
        << "changed on purpose, " << kRecordHint;
    EXPECT_EQ(run.result.hash, replay.hash)
        << level.name << "'s replay no longer ends in the recorded state (the physics, the bike or the level rides "
        << "differently); if that is on purpose, " << kRecordHint;
    EXPECT_EQ(run.result.steps, replay.StepCount());
    EXPECT_EQ(run.result.stars, 3) << level.name << "'s replay is its skilled ride, whose time sets the star times, so "
                                   << "it earns three stars: " << run.result.ToJson() << "; " << kRecordHint;
    results.push_back(run.result);
  }
  ASSERT_EQ(results.size(), 2u);
  EXPECT_EQ(results[0].flips, results[1].flips) << "the flips counted depend on the frame rate";
  EXPECT_EQ(results[0].time, results[1].time) << "the scored time depends on the frame rate";
}

TEST_P(ShippedLevels, TheAutopilotFinishesFromEachCheckpoint) {
  const ShippedLevel& level = GetParam();
  const int checkpoints = [&] {
    Engine::HeadlessHost host;
    Game::RegisterGameTypes();
    return Game::RideSetup{level.index, level.challenge, 0, 1}.CheckpointCount();
  }();
  ASSERT_GE(checkpoints, 0) << "the catalogue names " << level.name << ", which is no level template";
  for (int k = 1; k <= checkpoints; ++k) {
    SCOPED_TRACE("resumed at checkpoint " + std::to_string(k));
    Game::RideRequest request;
    request.setup = {level.index, level.challenge, k, 1};
    const Game::RideRun run = Game::RideAutopilotUntilFinish(request, 1, kAutopilotSeeds);
    EXPECT_EQ(run.result.outcome, Game::RideOutcome::Finish)
        << level.name << " resumed at checkpoint " << k << " (a revive puts the player there) does not reach the "
        << "finish in " << kAutopilotSeeds << " autopilot rides; last: " << run.result.ToJson()
        << ". A checkpoint close before a jump or a hazard that needs a run-up leaves a revived rider too slow.";
  }
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ShippedLevels, ::testing::ValuesIn(CatalogueLevels()),
                         [](const ::testing::TestParamInfo<ShippedLevel>& level) { return level.param.name; });

TEST(ShippedLevelList, TheCatalogueListsLevels) { EXPECT_FALSE(CatalogueLevels().empty()); }

}  // namespace
