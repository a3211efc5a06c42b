// The physics inside the player loop: determinism across rebuilt worlds,
// interpolated poses for drawing, explosions and authored materials.
#include <cstring>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/SceneFiles.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics2D/ExplosionForce.h"
#include "Engine/Physics2D/HingeJoint2D.h"
#include "Engine/Physics2D/PhysicsMaterial2D.h"
#include "PhysicsFixture.h"
#include "support/TempAssets.h"

namespace physics_test {
namespace {

class LoopTest : public PhysicsTest {};

// A pile of boxes and balls on sloped terrain with a pendulum, stepped
// through the loop; returns every body's state as raw bits.
std::vector<uint32_t> RunScene() {
  GameObject* ground = GameObject::Create("Ground");
  ground->AddComponent<ChainCollider2D>()->set_points({{-20, 5}, {-5, 0}, {0, -1}, {5, 0}, {20, 4}});
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 30; ++i) {
    GameObject* go = GameObject::Create("Piece");
    go->transform()->set_position({-6.0f + 0.45f * static_cast<float>(i), 3.0f + 0.7f * static_cast<float>(i % 5), 0});
    auto* rb = go->AddComponent<Rigidbody2D>();
    if (i % 2)
      go->AddComponent<CircleCollider2D>()->set_radius(0.2f);
    else
      go->AddComponent<BoxCollider2D>()->set_size({0.4f, 0.3f});
    rb->AddTorque(0.1f * static_cast<float>(i), ForceMode2D::Impulse);
    bodies.push_back(rb);
  }
  GameObject* bob = GameObject::Create("Bob");
  bob->transform()->set_position({3, 6, 0});
  bodies.push_back(bob->AddComponent<Rigidbody2D>());
  bob->AddComponent<CircleCollider2D>()->set_radius(0.3f);
  bob->AddComponent<HingeJoint2D>()->set_anchor({-1, 1});
  for (int f = 0; f < 240; ++f) PlayerLoop::Frame(1.0f / 60.0f);
  std::vector<uint32_t> bits;
  for (Rigidbody2D* rb : bodies) {
    float v[6] = {rb->position().x, rb->position().y, rb->rotation(), rb->velocity().x, rb->velocity().y, rb->angularVelocity()};
    for (float x : v) {
      uint32_t u;
      std::memcpy(&u, &x, sizeof u);
      bits.push_back(u);
    }
  }
  SceneManager::UnloadAll();
  PlayerLoop::ResetClocks();
  return bits;
}

TEST_F(LoopTest, TheSameSceneStepsToTheSameBitsEachTime) {
  const std::vector<uint32_t> first = RunScene();
  // Something else in between, so the second run meets a used world.
  Floor();
  Step(5);
  SceneManager::UnloadAll();
  const std::vector<uint32_t> second = RunScene();
  EXPECT_EQ(first, second);
}

TEST_F(LoopTest, InterpolationShowsTheBlendedPoseUntilTheFrameEnds) {
  struct Probe : Behaviour {
    std::vector<float> lateY;
    void LateUpdate() override { lateY.push_back(transform()->position().y); }
  };
  Physics2D::set_gravity({0, 0});
  GameObject* go = Make("Mover", {0, 0});
  Rigidbody2D* rb = Body(go);
  Circle(go, 0.5f);
  rb->set_interpolation(RigidbodyInterpolation2D::Interpolate);
  rb->set_velocity({0, 3.0f});  // 0.06 per step
  auto* probe = go->AddComponent<Probe>();
  // 1/60 s frames against 1/50 s steps: the blend factor varies frame to frame.
  for (int f = 0; f < 6; ++f) {
    PlayerLoop::Frame(1.0f / 60.0f);
    const float alpha = std::clamp((Time::time() - Time::fixedTime()) / kStep, 0.0f, 1.0f);
    const float sim = rb->position().y;
    const float previous = Time::fixedTime() > 0.0f ? sim - 0.06f : sim;  // pose before the last step
    const float expectedLate = previous + (sim - previous) * alpha;
    EXPECT_NEAR(probe->lateY.back(), expectedLate, 1e-4f) << "frame " << f;
    EXPECT_NEAR(rb->interpolatedPosition().y, expectedLate, 1e-4f);
    EXPECT_EQ(go->transform()->position().y, sim);  // restored for the next frame's scripts
  }
  // A move made by game code during LateUpdate wins over the restore.
  struct Mover : Behaviour {
    void LateUpdate() override { transform()->set_position({7, 7, 0}); }
  };
  auto* mover = go->AddComponent<Mover>();
  PlayerLoop::Frame(1.0f / 60.0f);
  mover->set_enabled(false);
  PlayerLoop::Frame(1.0f / 60.0f);
  EXPECT_NEAR(rb->position().x, 7.0f, 1e-4f);
}

TEST_F(LoopTest, ExplosionForcePullsTowardsTheLiftedPointAndFadesWithDistance) {
  struct Row {
    const char* name;
    Vector2 body, point;
    float radius, lift;
    Vector2 expected;  // for a force of 10
  };
  const Row rows[] = {
      {"at the radius: nothing", {2, 0}, {0, 0}, 2, 0, {0, 0}},
      {"beyond it: nothing", {3, 0}, {0, 0}, 2, 0, {0, 0}},
      {"half the radius: half, towards the point", {1, 0}, {0, 0}, 2, 0, {-5, 0}},
      {"at the point, no lift: nothing", {0, 0}, {0, 0}, 2, 0, {0, 0}},
      {"at the point with lift 1: straight up, full", {0, 0}, {0, 0}, 1, 1, {0, 10}},
      {"lift bends the pull upwards", {1, 0}, {0, 0}, 2, 1, {-5 * 0.70710678f, 5 * 0.70710678f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const Vector2 f = ExplosionForceOn(row.body, 10.0f, row.point, row.radius, row.lift);
    EXPECT_NEAR(f.x, row.expected.x, 1e-5f);
    EXPECT_NEAR(f.y, row.expected.y, 1e-5f);
  }
  // The crash's use: impulse mode at the body's own position.
  Physics2D::set_gravity({0, 0});
  GameObject* go = Make("Bike", {4, 4});
  Rigidbody2D* rb = Body(go);
  Box(go, {1, 1});
  rb->set_mass(2.0f);
  AddExplosionForce(*rb, 10.0f, rb->position(), 1.0f, 1.0f, ForceMode2D::Impulse);
  EXPECT_NEAR(rb->velocity().y, 5.0f, 1e-5f);
  EXPECT_NEAR(rb->velocity().x, 0.0f, 1e-6f);
}

TEST_F(LoopTest, MaterialsLoadFromCatalogueFilesAndChangeTouchingContacts) {
  test::TempAssets assets;
  assets.Write("Ice.asset.json", R"({"type": "PhysicsMaterial2D", "friction": 0.0, "bounciness": 0.0})");
  assets.Write("Broken.asset.json", R"({"type": "PhysicsMaterial2D", "friction": 0.4, "grip": 2})");
  RegisterAssetLoaders();
  AssetDatabase::Clear();
  AssetDatabase::Open(assets.root());
  auto* ice = AssetDatabase::Load<PhysicsMaterial2D>("Ice");
  EXPECT_EQ(ice->friction(), 0.0f);
  EXPECT_THROW(AssetDatabase::Load<PhysicsMaterial2D>("Broken"), LoadError);

  // A box sliding on the default floor slows by mu g; switched to ice while
  // touching, it keeps its speed (the touching contact is refreshed).
  Floor();
  GameObject* go = Make("Slider", {0, 0.5f});
  Rigidbody2D* rb = Body(go);
  BoxCollider2D* box = Box(go, {1, 1});
  rb->set_velocity({3, 0});
  Step(5);
  // Friction mixes as sqrt(0.4 * 0.4): the box loses mu g t.
  EXPECT_NEAR(rb->velocity().x, 3.0f - 0.4f * 9.81f * 5 * kStep, 0.02f);
  const float before = rb->velocity().x;
  rb->set_sharedMaterial(ice);
  EXPECT_EQ(box->friction(), 0.0f);
  Step(5);
  EXPECT_NEAR(rb->velocity().x, before, 1e-4f);
  AssetDatabase::Clear();
}

}  // namespace
}  // namespace physics_test
