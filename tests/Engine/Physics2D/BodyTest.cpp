// Units and rules of the rigid body: torques, damping, mass kept across
// changes, forces on bodies that cannot take them, kinematic moves, teleports.
#include <cmath>
#include <box2d/box2d.h>

#include <numbers>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

class BodyTest : public PhysicsTest {
 protected:
  void SetUp() override {
    PhysicsTest::SetUp();
    Physics2D::set_gravity({0.0f, 0.0f});
  }
  // A 1 x 1 box of mass 1: inertia about its centre 1/6.
  Rigidbody2D* UnitBox(RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    GameObject* go = Make("Box", {0, 0});
    Rigidbody2D* rb = Body(go, type);
    Box(go, {1, 1});
    rb->set_angularDrag(0.0f);
    return rb;
  }
};

TEST_F(BodyTest, TorqueUnitsFollowRadianNewtonMetres) {
  struct Row {
    const char* name;
    ForceMode2D mode;
    RigidbodyType2D type;
    Vector2 centre;  // local centre of mass
    int steps;
    float expectedDegPerSec;
  };
  const float ic = 1.0f / 6.0f;
  const Row rows[] = {
      {"impulse: t / I_c rad/s at once", ForceMode2D::Impulse, RigidbodyType2D::Dynamic, {0, 0}, 0, 10.0f / ic * 180.0f / kPi},
      {"force: t h / I_c after one step", ForceMode2D::Force, RigidbodyType2D::Dynamic, {0, 0}, 1, 10.0f * kStep / ic * 180.0f / kPi},
      {"force before any step: nothing yet", ForceMode2D::Force, RigidbodyType2D::Dynamic, {0, 0}, 0, 0.0f},
      {"kinematic ignores torque", ForceMode2D::Impulse, RigidbodyType2D::Kinematic, {0, 0}, 1, 0.0f},
      {"offset centre of mass still turns about it with I_c", ForceMode2D::Impulse, RigidbodyType2D::Dynamic, {0.5f, 0.0f}, 0, 10.0f / ic * 180.0f / kPi},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Rigidbody2D* rb = UnitBox(row.type);
    if (row.centre.x != 0.0f) rb->set_centerOfMass(row.centre);
    rb->AddTorque(10.0f, row.mode);
    Step(row.steps);
    EXPECT_NEAR(rb->angularVelocity(), row.expectedDegPerSec, row.expectedDegPerSec * 1e-4f + 1e-3f);
    Object::DestroyImmediate(rb->gameObject());
  }
}

TEST_F(BodyTest, ForcesApplyOnceAndWakeTheBody) {
  Rigidbody2D* rb = UnitBox();
  rb->Sleep();
  ASSERT_TRUE(rb->IsSleeping());
  rb->AddForce({50, 0});  // Δv = F h / m over the next step, then cleared
  EXPECT_FALSE(rb->IsSleeping());
  Step(2);
  EXPECT_NEAR(rb->velocity().x, 50.0f * kStep, 1e-5f);

  rb->AddRelativeForce({2, 0}, ForceMode2D::Impulse);  // along the body's own x
  rb->set_rotation(90.0f);
  rb->AddRelativeForce({0, 3}, ForceMode2D::Impulse);  // local up is world -x now
  EXPECT_NEAR(rb->velocity().x, 1.0f + 2.0f - 3.0f, 1e-5f);
}

TEST_F(BodyTest, LinearAndAngularDragDivideByOnePlusHcEachStep) {
  struct Row {
    float drag, v0;
    int steps;
  };
  const Row rows[] = {{0.0f, 5.0f, 10}, {0.5f, 5.0f, 10}, {2.0f, 8.0f, 25}, {10.0f, 100.0f, 20}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.drag);
    Rigidbody2D* rb = UnitBox();
    rb->set_drag(row.drag);
    rb->set_angularDrag(row.drag);
    rb->set_velocity({row.v0, 0});
    rb->set_angularVelocity(row.v0 * 10.0f);
    Step(row.steps);
    const float expected = row.v0 / std::pow(1.0f + kStep * row.drag, static_cast<float>(row.steps));
    EXPECT_NEAR(rb->velocity().x, expected, expected * 1e-4f);
    EXPECT_NEAR(rb->angularVelocity(), expected * 10.0f, expected * 1e-3f);
    Object::DestroyImmediate(rb->gameObject());
  }
}

