// Saws, TNT charges, flung debris, the falling ball and the fan, from their
// shipped templates in the real engine.
#include <algorithm>
#include <vector>

#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Render/ParticleSystem.h"
#include "Game/Data/PrefabFactory.h"
#include "Game/Events/EventCameraShake.h"
#include "Game/Events/EventPlayerCrash.h"
#include "Game/Gameplay/GamePool.h"
#include "Game/Gameplay/ObjectAutoPool.h"
#include "Game/LevelObjects/Hazards/Fan.h"
#include "Game/LevelObjects/Hazards/TNTAddForceObject.h"
#include "Game/LevelObjects/Hazards/TNTScript.h"
#include "Game/LevelObjects/Hazards/TriggerSawMoveUpMap9.h"
#include "LevelObjectWorld.h"
#include "PFramework/Runtime/Audio/AudioScript.h"

namespace levelobjects {
namespace {

using Engine::Rigidbody2D;
using Engine::Vector2;
using Engine::Vector3;
using Game::TNTScript;

class Hazards : public LevelObjectWorld {
 protected:
  ~Hazards() override { Engine::Time::set_fixedDeltaTime(0.02f); }

  // A free box of mass 1 without gravity, to read what a blast does to it.
  Rigidbody2D* Probe(Vector2 at, Vector2 size = {0.2f, 0.2f}) {
    Engine::GameObject* go = Engine::GameObject::Create("Probe");
    go->transform()->set_position({at.x, at.y, 0});
    auto* body = go->AddComponent<Rigidbody2D>();
    body->set_gravityScale(0.0f);
    go->AddComponent<Engine::BoxCollider2D>()->set_size(size);
    return body;
  }
  // A TNT charge standing alone in the air with the given blast values.
  TNTScript* Charge(const Engine::Json& values, Vector3 at = {0, 10, 0}) {
    TNTScript* tnt = Place("TNT", at)->GetComponent<TNTScript>();
    Author(tnt, values);
    return tnt;
  }
};

TEST_F(Hazards, SawsTurnPerStepOrPerSecond) {
  // The plain saw adds its angle each physics step, so a finer step spins it
  // faster; the steady saw turns by degrees per second whatever the step.
  struct Row {
    const char* name;
    float step;
    float degreesPerSecond;
  } rows[] = {{"Saw", 0.02f, -300.0f}, {"Saw", 0.01f, -600.0f}, {"SawSteady", 0.02f, -300.0f},
              {"SawSteady", 0.01f, -300.0f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " at step " + std::to_string(row.step));
    Engine::Time::set_fixedDeltaTime(row.step);
    Engine::GameObject* saw = Place(row.name);
    auto* blade = In<Rigidbody2D>(saw, "Blade");
    Seconds(0.2f);
    float before = blade->rotation(), t0 = Engine::Time::fixedTime();
    Seconds(1.0f);
    float rate = (blade->rotation() - before) / (Engine::Time::fixedTime() - t0);
    EXPECT_NEAR(rate, row.degreesPerSecond, 0.02f * std::fabs(row.degreesPerSecond));
    EXPECT_EQ(blade->gameObject()->tag(), "Trap");
    Engine::Object::DestroyImmediate(saw);
  }
}

TEST_F(Hazards, RidingIntoASawBladeKillsTheRider) {
  Posted<Game::EventPlayerCrash> crashes;
  Ground();
  Bike();
  Place("SawBladeFree", {6, 0.6f, 0});
  Ride(3.0f);
  EXPECT_GE(crashes.count, 1);
}

TEST_F(Hazards, TNTArmsOnlyOnTheMatchingPartOfTheBike) {
  Game::Moto* moto = Bike();
  struct Row {
    const char* who;
    bool byBody, byWheel;
  } rows[] = {{"Player", true, false}, {"Motor", false, true}, {"player", false, false}, {"", false, false}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.who);
    TNTScript* byBody = Charge({{"_triggerWithWho", row.who}});
    TNTScript* byWheel = Charge({{"_triggerWithWho", row.who}}, {5, 10, 0});
    byBody->OnTriggerEnter(moto);
    byWheel->OnTriggerEnter(Wheel());
    EXPECT_EQ(byBody->Armed(), row.byBody);
    EXPECT_EQ(byWheel->Armed(), row.byWheel);
    // Armed, its trigger is off: it arms once.
    EXPECT_EQ(byBody->GetComponent<Engine::BoxCollider2D>()->enabled(), !row.byBody);
  }
}

TEST_F(Hazards, TNTExplodesAfterItsFuseOnGameTime) {
  Posted<Game::EventCameraShake> shakes;
  TNTScript* tnt = Charge({{"_waitTime", 1.0}});
  tnt->ActiveTNT();
  Seconds(0.5f);
  Engine::Time::set_timeScale(0.0f);  // a pause holds the fuse
  Seconds(2.0f);
  EXPECT_TRUE(tnt->gameObject()->activeSelf());
  Engine::Time::set_timeScale(1.0f);
  Seconds(0.4f);
  EXPECT_TRUE(tnt->gameObject()->activeSelf());
  EXPECT_EQ(shakes.count, 0);
  Seconds(0.2f);
  Shot("tnt-blast", {0, 10.5f}, 3.0f);
  EXPECT_FALSE(tnt->gameObject()->activeSelf());
  EXPECT_EQ(shakes.count, 1);
  // The shipped blast effect stands where the charge was.
  Engine::GameObject* fx = Engine::GameObject::Find("FxTNTExplosion");
  ASSERT_NE(fx, nullptr);
  EXPECT_NEAR(fx->transform()->position().y, 10.0f, 1e-4f);
  EXPECT_NE(fx->GetComponentInChildren<Engine::ParticleSystem>(), nullptr);
}

TEST_F(Hazards, EveryChargeHasItsBlastMadeWithItSoBlastsBuildNothing) {
  const Engine::Template* blast = Game::PrefabFactory::FXTNTExplosion();
  ASSERT_NE(blast, nullptr);
  std::vector<TNTScript*> charges;
  for (float x : {0.0f, 6.0f, 12.0f}) charges.push_back(Charge({{"_waitTime", 0.1}}, {x, 10, 0}));
  const int made = Game::GamePool::Instance()->CountAll(blast);
  EXPECT_GE(made, 3) << "one blast ready for each charge that could go off at once";
  for (TNTScript* tnt : charges) tnt->ActiveTNT();
  Seconds(0.3f);
  EXPECT_EQ(Game::GamePool::Instance()->CountAll(blast), made) << "the blasts were the ones made with the charges";
  std::vector<Game::ObjectAutoPool*> shown;
  Engine::GameObject::FindObjectsOfType(shown);
  std::vector<float> at;
  for (Game::ObjectAutoPool* fx : shown)
    if (fx->gameObject()->name() == "FxTNTExplosion") at.push_back(fx->transform()->position().x);
  std::sort(at.begin(), at.end());
  EXPECT_EQ(at, (std::vector<float>{0.0f, 6.0f, 12.0f})) << "each blast where its charge stood";
}

TEST_F(Hazards, TheBlastPullsTowardsTheLiftedChargeAndFadesWithDistance) {
  // force 0.2 × F × (1 − d / r) towards (p.x, p.y + lift), for one physics step on mass 1.
  const float F = 1000.0f, r = 4.0f, h = 0.02f;
  struct Row {
    Vector2 offset;
    float lift;
    Vector2 expectedVelocity;
  } rows[] = {
      {{0, 0}, 0.0f, {0, 0}},                                   // at the charge, no lift: nothing
      {{0, 0}, 2.0f, {0, 0.2f * F * h}},                        // at the charge, lifted: straight up, in full
      {{2, 0}, 0.0f, {-0.2f * F * 0.5f * h, 0}},                // halfway out: half, pulled in
      {{2, 0}, 2.0f, Vector2{-1, 1} * (0.2f * F * 0.5f * h / std::sqrt(2.0f))},
      {{4.05f, 0}, 0.0f, {0, 0}},                               // beyond the radius, its box still inside
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.offset.x + row.lift * 10);
    TNTScript* tnt = Charge({{"_force", F}, {"_radius", r}, {"_upliftModifer", row.lift}});
    In<Engine::BoxCollider2D>(tnt->gameObject(), "Crate")->set_enabled(false);  // keep the probe free
    Vector3 p = tnt->transform()->position();
    Rigidbody2D* probe = Probe(Vector2{p.x, p.y} + row.offset);
    Seconds(0.1f);
    tnt->Explode();
    Engine::Physics2D::Simulate(h);
    EXPECT_NEAR(probe->velocity().x, row.expectedVelocity.x, 1e-3f);
    EXPECT_NEAR(probe->velocity().y, row.expectedVelocity.y, 1e-3f);
    Engine::Object::DestroyImmediate(probe->gameObject());
    Engine::Object::DestroyImmediate(tnt->gameObject());
  }
}

