// The water volume: the submerged part of polygons and circles, the depth a
// body floats at, what sinks, and the one entry notice per body.
#include <numbers>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Physics2D/WaterVolume2D.h"
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

class WaterTest : public PhysicsTest {
 protected:
  // Water whose surface is at y = 0, 20 wide and 10 deep.
  WaterVolume2D* Pool(float density, float drag = 4.0f) {
    GameObject* go = Make("Water", {0, 0});
    BoxCollider2D* box = Box(go, {20, 10});
    box->set_offset({0, -5});
    box->set_isTrigger(true);
    auto* water = go->AddComponent<WaterVolume2D>();
    water->set_density(density);
    const Json values = {{"linearDrag", drag}, {"angularDrag", drag}};
    FieldVisitor v = FieldVisitor::Reading(values);
    water->Fields(v);
    return water;
  }
  // Steps with the water's own per-step work, as the player loop runs it.
  static void Run(WaterVolume2D* water, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) {
      water->FixedUpdate();
      Step();
    }
  }
};

TEST_F(WaterTest, PartsBelowTheLineHaveTheirAreaAndCentroid) {
  const float pi = std::numbers::pi_v<float>;
  std::vector<Vector2> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  std::vector<Vector2> diamond{{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  struct Row {
    const char* what;
    SubmergedPart part;
    float area, cy;
  } rows[] = {
      {"square, line at its middle", WaterVolume2D::PolygonBelow(square.data(), 4, 0.0f), 2.0f, -0.5f},
      {"square, line above it", WaterVolume2D::PolygonBelow(square.data(), 4, 3.0f), 4.0f, 0.0f},
      {"square, line below it", WaterVolume2D::PolygonBelow(square.data(), 4, -1.5f), 0.0f, 0.0f},
      {"diamond, lower half", WaterVolume2D::PolygonBelow(diamond.data(), 4, 0.0f), 1.0f, -1.0f / 3.0f},
      {"circle, half", WaterVolume2D::CircleBelow({0, 0}, 1.0f, 0.0f), pi / 2, -4.0f / (3.0f * pi)},
      {"circle, whole", WaterVolume2D::CircleBelow({2, 5}, 0.5f, 6.0f), pi * 0.25f, 5.0f},
      {"circle, none", WaterVolume2D::CircleBelow({0, 0}, 1.0f, -1.0f), 0.0f, 0.0f},
      // Up to its centre line less the cap above y = 0.5: π − (π/3 − √3/4).
      {"circle, three quarters up", WaterVolume2D::CircleBelow({0, 0}, 1.0f, 0.5f),
       pi - (pi / 3.0f - std::sqrt(3.0f) / 4.0f), 0.0f},
  };
  for (const Row& row : rows) {
    EXPECT_NEAR(row.part.area, row.area, 1e-4f) << row.what;
    if (row.cy != 0.0f) {
      EXPECT_NEAR(row.part.centroid.y, row.cy, 1e-4f) << row.what;
    }
  }
  // The circle's three-quarter part balances the cap: its centroid lies below the centre.
  EXPECT_LT(WaterVolume2D::CircleBelow({0, 0}, 1.0f, 0.5f).centroid.y, 0.0f);
}

TEST_F(WaterTest, BodiesFloatWhereTheWaterTheyPushAsideWeighsWhatTheyDo) {
  // A 2 × 1 box of mass m in water of density ρ settles with m / (2ρ) under.
  struct Row {
    float mass, density;
  } rows[] = {{0.5f, 1.0f}, {1.5f, 1.0f}, {6.0f, 5.0f}};
  for (const Row& row : rows) {
    WaterVolume2D* water = Pool(row.density, 8.0f);
    GameObject* box = Make("Box", {0, 0.5f});
    Rigidbody2D* body = Body(box);
    body->set_mass(row.mass);
    body->set_freezeRotation(true);
    Box(box, {2, 1});
    Run(water, 10.0f);
    float depth = 0.5f - body->position().y;
    EXPECT_NEAR(depth, row.mass / (2.0f * row.density), 0.01f) << "mass " << row.mass;
    EXPECT_LT(body->velocity().magnitude(), 0.01f);
    SceneManager::UnloadAll();
  }
}

TEST_F(WaterTest, WhatWeighsMoreThanItsWaterSinksToTheBottom) {
  WaterVolume2D* water = Pool(1.0f);
  GameObject* floor = Make("Bottom", {0, -10.5f});
  Box(floor, {20, 1});
  GameObject* stone = Make("Stone", {0, 2});
  Rigidbody2D* body = Body(stone);
  body->set_mass(5.0f);
  Circle(stone, 0.5f);  // displaces π/4 of water: far less than 5
  Run(water, 8.0f);
  EXPECT_NEAR(body->position().y, -10.0f + 0.5f, 0.05f);
}

TEST_F(WaterTest, EachBodyIsAnnouncedOnceAsItComesIn) {
  WaterVolume2D* water = Pool(1.0f);
  std::vector<WaterEntry> entries;
  struct Listener {
    std::vector<WaterEntry>* out;
    void On(const WaterEntry& e) { out->push_back(e); }
  } listener{&entries};
  water->onBodyEnter.Add(&listener, &Listener::On);
  // Two colliders on one body, and a trigger that must not count.
  GameObject* raft = Make("Raft", {3, 2});
  Rigidbody2D* body = Body(raft);
  Box(raft, {1, 0.5f})->set_offset({-0.6f, 0});
  Box(raft, {1, 0.5f})->set_offset({0.6f, 0});
  GameObject* sensor = Make("Sensor", {-3, 0});
  Body(sensor)->set_gravityScale(0);
  Box(sensor, {1, 1})->set_isTrigger(true);
  Run(water, 2.0f);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].body, body);
  EXPECT_NEAR(entries[0].point.x, 3.0f, 1e-3f);
  EXPECT_NEAR(entries[0].point.y, 0.0f, 1e-5f);
  EXPECT_LT(entries[0].velocity.y, -1.0f);
  EXPECT_EQ(water->Bodies().size(), 1u);
  water->onBodyEnter.Remove(&listener, &Listener::On);
}

}  // namespace
}  // namespace physics_test