TEST_F(BodyTest, AuthoredMassCentreAndInertiaSurviveChanges) {
  struct Change {
    const char* name;
    void (*apply)(Rigidbody2D*);
  };
  const Change changes[] = {
      {"a second collider", [](Rigidbody2D* rb) { Circle(rb->gameObject(), 2.0f); }},
      {"a collider on a child", [](Rigidbody2D* rb) { Box(Make("Child", {3, 0}, rb->transform()), {2, 2}); }},
      {"a collider removed", [](Rigidbody2D* rb) { Object::DestroyImmediate(rb->GetComponent<BoxCollider2D>()); }},
      {"rotation frozen", [](Rigidbody2D* rb) { rb->set_freezeRotation(true); }},
      {"kinematic and back", [](Rigidbody2D* rb) {
         rb->set_bodyType(RigidbodyType2D::Kinematic);
         rb->set_bodyType(RigidbodyType2D::Dynamic);
       }},
      {"static and back", [](Rigidbody2D* rb) {
         rb->set_bodyType(RigidbodyType2D::Static);
         rb->set_bodyType(RigidbodyType2D::Dynamic);
       }},
      {"disabled and enabled", [](Rigidbody2D* rb) {
         rb->set_enabled(false);
         rb->set_enabled(true);
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    Rigidbody2D* rb = UnitBox();
    rb->set_mass(2.5f);
    rb->set_centerOfMass({0.25f, -0.1f});
    rb->set_inertia(0.75f);
    change.apply(rb);
    EXPECT_FLOAT_EQ(rb->mass(), 2.5f);
    EXPECT_NEAR(rb->body()->GetMass(), 2.5f, 1e-6f);
    EXPECT_NEAR(rb->centerOfMass().x, 0.25f, 1e-6f);
    EXPECT_NEAR(rb->centerOfMass().y, -0.1f, 1e-6f);
    EXPECT_NEAR(rb->inertia(), 0.75f, 1e-5f);
    Object::DestroyImmediate(rb->gameObject());
  }
}

TEST_F(BodyTest, InertiaFromShapesScalesWithTheAuthoredMass) {
  Rigidbody2D* rb = UnitBox();
  EXPECT_NEAR(rb->inertia(), 1.0f / 6.0f, 1e-6f);  // m (w² + h²) / 12
  rb->set_mass(3.0f);
  EXPECT_NEAR(rb->inertia(), 0.5f, 1e-6f);
  rb->set_mass(-1.0f);
  EXPECT_FLOAT_EQ(rb->mass(), 3.0f);
  EXPECT_EQ(errors.size(), 1u);
}

TEST_F(BodyTest, FreezingRotationStopsTheSpin) {
  Rigidbody2D* rb = UnitBox();
  rb->set_angularVelocity(90.0f);
  rb->set_freezeRotation(true);
  EXPECT_EQ(rb->angularVelocity(), 0.0f);
  rb->AddTorque(10.0f, ForceMode2D::Impulse);
  Step();
  EXPECT_EQ(rb->rotation(), 0.0f);
}

TEST_F(BodyTest, KinematicMoveArrivesAtTheNextStepAndCarriesNoVelocityAfter) {
  Rigidbody2D* rb = UnitBox(RigidbodyType2D::Kinematic);
  rb->set_centerOfMass({0.3f, 0.0f});  // kinematic bodies keep it for later; the origin is what arrives
  rb->MovePosition({1.0f, 0.5f});
  rb->MoveRotation(45.0f);
  Step();
  EXPECT_NEAR(rb->position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(rb->position().y, 0.5f, 1e-5f);
  EXPECT_NEAR(rb->rotation(), 45.0f, 1e-4f);
  EXPECT_EQ(rb->velocity().x, 0.0f);
  EXPECT_NEAR(rb->transform()->position().x, 1.0f, 1e-5f);
  Step();
  EXPECT_NEAR(rb->position().x, 1.0f, 1e-5f);  // no drift once the moves stop

  // Further than Box2D moves in one step (2 m): it still arrives.
  rb->MovePosition({10.0f, 0.0f});
  Step();
  EXPECT_NEAR(rb->position().x, 10.0f, 1e-5f);
}

TEST_F(BodyTest, KinematicMoveWithOffsetCentreTurnsAboutTheOrigin) {
  GameObject* go = Make("Arm", {0, 0});
  Rigidbody2D* rb = Body(go, RigidbodyType2D::Dynamic);
  Box(go, {2, 0.2f});
  rb->set_centerOfMass({1.0f, 0.0f});
  rb->set_gravityScale(0.0f);
  rb->MoveRotation(30.0f);
  Step();
  EXPECT_NEAR(rb->position().x, 0.0f, 1e-4f);
  EXPECT_NEAR(rb->position().y, 0.0f, 1e-4f);
  EXPECT_NEAR(rb->rotation(), 30.0f, 1e-3f);
}

TEST_F(BodyTest, MovingTheTransformTeleportsTheBody) {
  Rigidbody2D* rb = UnitBox();
  rb->set_velocity({1, 0});
  rb->set_angularVelocity(360.0f * 3);
  Step(30);  // wound up past a full turn
  const float wound = rb->rotation();
  ASSERT_GT(wound, 360.0f);
  rb->transform()->set_position({-5, 2, 0});
  Step();
  EXPECT_NEAR(rb->position().x, -5.0f + 1.0f * kStep, 1e-4f);
  EXPECT_NEAR(rb->position().y, 2.0f, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-5f);  // a teleport keeps the motion
  EXPECT_NEAR(rb->rotation(), wound + 360.0f * 3 * kStep, 0.05f);  // and the turn count

  // A parent moved by game code carries the body with it.
  GameObject* root = Make("Root", {0, 0});
  GameObject* child = Make("Child", {1, 0}, root->transform());
  Rigidbody2D* inner = Body(child);
  Box(child, {1, 1});
  root->transform()->set_position({0, 10, 0});
  Step();
  EXPECT_NEAR(inner->position().y, 10.0f, 1e-4f);
}

TEST_F(BodyTest, AKinematicBodyMovedByItsTransformGlidesThereAndCarriesWhatRidesOnIt) {
  Physics2D::set_gravity({0, -9.81f});
  GameObject* platform = Make("Platform", {0, 0});
  Rigidbody2D* deck = Body(platform, RigidbodyType2D::Kinematic);
  Box(platform, {6, 0.5f});
  GameObject* crate = Make("Crate", {0, 0.5f});
  Rigidbody2D* load = Body(crate);
  Box(crate, {0.5f, 0.5f});
  Step(30);  // settled
  for (int i = 1; i <= 50; ++i) {
    platform->transform()->set_position({0.05f * static_cast<float>(i), 0, 0});  // 2.5 m/s, as an animation would
    Step();
    // The transform leads: the step leaves it where it was put.
    ASSERT_EQ(platform->transform()->position().x, 0.05f * static_cast<float>(i));
  }
  EXPECT_NEAR(deck->position().x, 2.5f, 1e-4f);
  EXPECT_EQ(deck->velocity().x, 0.0f);  // the glide's velocity lasts one step
  // Moved by velocity, the deck drags the crate along by friction (a jumping deck would slide under it).
  EXPECT_GT(load->position().x, 1.5f);
  EXPECT_NEAR(load->velocity().x, 2.5f, 0.3f);
}

TEST_F(BodyTest, AKinematicBodyJumpsAlongWhenTheBodyAboveItJumps) {
  // Between a kinematic body's start and its new place sits a loose crate:
  // gliding there sweeps through it, a jump does not.
  struct Case {
    const char* what;
    bool moveTheParent;  // else the kinematic body's own transform
    bool cratePushed;
  };
  const Case cases[] = {{"its own transform moves: it glides", false, true},
                        {"the dynamic body above is moved by game code: a restart, it jumps", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* bike = Make("Bike", {0, 0});
    Body(bike);
    Box(bike, {1, 1});
    GameObject* rider = Make("Rider", {0, 3}, bike->transform());
    Rigidbody2D* posed = Body(rider, RigidbodyType2D::Kinematic);
    Box(rider, {0.2f, 0.2f});
    GameObject* crate = Make("Crate", {0.75f, 3});
    Rigidbody2D* loose = Body(crate);
    Box(crate, {0.2f, 0.2f});
    Step();
    if (c.moveTheParent) bike->transform()->set_position({1.5f, 0, 0});
    else rider->transform()->set_position({1.5f, 3, 0});
    Step();
    EXPECT_NEAR(posed->position().x, 1.5f, 1e-4f);
    EXPECT_EQ(loose->velocity().magnitude() > 0.1f, c.cratePushed) << loose->velocity().x;
    Object::DestroyImmediate(bike);
    Object::DestroyImmediate(crate);
  }
}

TEST_F(BodyTest, SimulatedOffFreezesTheBodyOutOfTheWorld) {
  Physics2D::set_gravity({0, -9.81f});
  Rigidbody2D* rb = UnitBox();
  rb->set_simulated(false);
  Step(10);
  EXPECT_EQ(rb->position().y, 0.0f);
  rb->set_simulated(true);
  Step(1);
  EXPECT_LT(rb->position().y, 0.0f);
}

}  // namespace
}  // namespace physics_test
