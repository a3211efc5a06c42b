// The bike's sounds and effects as the game plays them: a stale on-air handle
// never stops another sound, and a reused landing-dust effect plays again.
#include <gtest/gtest.h>

#include "Engine/Render/ParticleSystem.h"
#include "Game/Data/PrefabFactory.h"
#include "Game/Gameplay/GamePool.h"
#include "Game/Moto/GameMotoFeedback.h"
#include "Game/support/RideWorld.h"

namespace {

using namespace Game;

TEST(GameFeedback, AnOnAirHandleCountsOnlyForTheSoundItStarted) {
  test::RideWorld world;
  GameMotoFeedback feedback;
  const MotoFeedback::Sound first = feedback.PlayMotoOnAir();
  ASSERT_NE(first, 0u);
  world.host().Step();
  EXPECT_TRUE(feedback.IsPlaying(first));
  const MotoFeedback::Sound second = feedback.PlayMotoOnAir();
  EXPECT_FALSE(feedback.IsPlaying(first)) << "only the latest handle is live";
  feedback.Stop(first);
  EXPECT_TRUE(feedback.IsPlaying(second)) << "a stale handle stops nothing";
  feedback.Stop(second);
  EXPECT_FALSE(feedback.IsPlaying(second));
  EXPECT_FALSE(feedback.IsPlaying(0));
}

TEST(GameFeedback, TheLandingDustComesFromThePoolAndPlaysEachTime) {
  test::RideWorld world;
  GamePool::InitRuntime();
  GameMotoFeedback feedback;
  const Engine::Template* dust = PrefabFactory::FXWheelLanding();
  ASSERT_NE(dust, nullptr);
  feedback.WheelLanding({1.0f, 2.0f, 0.0f});
  world.host().StepSeconds(1.5f);  // the effect has played out and gone back
  feedback.WheelLanding({5.0f, 0.0f, 0.0f});
  world.host().Step();
  EXPECT_EQ(GamePool::Instance()->CountAll(dust), 1) << "the same effect, reused";
  auto* effect = Engine::GameObject::FindObjectOfType<Engine::ParticleSystem>();
  ASSERT_NE(effect, nullptr);
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_EQ(effect->transform()->position().x, 5.0f);
}

}  // namespace