TEST_F(Hazards, ABlastWithoutForceStillHidesShakesAndShows) {
  Posted<Game::EventCameraShake> shakes;
  TNTScript* tnt = Charge({{"_force", 0}, {"_radius", 4}});
  Rigidbody2D* probe = Probe({1, 10});
  Seconds(0.1f);
  tnt->Explode();
  Engine::Physics2D::Simulate(0.02f);
  EXPECT_EQ(probe->velocity().magnitude(), 0.0f);
  EXPECT_FALSE(tnt->gameObject()->activeSelf());
  EXPECT_EQ(shakes.count, 1);
  EXPECT_NE(Engine::GameObject::Find("FxTNTExplosion"), nullptr);
}

TEST_F(Hazards, RidingIntoTheChargeBlowsItUpUnderTheBike) {
  Ground();
  Game::Moto* moto = Bike();
  Engine::GameObject* tnt = Place("TNT", {7, -0.42f, 0});
  for (int i = 0; i < 150 && !tnt->GetComponent<TNTScript>()->Armed(); ++i) world_.Frame({false, false, 1.0f, false});
  ASSERT_TRUE(tnt->GetComponent<TNTScript>()->Armed());
  // The blast reaches the wheels' bodies (the frame's collider has none on its object): it lifts the bike.
  float highest = 0.0f;
  for (int i = 0; i < 90; ++i) {
    world_.Frame({false, false, 0.0f, false});
    highest = std::max(highest, moto->transform()->position().y);
  }
  EXPECT_FALSE(tnt->activeSelf());
  EXPECT_GT(highest, 0.15f);
}

