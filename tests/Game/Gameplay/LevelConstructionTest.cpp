// Building the level and placing the bike from the game data's current-level
// fields: indexes are clamped into the lists, a resume starts on the
// checkpoint at the stored count, and the result is announced once.
#include <vector>

#include "Game/Events/EventLevelConstruct.h"
#include "Game/Gameplay/Checkpoint.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Gameplay/Level.h"
#include "Game/Gameplay/LevelConstructor.h"
#include "GameplayFixture.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace {

using Game::DataGame;
using PFramework::Runtime::StaticBus;

// Runs the level constructor on a stored level index, challenge flag and checkpoint count, then
// checks the level, the bike and the values left in the game data. Building happens inside
// AddComponent, so results are read without stepping a frame. The announcement comes later, on the
// first frame, and is collected in announced. Loops that build several levels remove the level,
// bike and constructor by hand, so that each case starts without the previous one's objects.
struct LevelConstruction : gameplay::GameplayFixture {
  // Raw pointers kept for comparison; they are good only while the level and bike still stand.
  std::vector<std::pair<Game::Level*, Engine::Transform*>> announced;

  LevelConstruction() { StaticBus<Game::EventLevelConstruct>::Subscribe(this, &LevelConstruction::OnConstruct); }
  // Removes the handler from the static bus before the base destructor shuts the host down.
  ~LevelConstruction() override {
    StaticBus<Game::EventLevelConstruct>::Unsubscribe(this, &LevelConstruction::OnConstruct);
  }
  void OnConstruct(const Game::EventLevelConstruct* e) { announced.emplace_back(e->Level(), e->PlayerTransform()); }

  // All three fields are written each time, so nothing from an earlier case leaks in, and they
  // must be written before the component is added, which reads them at once.
  Game::LevelConstructor* Construct(int levelIndex, bool challenge, int checkpointIndex) {
    DataGame::SetLevelIndex(levelIndex);
    DataGame::SetLevelChallenge(challenge);
    DataGame::SetLevelCheckpointIndex(checkpointIndex);
    return Engine::GameObject::Create("Constructor")->AddComponent<Game::LevelConstructor>();
  }
  // The tests rely on hierarchy order here: element 0 is the checkpoint at x = 10, element 1 the
  // one at 20.
  static std::vector<Game::Checkpoint*> Checkpoints(Game::LevelConstructor* c) {
    std::vector<Game::Checkpoint*> out;
    c->GetLevel()->gameObject()->GetComponentsInChildren(out);
    return out;
  }
};

