// Short-lived effects come from one pool per template and go back by
// deactivating themselves; they survive scene changes.
#include "Game/Gameplay/GamePool.h"
#include "GameplayFixture.h"

namespace {

using Engine::GameObject;

// Checks the pool by object identity and by CountAll, which counts idle copies and handed-out ones
// alike. The tests call SetActive(false) themselves to stand for an effect that has ended. The
// template is loaded in a member initialiser, which runs after the base constructor has written
// the assets and started the host.
struct EffectPool : gameplay::GameplayFixture {
  const Engine::Template* dust = Engine::AssetDatabase::Load<Engine::Template>("Dust");
};

TEST_F(EffectPool, TwoLandingsInQuickSuccessionUseTwoObjectsAndTheNextReusesOne) {
  Game::GamePool::InitRuntime();
  GameObject* first = Game::GamePool::Get(dust);
  GameObject* second = Game::GamePool::Get(dust);
  ASSERT_NE(first, second);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_TRUE(second->activeSelf());
  first->SetActive(false);
  second->SetActive(false);
  GameObject* third = Game::GamePool::Get(dust);
  // Either idle copy will do; the order of reuse is left open.
  EXPECT_TRUE(third == first || third == second);
  EXPECT_TRUE(third->activeSelf());
  EXPECT_EQ(Game::GamePool::Instance()->CountAll(dust), 2);
}

TEST_F(EffectPool, APooledEffectOutlivesTheSceneAndIsReusedAfterIt) {
  GameObject* effect = Game::GamePool::Get(dust);
  // The Ref can be tested for a destroyed object after the load, where a raw pointer would dangle.
  Engine::Ref<GameObject> kept = effect;
  host().LoadScene(1);
  ASSERT_TRUE(kept) << "pooled effects survive scene loads";
  EXPECT_TRUE(kept->activeSelf()) << "an effect playing across the change keeps playing";
  kept->SetActive(false);
  EXPECT_EQ(Game::GamePool::Get(dust), kept.get());
}

TEST_F(EffectPool, AWarmedPoolHandsOutItsIdleCopiesAndMakesNoMore) {
  Game::GamePool::InitRuntime();
  Game::GamePool::Warm(dust, 2);
  EXPECT_EQ(Game::GamePool::Instance()->CountAll(dust), 2);
  // Warm takes the total to reach, not a number to add: a second call with 2 leaves 2 copies, not
  // 4.
  Game::GamePool::Warm(dust, 2);
  EXPECT_EQ(Game::GamePool::Instance()->CountAll(dust), 2) << "warming again makes nothing";
  GameObject* first = Game::GamePool::Get(dust);
  GameObject* second = Game::GamePool::Get(dust);
  ASSERT_NE(first, second);
  EXPECT_TRUE(first->activeSelf());
  EXPECT_TRUE(second->activeSelf());
  EXPECT_EQ(Game::GamePool::Instance()->CountAll(dust), 2) << "the landings found their copies made";
}

}  // namespace