TEST_F(Hazards, DebrisHangsFrozenThenIsThrownAwayFromTheCharge) {
  Engine::GameObject* debris = Place("TNTDebris");
  auto* rock = In<Rigidbody2D>(debris, "Rock");
  Seconds(0.5f);
  EXPECT_FALSE(rock->simulated());
  Vector3 start = rock->transform()->position();
  debris->GetComponent<Game::TNTAddForceObject>()->OnTriggerEnter(Bike({-20, 5, 0}));
  EXPECT_TRUE(rock->simulated());
  EXPECT_FALSE(debris->GetComponent<Engine::BoxCollider2D>()->enabled());
  Engine::Physics2D::Simulate(0.02f);
  // The charge stands at the template's origin, the rock up and to its right.
  EXPECT_GT(rock->velocity().x, 0.5f);
  EXPECT_GT(rock->transform()->position().x, start.x);
}

TEST_F(Hazards, TheLaunchedSawFliesUpWhenTheRiderArrives) {
  Engine::GameObject* launcher = Place("SawLauncher");
  auto* blade = In<Rigidbody2D>(launcher, "Blade");
  Seconds(0.2f);
  launcher->GetComponent<Game::TriggerSawMoveUpMap9>()->OnTriggerEnter(Bike({-20, 5, 0}));
  Engine::Physics2D::Simulate(0.02f);
  EXPECT_GT(blade->velocity().y, 10.0f);
  EXPECT_NEAR(blade->velocity().x, 0.0f, 1e-3f);
}

TEST_F(Hazards, TheBallDropsWhenTheRiderPassesUnderItsTrigger) {
  Ground();
  Bike();
  Engine::GameObject* trap = Place("BallFalling", {9, -0.42f, 0});
  auto* ball = In<Rigidbody2D>(trap, "Ball");
  Seconds(0.5f);
  EXPECT_TRUE(ball->isKinematic());
  Ride(2.0f);
  EXPECT_EQ(ball->bodyType(), Engine::RigidbodyType2D::Dynamic);
  EXPECT_FALSE(trap->GetComponent<Engine::BoxCollider2D>()->enabled());
  EXPECT_LT(ball->transform()->position().y, 4.0f);
}

TEST_F(Hazards, TheFanHumsWhileItLivesAndFallsSilentWhenGone) {
  Engine::GameObject* fan = Place("Fan", {3, 0, 0});
  PFramework::Runtime::AudioScript* hum = fan->GetComponent<Game::Fan>()->Sound();
  ASSERT_NE(hum, nullptr);
  Seconds(3.0f);  // longer than the clip: a looping sound stays out of the pool
  EXPECT_TRUE(hum->gameObject()->activeInHierarchy());
  EXPECT_TRUE(hum->Source()->loop());
  EXPECT_NEAR(hum->transform()->position().x, 3.0f, 1e-4f);
  Engine::Object::Destroy(fan);
  Seconds(0.1f);
  EXPECT_FALSE(hum->gameObject()->activeInHierarchy());
}

TEST_F(Hazards, TheUpdraftFanLiftsTheBikeAndHoldsItNearTheColumnTop) {
  Ground(-0.42f);
  Place("FanUpdraft", {0, -0.42f, 0});
  Game::Moto* moto = Bike({0, 1.5f, 0});
  Seconds(3.0f);
  Shot("updraft", {0, 3}, 4.0f);
  float y = moto->transform()->position().y;
  EXPECT_GT(y, 2.5f);  // well off the ground
  EXPECT_LT(y, 5.5f);  // held by the column, not blown away
}

}  // namespace
}  // namespace levelobjects
