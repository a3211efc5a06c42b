// Trails and particles: the emitting switches stop new output while what is
// already out lives on; bursts and one-shot systems, shown again.
#include <gtest/gtest.h>

#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TrailRenderer.h"
#include "RenderScene.h"

namespace rendertest {
namespace {

using Effects = RenderScene;

TEST_F(Effects, TrailStopsLayingWhenSwitchedOffAndFadesOut) {
  GameObject* bike = GameObject::Create("Bike");
  auto* trail = bike->AddComponent<TrailRenderer>();
  trail->set_time(0.5f);
  for (int i = 0; i < 10; ++i) {
    bike->transform()->set_position({i * 0.2f, 0, 0});
    host->Step();
  }
  int laid = trail->positionCount();
  EXPECT_GE(laid, 8);
  trail->set_emitting(false);
  for (int i = 10; i < 15; ++i) {
    bike->transform()->set_position({i * 0.2f, 0, 0});
    host->Step();
  }
  EXPECT_LE(trail->positionCount(), laid);  // nothing new, the old still there
  EXPECT_GT(trail->positionCount(), 0);
  host->StepSeconds(0.6f);
  EXPECT_EQ(trail->positionCount(), 0);
  // A still object leaves no ribbon however long it waits.
  trail->set_emitting(true);
  host->StepSeconds(1.0f);
  EXPECT_LE(trail->positionCount(), 1);
}

TEST_F(Effects, ParticlesLiveOnAfterEmissionIsSwitchedOff) {
  GameObject* go = GameObject::Create("Dust");
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->set_rateOverTime(60.0f);  // lifetime 1 s by default
  host->StepSeconds(0.5f);
  int alive = ps->particleCount();
  EXPECT_NEAR(alive, 30, 2);
  ps->set_emissionEnabled(false);
  host->StepSeconds(0.3f);
  EXPECT_GT(ps->particleCount(), 0);
  EXPECT_LE(ps->particleCount(), alive);
  host->StepSeconds(0.8f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isPlaying());
  ps->Emit(5);  // a manual emit ignores the switch
  EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(Effects, BurstsFireOncePerCycleAndOneShotsEnd) {
  Json fields = Json::parse(R"({"duration": 1.0, "looping": false, "rateOverTime": 0,
      "bursts": [{"time": 0.5, "count": 12}, {"time": 0.1, "count": 3}], "startLifetime": [0.3, 0.3]})");
  GameObject* go = GameObject::Create("Boom");
  auto* ps = go->AddComponent<ParticleSystem>();
  FieldVisitor v = FieldVisitor::Reading(fields);
  ps->Fields(v);
  ps->Stop(true);
  ps->Play();
  ps->Simulate(0.2f);
  EXPECT_EQ(ps->particleCount(), 3);
  ps->Simulate(0.35f);  // 0.55 s: the first burst has died, the second fired
  EXPECT_EQ(ps->particleCount(), 12);
  ps->Simulate(1.0f);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Simulate(0.1f);
  EXPECT_FALSE(ps->isPlaying());
}

// A pooled effect is shown again by switching its object on: a system that
// plays on awake bursts anew each time, whether its last showing had ended
// or was cut short.
TEST_F(Effects, AOneShotShownAgainBurstsFromItsStart) {
  Json fields = Json::parse(R"({"duration": 0.2, "looping": false, "rateOverTime": 0,
      "bursts": [{"time": 0, "count": 6}], "startLifetime": [0.5, 0.5]})");
  GameObject* go = GameObject::Create("Splash");
  go->SetActive(false);
  auto* ps = go->AddComponent<ParticleSystem>();
  FieldVisitor v = FieldVisitor::Reading(fields);
  ps->Fields(v);
  struct Row {
    const char* what;
    float shownFor;  // seconds before the object is switched off again
  };
  for (const Row& row : {Row{"first showing", 2.0f}, Row{"after a finished one", 0.3f}, Row{"after a cut-short one", 0.0f}}) {
    go->SetActive(true);
    ps->Simulate(0.01f);
    EXPECT_EQ(ps->particleCount(), 6) << row.what;
    ps->Simulate(row.shownFor);
    go->SetActive(false);
  }
}

}  // namespace
}  // namespace rendertest