// The clamped index is also written back to the game data. With ten normal levels 12 becomes 9,
// while challenge 11 stays 11 because that list has twelve; clamping it by the normal list would
// give 9 and mix up two levels' records.
TEST_F(LevelConstruction, LevelIndexIsClampedIntoTheListPlayedAndStoredSo) {
  struct Case {
    const char* name;
    int index;
    bool challenge;
    const char* built;
    int stored;
  };
  const Case cases[] = {
      {"below the first", -5, false, "L0", 0},
      {"past the last", 12, false, "L9", 9},
      {"inside", 4, false, "L4", 4},
      {"challenge past the normal count: its own record, not another's", 11, true, "C11", 11},
      {"challenge past its own list", 30, true, "C11", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game::LevelConstructor* constructor = Construct(c.index, c.challenge, 0);
    ASSERT_NE(constructor->GetLevel(), nullptr);
    EXPECT_EQ(constructor->GetLevel()->gameObject()->name(), c.built);
    EXPECT_EQ(DataGame::LevelIndex(), c.stored);
    Engine::Object::DestroyImmediate(constructor->GetLevel()->gameObject());
    Engine::Object::DestroyImmediate(constructor->PlayerTransform()->gameObject());
    Engine::Object::DestroyImmediate(constructor->gameObject());
  }
}

// Each case spoils a different level, since a level's file is read when it is first played and a
// second rewrite of the same index could go unnoticed. The last text breaks off inside the
// children list, so it cannot be parsed.
TEST_F(LevelConstruction, AnUnridableLevelIsRefusedAndThePlayerGoesBackToTheMenu) {
  const std::string level = R"({"type": "Level", "_startPoint": "Start"})";
  const std::string start = R"({"name": "Start", "components": [{"type": "StartPoint"}]})";
  const std::string ground = R"({"name": "G", "tag": "Ground", "components": [{"type": "BoxCollider2D"}]})";
  const std::string finish = R"({"name": "F", "components": [{"type": "Finish"}]})";
  struct Case {
    int index;
    std::string text;
    const char* refusal;
  } cases[] = {
      {3, R"({"name": "L3", "components": [)" + level + R"(], "children": [)" + start + "," + finish + "]}",
       "it has no ground"},
      {4, R"({"name": "L4", "components": [)" + level + R"(], "children": [)" + start + "," + ground + "]}",
       "it has no finish"},
      // Tagged ground that nothing can touch is no ground.
      {5, R"({"name": "L5", "components": [)" + level + R"(], "children": [)" + start + R"(, {"name": "G", "tag": "Ground"}, )" +
              finish + "]}",
       "it has no ground"},
      {6, R"({"name": "L6", "children": [)", "its file cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal);
    // Has to come before Construct, which reads the file.
    RewriteAsset("L" + std::to_string(c.index) + ".template.json", c.text);
    Game::LevelConstructor* constructor = Construct(c.index, false, 0);
    EXPECT_EQ(constructor->Refusal(), c.refusal);
    EXPECT_EQ(constructor->GetLevel(), nullptr);
    EXPECT_EQ(constructor->PlayerTransform(), nullptr) << "no bike on a level that is not there";
    std::vector<Game::Level*> levels;
    Engine::GameObject::FindObjectsOfType(levels, true);
    EXPECT_TRUE(levels.empty()) << "nothing of the level is left standing";
    // This is the frame on which a good level would be announced. The return to the menu then
    // needs the two frames of a scene load.
    host().Step();
    EXPECT_TRUE(announced.empty()) << "no ride starts";
    StepThroughLoad();
    EXPECT_EQ(ActiveScene(), Game::GameHelper::kMenuScene);
  }
}

// The start point (5, 2) plus the bike template's own position (0, 0.5) gives (5, 2.5).
TEST_F(LevelConstruction, AFreshAttemptPutsTheBikeAtTheStartPointPlusItsTemplateOffset) {
  Game::LevelConstructor* constructor = Construct(0, false, 0);
  const Engine::Vector3 bike = constructor->PlayerTransform()->position();
  EXPECT_FLOAT_EQ(bike.x, 5.0f);
  EXPECT_FLOAT_EQ(bike.y, 2.5f);
  EXPECT_EQ(constructor->PlayerTransform()->gameObject()->name(), "Bike");
}

// A stored count is a 1-based checkpoint number, clamped to what the level has. Count 2 puts the
// bike at x = 20, count 7 with three checkpoints becomes 3 and x = 30, and a level without
// checkpoints falls back to the start point and stores 0.
TEST_F(LevelConstruction, AResumeStartsOnTheCheckpointAtTheStoredCount) {
  struct Case {
    const char* name;
    int level;
    int stored;
    int expectedOn;   // 1-based checkpoint the bike stands on; 0 = the start point
    int storedAfter;
  };
  const Case cases[] = {
      {"second of three", 1, 2, 2, 2},
      {"past the last", 1, 7, 3, 3},
      {"no checkpoints in the level", 0, 2, 0, 0},
      {"a fresh attempt", 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Game::LevelConstructor* constructor = Construct(c.level, false, c.stored);
    const Engine::Vector3 bike = constructor->PlayerTransform()->position();
    std::vector<Game::Checkpoint*> checkpoints = Checkpoints(constructor);
    if (c.expectedOn == 0) {
      EXPECT_FLOAT_EQ(bike.x, 5.0f);
    } else {
      // Exactly on the checkpoint: no template offset.
      EXPECT_FLOAT_EQ(bike.x, 10.0f * static_cast<float>(c.expectedOn));
      // The checkpoint's own height; adding the template offset would give 1.5.
      EXPECT_FLOAT_EQ(bike.y, 1.0f);
    }
    for (size_t i = 0; i < checkpoints.size(); ++i) {
      // The index counts from 0 and expectedOn from 1, so 0 matches no checkpoint and all must be
      // off. On a resume at 2 only index 1 is on; the earlier checkpoint stays off and can still
      // be touched.
      const bool on = static_cast<int>(i) + 1 == c.expectedOn;
      EXPECT_EQ(checkpoints[i]->Activated(), on) << "checkpoint " << i + 1;
      EXPECT_EQ(checkpoints[i]->transform()->Find("On")->gameObject()->activeSelf(), on);
      EXPECT_EQ(checkpoints[i]->transform()->Find("Off")->gameObject()->activeSelf(), !on);
    }
    EXPECT_EQ(DataGame::LevelCheckpointIndex(), c.storedAfter);
    Engine::Object::DestroyImmediate(constructor->GetLevel()->gameObject());
    Engine::Object::DestroyImmediate(constructor->PlayerTransform()->gameObject());
    Engine::Object::DestroyImmediate(constructor->gameObject());
  }
}

TEST_F(LevelConstruction, TheBuiltLevelAndBikeAreAnnouncedOnceOnTheFirstFrame) {
  Game::LevelConstructor* constructor = Construct(2, false, 0);
  EXPECT_TRUE(announced.empty()) << "listeners created with the scene must exist before the post";
  // The first frame posts the event; the two further frames would reveal a repeated post.
  host().Step(3);
  // An assert, because the lines after it index the first element.
  ASSERT_EQ(announced.size(), 1u);
  EXPECT_EQ(announced[0].first, constructor->GetLevel());
  EXPECT_EQ(announced[0].second, constructor->PlayerTransform());
}

}  // namespace
