// Every level of the game catalogue, normal and challenge, ships a ghost
// recorded from its shipped replay: the ghost a player races until they have
// a best ride of their own.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Host/HeadlessHost.h"
#include "Game/Data/GameFactory.h"
#include "Game/Ghost/BestRides.h"
#include "Game/Replay/RideSetup.h"
#include "Game/Types/GameTypes.h"

namespace {

constexpr const char* kRecordHint = "record the shipped ghosts again with scripts/record-ghosts";

TEST(ShippedGhosts, EveryLevelShipsTheGhostOfItsShippedReplay) {
  Engine::HeadlessHost host;
  Game::RegisterGameTypes();
  Game::RideSetup{}.Resolved();  // opens the catalogue
  for (const bool challenge : {false, true}) {
    const auto& levels = challenge ? Game::GameFactory::LevelChallengePrefabs() : Game::GameFactory::LevelPrefabs();
    ASSERT_FALSE(levels.empty());
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
      const std::string name = levels[static_cast<size_t>(level)].name();
      SCOPED_TRACE(name);
      const std::optional<Game::BestRide> ghost = Game::BestRides::LoadShipped(level, challenge);
      ASSERT_TRUE(ghost) << name << " has no usable shipped ghost: " << kRecordHint;
      const Game::Replay replay =
          Game::Replay::Load(Engine::AssetDatabase::DefaultRoot() / "replays" / (name + ".replay"));
      EXPECT_EQ(ghost->replay.Serialize(), replay.Serialize())
          << name << "'s ghost is not the ride of its shipped replay: " << kRecordHint;
      EXPECT_EQ(static_cast<uint64_t>(ghost->track.steps()), replay.StepCount());
      EXPECT_GT(ghost->time(), 0.0f);
    }
  }
}

}  // namespace
