// The first five shipped levels, built the way the game scene builds them:
// star times that rise from three stars to one, checkpoints listed in riding
// order between the start and the finish, and a bike that rests on the ground
// wherever a run can start (the start point and every checkpoint).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/Checkpoint.h"
#include "Game/Gameplay/Finish.h"
#include "Game/Gameplay/Level.h"
#include "Game/Gameplay/LevelConstructor.h"
#include "Game/LevelObjects/TriggerTutorialSpin.h"
#include "Game/Types/GameTypes.h"
#include "Game/support/BusRecorder.h"

namespace {

using Engine::GameObject;
using Game::DataGame;

// Covers indices 0 to 4; index 0 is the tutorial level, which has its own rules below.
constexpr int kFirstLevels = 5;
// How long the bike is left alone before its position and crashes are read.
constexpr float kRestSeconds = 1.5f;

struct ShippedLevels : ::testing::Test {
  // Declared before the recorder, so the engine is built first and destroyed last.
  Engine::HeadlessHost host;
  test::BusRecorder bus;

  ShippedLevels() {
    Game::RegisterGameTypes();
    Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("ScriptableObjectManager"));
  }
  // The level choice is static and would otherwise leak into later tests.
  ~ShippedLevels() override {
    DataGame::SetLevelIndex(0);
    DataGame::SetLevelCheckpointIndex(0);
  }

  // Builds level `index` resumed after `reached` checkpoints, lets the bike
  // settle without input, and reports where it is; the level is then removed.
  struct Rest {
    float startX = 0.0f;
    float x = 0.0f;
    int crashes = 0;
    int checkpoints = 0;
  };
  Rest RestAt(int index, int reached) {
    // Both fields must be set before the constructor component is added, because it reads them
    // while being added.
    DataGame::SetLevelIndex(index);
    DataGame::SetLevelCheckpointIndex(reached);
    bus.crashes = 0;
    GameObject* holder = GameObject::Create("LevelConstructor");
    // Adding the component builds the level and the bike at once: both are used below without a
    // step.
    auto* constructor = holder->AddComponent<Game::LevelConstructor>();
    GameObject* bike = constructor->PlayerTransform()->gameObject();
    Rest rest;
    std::vector<Game::Checkpoint*> checkpoints;
    constructor->GetLevel()->gameObject()->GetComponentsInChildren(checkpoints);
    rest.checkpoints = static_cast<int>(checkpoints.size());
    // Taken before any step, so it is the place where the bike was put, not where it settled.
    rest.startX = bike->transform()->position().x;
    host.StepSeconds(kRestSeconds);
    rest.x = bike->transform()->position().x;
    rest.crashes = bus.crashes;
    // Level, bike and holder are removed one by one, as destroying the holder is not relied on to
    // take the others along. The level is reached through the constructor, so the holder must go
    // last.
    Engine::Object::DestroyImmediate(constructor->GetLevel()->gameObject());
    Engine::Object::DestroyImmediate(bike);
    Engine::Object::DestroyImmediate(holder);
    return rest;
  }
};

TEST_F(ShippedLevels, StarTimesCheckpointsAndFinishAreInRidingOrder) {
  for (int index = 0; index < kFirstLevels; ++index) {
    SCOPED_TRACE("level index " + std::to_string(index));
    DataGame::SetLevelIndex(index);
    DataGame::SetLevelCheckpointIndex(0);
    GameObject* holder = GameObject::Create("LevelConstructor");
    auto* constructor = holder->AddComponent<Game::LevelConstructor>();
    Game::Level* level = constructor->GetLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_GT(level->TimeGet3Star(), 0);
    // The times must differ strictly. If the three-star and two-star times were equal, no finish
    // could ever earn exactly two stars.
    EXPECT_LT(level->TimeGet3Star(), level->TimeGet2Star());
    EXPECT_LT(level->TimeGet2Star(), level->TimeGet1Star());

    std::vector<Game::Checkpoint*> checkpoints;
    level->gameObject()->GetComponentsInChildren(checkpoints);
    std::vector<Game::Finish*> finishes;
    level->gameObject()->GetComponentsInChildren(finishes);
    // Stops the test unless there is exactly one finish, as the lines below read element 0.
    ASSERT_EQ(finishes.size(), 1u);
    const Engine::Collider2D* line = finishes[0]->GetComponent<Engine::Collider2D>();
    ASSERT_NE(line, nullptr);
    // A trigger reports the bike's touch without blocking it.
    EXPECT_TRUE(line->isTrigger());
    // Holds the position of the last point passed: first the start, then each checkpoint in turn.
    // Every one must lie strictly further right, and the finish beyond the last. In a level
    // without checkpoints the finish is compared with the start.
    float x = level->StartPos().x;
    for (const Game::Checkpoint* checkpoint : checkpoints) {
      EXPECT_GT(checkpoint->transform()->position().x, x) << "a resume picks checkpoints by their list position";
      x = checkpoint->transform()->position().x;
    }
    EXPECT_GT(finishes[0]->transform()->position().x, x);
    if (index > 0) {
      EXPECT_FALSE(checkpoints.empty()) << "past the tutorial every level can be resumed";
    }

    std::vector<Game::TriggerTutorialSpin*> spins;
    level->gameObject()->GetComponentsInChildren(spins);
    EXPECT_EQ(spins.size(), index == 0 ? 1u : 0u) << "only the tutorial level teaches the spin";
    // The level is cleared away before the next one is built, so two levels never stand in the
    // scene together.
    Engine::Object::DestroyImmediate(level->gameObject());
    Engine::Object::DestroyImmediate(constructor->PlayerTransform()->gameObject());
    Engine::Object::DestroyImmediate(holder);
  }
}

TEST_F(ShippedLevels, TheBikeRestsOnTheGroundAtTheStartAndAtEveryCheckpoint) {
  for (int index = 0; index < kFirstLevels; ++index) {
    // The number of checkpoints is known only once the level is built, so the bound starts at 0
    // and the first pass raises it. With two checkpoints, `reached` runs through 0, 1 and 2, which
    // makes three starts.
    int checkpoints = 0;
    for (int reached = 0; reached <= checkpoints; ++reached) {
      SCOPED_TRACE("level index " + std::to_string(index) + ", checkpoints reached " + std::to_string(reached));
      const Rest rest = RestAt(index, reached);
      checkpoints = rest.checkpoints;
      EXPECT_EQ(rest.crashes, 0);
      // Drift is measured from the spot where the bike was placed; up to one unit either way is
      // accepted as settling.
      EXPECT_NEAR(rest.x, rest.startX, 1.0f) << "standing, not rolling away or falling";
    }
  }
}

}  // namespace
