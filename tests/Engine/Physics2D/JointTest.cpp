// Hinge joints: when they break, which way the motor turns, and refusals
// where Box2D would abort.
#include "Engine/Physics2D/HingeJoint2D.h"
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// With the pin at the centre of mass, gravity makes no torque about it, and the hinge's reaction
// force is simply the weight: 2 kg gives 2 * 9.81 = 19.62 N.
class JointTest : public PhysicsTest {
 protected:
  // A body of `mass` hanging from a world pin at its centre.
  HingeJoint2D* Hanging(float mass, float gravityScale = 1.0f) {
    GameObject* go = Make("Weight", {0, 0});
    Rigidbody2D* rb = Body(go);
    Box(go, {0.5f, 0.5f});
    rb->set_mass(mass);
    rb->set_gravityScale(gravityScale);
    return go->AddComponent<HingeJoint2D>();
  }
};

// Reaching the threshold is enough. The row without load has a reaction of 0 against a break force
// of 0 and still breaks, so the comparison includes equality.
TEST_F(JointTest, BreaksAtTheFirstStepWhoseReactionReachesTheThreshold) {
  struct Row {
    const char* name;
    float mass, gravityScale, breakForce, breakTorque;
    int expectedStep;  // 0: never within the run
  };
  const Row rows[] = {
      {"2 kg reads 19.62 N from the first step: 19 breaks", 2, 1, 19.0f, HingeJoint2D::kUnbreakable, 1},
      {"above the load holds", 2, 1, 25.0f, HingeJoint2D::kUnbreakable, 0},
      {"break force 0 under load: next step", 2, 1, 0.0f, HingeJoint2D::kUnbreakable, 1},
      {"break force 0 without load: next step too", 2, 0, 0.0f, HingeJoint2D::kUnbreakable, 1},
      {"break torque 0: next step", 2, 1, HingeJoint2D::kUnbreakable, 0.0f, 1},
      {"unbreakable", 50, 1, HingeJoint2D::kUnbreakable, HingeJoint2D::kUnbreakable, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HingeJoint2D* joint = Hanging(row.mass, row.gravityScale);
    Ref<HingeJoint2D> ref = joint;
    joint->set_breakForce(row.breakForce);
    joint->set_breakTorque(row.breakTorque);
    ASSERT_TRUE(joint->active());
    int brokeAt = 0;
    for (int step = 1; step <= 50 && !brokeAt; ++step) {
      Step();
      if (!joint->active()) brokeAt = step;
    }
    EXPECT_EQ(brokeAt, row.expectedStep);
    if (row.expectedStep) {
      // Breaking makes the joint inactive within the step, but the component lives on until
      // destroyed objects are flushed. The Ref is therefore checked only after this call.
      Object::FlushDestroyed(0.0f);
      EXPECT_FALSE(ref);  // the component goes at the end of the frame
    } else {
      // The expected load leaves out the gravity scale, which holds because each row that expects
      // no break uses a scale of 1.
      EXPECT_NEAR(joint->GetReactionForce(kStep).magnitude(), row.mass * 9.81f, row.mass * 0.01f);
    }
    SceneManager::UnloadAll();
  }
}

TEST_F(JointTest, APositiveMotorSpeedTurnsTheConnectedBodyCounterClockwise) {
  Physics2D::set_gravity({0, 0});
  GameObject* frame = Make("Frame", {0, 0});
  // A kinematic frame is not turned by the motor's reaction, so the whole relative speed shows up
  // in the wheel.
  Body(frame, RigidbodyType2D::Kinematic);
  GameObject* wheel = Make("Wheel", {1, 0});
  Rigidbody2D* wheelBody = Body(wheel);
  Circle(wheel, 0.3f);
  auto* hinge = frame->AddComponent<HingeJoint2D>();
  // The anchor is in the frame's space, and with the frame at the origin it falls on the wheel's
  // centre.
  hinge->set_anchor({1, 0});
  hinge->set_connectedBody(wheelBody);
  hinge->set_useMotor(true);
  hinge->set_motor({90.0f, 1000.0f});
  Step(10);
  EXPECT_NEAR(wheelBody->angularVelocity(), 90.0f, 0.5f);
  EXPECT_GT(hinge->jointAngle(), 0.0f);
  EXPECT_NEAR(hinge->jointSpeed(), 90.0f, 0.5f);
  EXPECT_NEAR(wheelBody->position().x, 1.0f, 1e-4f);  // pinned where the anchor was
}

TEST_F(JointTest, LimitsHoldAndInvertedLimitsAreRefused) {
  HingeJoint2D* joint = Hanging(1.0f, 0.0f);
  joint->set_limits({-10.0f, 10.0f});
  joint->set_useLimits(true);
  // Unhindered, 500 degrees per second would turn the body 200 degrees in 20 steps. The checks
  // allow half a degree past the limit of 10.
  joint->attachedRigidbody()->set_angularVelocity(500.0f);
  Step(20);
  EXPECT_LE(joint->jointAngle(), 10.5f);
  EXPECT_GE(joint->jointAngle(), -10.5f);

  joint->set_limits({30.0f, -30.0f});  // Box2D aborts on lower > upper
  EXPECT_EQ(errors.size(), 1u);
  // A refused pair changes nothing: the earlier limits stay in force and one error is logged.
  EXPECT_EQ(joint->limits().min, -10.0f);
}

TEST_F(JointTest, AJointWaitsForItsBodiesAndNeverFallsBackToTheWorld) {
  Physics2D::set_gravity({0, -9.81f});
  GameObject* a = Make("A", {0, 0});
  Body(a, RigidbodyType2D::Static);
  GameObject* b = Make("B", {0, -1});
  Rigidbody2D* bb = Body(b);
  Box(b, {0.5f, 0.5f});
  auto* hinge = a->AddComponent<HingeJoint2D>();
  hinge->set_connectedBody(bb);
  ASSERT_TRUE(hinge->active());
  bb->set_enabled(false);
  EXPECT_FALSE(hinge->active());  // went with the body
  // A step with the body still disabled must not bring the joint back, since a hinge with no
  // partner would pin A to the world.
  Step();
  EXPECT_FALSE(hinge->active());
  // The joint goes as soon as its body is disabled, but its return is checked only after a step.
  bb->set_enabled(true);
  Step();
  EXPECT_TRUE(hinge->active());
  Object::DestroyImmediate(b);
  Step();
  EXPECT_FALSE(hinge->active());
}

}  // namespace
}  // namespace physics_test
