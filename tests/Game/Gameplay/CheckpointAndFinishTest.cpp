// Checkpoints count each first touch once, after telling their listeners;
// the finish wins once and only then shows its celebration.
#include <vector>

#include "Engine/Physics2D/BoxCollider2D.h"
#include "Game/Events/EventCheckpoint.h"
#include "Game/Events/EventPlayerFinish.h"
#include "Game/Gameplay/Checkpoint.h"
#include "Game/Gameplay/CheckpointAnimation.h"
#include "Game/Gameplay/Finish.h"
#include "Game/Gameplay/Level.h"
#include "Game/Gameplay/LevelConstructor.h"
#include "Engine/Assets/Instantiate.h"
#include "GameplayFixture.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace {

using Engine::GameObject;
using Game::DataGame;
using PFramework::Runtime::StaticBus;

// Records what the game state looks like inside the checkpoint and finish handlers, so the tests
// can check the order of announcement and state change as well as the end result. Checkpoint tests
// take their objects from BuildLevel1 and call OnTriggerEnter by hand, so no physics contact is
// needed. The finish test builds its own object and has to set finishObject before triggering it,
// because OnFinish reads that object's children.
struct CheckpointAndFinish : gameplay::GameplayFixture {
  std::vector<int> countSeenByListeners;
  int finishes = 0;
  bool celebrationShownDuringPost = false;
  GameObject* finishObject = nullptr;

  CheckpointAndFinish() {
    StaticBus<Game::EventCheckpoint>::Subscribe(this, &CheckpointAndFinish::OnCheckpoint);
    StaticBus<Game::EventPlayerFinish>::Subscribe(this, &CheckpointAndFinish::OnFinish);
  }
  // The bus is static and holds a pointer to this fixture, so each Subscribe needs its matching
  // Unsubscribe. This destructor runs before the base one, so the handlers are gone by the time
  // the host is torn down.
  ~CheckpointAndFinish() override {
    StaticBus<Game::EventCheckpoint>::Unsubscribe(this, &CheckpointAndFinish::OnCheckpoint);
    StaticBus<Game::EventPlayerFinish>::Unsubscribe(this, &CheckpointAndFinish::OnFinish);
  }
  // Reads the count while the post is still running; a count raised before the post would show up
  // here as one higher.
  void OnCheckpoint(const Game::EventCheckpoint*) { countSeenByListeners.push_back(DataGame::LevelCheckpointIndex()); }
  void OnFinish(const Game::EventPlayerFinish*) {
    ++finishes;
    // The |= keeps a single early sighting. finishObject is not checked for null, so a test that
    // posts the finish event must set it first.
    for (const auto& child : finishObject->children()) celebrationShownDuringPost |= child->activeSelf();
  }

  // The index and the count must be stored before the component is added, because the level is
  // already built when AddComponent returns.
  std::vector<Game::Checkpoint*> BuildLevel1(int resumeAt) {
    DataGame::SetLevelIndex(1);
    DataGame::SetLevelCheckpointIndex(resumeAt);
    auto* constructor = GameObject::Create("Constructor")->AddComponent<Game::LevelConstructor>();
    std::vector<Game::Checkpoint*> out;
    constructor->GetLevel()->gameObject()->GetComponentsInChildren(out);
    return out;
  }
};

// The first checkpoint is announced at count 0 and raises it to 1, its second touch changes
// nothing, and the next checkpoint is announced at 1 and raises it to 2.
TEST_F(CheckpointAndFinish, EachFirstTouchRaisesTheCountAfterTheListenersRan) {
  std::vector<Game::Checkpoint*> checkpoints = BuildLevel1(0);
  ASSERT_EQ(checkpoints.size(), 3u);
  checkpoints[0]->OnTriggerEnter(nullptr);
  checkpoints[0]->OnTriggerEnter(nullptr);  // touched again: nothing
  checkpoints[1]->OnTriggerEnter(nullptr);
  EXPECT_EQ(DataGame::LevelCheckpointIndex(), 2);
  EXPECT_EQ(countSeenByListeners, (std::vector<int>{0, 1}));
  EXPECT_TRUE(checkpoints[1]->transform()->Find("On")->gameObject()->activeSelf());
  EXPECT_FALSE(checkpoints[1]->transform()->Find("Off")->gameObject()->activeSelf());
  EXPECT_FALSE(checkpoints[2]->Activated());
}

// Resuming at 2 activates only the second checkpoint, index 1, so touching it posts nothing. Index
// 0 was never activated, so its touch still takes the count from 2 to 3, even though it lies
// behind the bike.
TEST_F(CheckpointAndFinish, AfterAResumeTheReachedOneIsSilentAndAnEarlierOneStillCounts) {
  std::vector<Game::Checkpoint*> checkpoints = BuildLevel1(2);
  checkpoints[1]->OnTriggerEnter(nullptr);
  EXPECT_EQ(DataGame::LevelCheckpointIndex(), 2);
  EXPECT_TRUE(countSeenByListeners.empty());
  checkpoints[0]->OnTriggerEnter(nullptr);
  EXPECT_EQ(DataGame::LevelCheckpointIndex(), 3);
}

// The art starts at 0.8, so a pulse that ended on a fixed scale of 1 would fail. The peak gets a
// tolerance because it is sampled at one moment, 0.15 s in; the return must be exact.
TEST_F(CheckpointAndFinish, ReachingPulsesTheArtOutAndBackToItsStartingScale) {
  GameObject* cp = Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("PulsingCheckpoint"));
  Engine::Transform* art = cp->transform()->Find("Art");
  cp->GetComponent<Game::Checkpoint>()->Active();
  host().StepSeconds(0.15f);
  EXPECT_NEAR(art->localScale().x, 1.15f, 0.03f);
  host().StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(art->localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(art->localScale().y, 0.8f);
}

TEST_F(CheckpointAndFinish, TheFinishWinsOnceAndCelebratesAfterAnnouncingIt) {
  finishObject = GameObject::Create("Finish");
  auto* trigger = finishObject->AddComponent<Engine::BoxCollider2D>();
  trigger->set_isTrigger(true);
  auto* finish = finishObject->AddComponent<Game::Finish>();
  GameObject* firework = GameObject::Create("Firework", finishObject->transform());
  GameObject* banner = GameObject::Create("Banner", finishObject->transform());
  GameObject* spark = GameObject::Create("Spark", firework->transform());
  // Each object is switched off separately because activeSelf is its own flag. That lets the test
  // tell the finish's direct children from the grandchild under the firework.
  firework->SetActive(false);
  banner->SetActive(false);
  spark->SetActive(false);

  finish->OnTriggerEnter(nullptr);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(celebrationShownDuringPost);
  EXPECT_TRUE(firework->activeSelf());
  EXPECT_TRUE(banner->activeSelf());
  EXPECT_FALSE(spark->activeSelf()) << "only the direct children are the celebration";
  EXPECT_FALSE(trigger->enabled()) << "the line cannot fire again";
}

}  // namespace
