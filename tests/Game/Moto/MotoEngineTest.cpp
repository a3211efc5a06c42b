// The drive's rules on a real skin rig: throttle, brake, lean, boost, spin cap,
// rider weight and the crash throw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/PlayerLoop.h"
#include "Engine/Physics2D/HingeJoint2D.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/TrailRenderer.h"
#include "Game/Events/EventPlayerCrash.h"
#include "Game/Moto/Moto.h"
#include "Game/Moto/MotoCharacterSimulator.h"
#include "Game/Data/GameFactory.h"
#include "Game/Moto/MotoWheel.h"
#include "Game/support/RideWorld.h"

namespace {

using namespace Game;
using test::Held;

struct Drive : ::testing::Test {
  test::RideWorld world;
  // Looked up on each call and not stored, because the bike does not exist until the test body
  // creates it.
  Engine::Rigidbody2D* rear() const { return world.Part("WheelRear"); }
  Engine::Rigidbody2D* front() const { return world.Part("WheelFront"); }
  MotoCharacterSimulator* rider() const { return world.Find<MotoCharacterSimulator>("Rider"); }
  // For tests that need grip. The airborne ones place the bike at height 50 instead, with no
  // ground at all.
  void OnGround() {
    world.Ground();
    world.Bike();
    world.Ride({}, 0.5f);  // settle on both wheels
  }
  // Holds `held` until at least one physics step has run (a 60 Hz frame runs
  // zero, one or two 50 Hz steps); returns how many ran.
  int Steps(const test::Held& held) {
    const float before = Engine::Time::fixedTime();
    // The input is given again with each frame, so whichever frame runs the step sees it.
    do world.Frame(held);
    while (Engine::Time::fixedTime() == before);
    // Rounded because the float quotient can fall just short of a whole number: a gain of 0.04 s
    // is 2 steps, even if it computes as 1.9999.
    return static_cast<int>(std::lround((Engine::Time::fixedTime() - before) / Engine::Time::fixedDeltaTime()));
  }
};

TEST_F(Drive, ThrottleInTheAirSpinsTheWheelButDoesNotTipTheBody) {
  world.Bike("MotoClassic", {0, 50, 0});
  world.host().Step();
  Engine::Rigidbody2D* body = world.Body();
  // Keeps the body from falling, so what it does during the run comes from the drive and the
  // hinges.
  body->set_gravityScale(0.0f);
  float spinBefore = body->angularVelocity();
  world.Ride({.accelerate = 1.0f}, 0.5f);
  EXPECT_FALSE(world.Find<MotoWheel>("WheelRear")->IsGrounded());
  // Driving forward is clockwise, which is negative, so "faster" means a smaller number here.
  EXPECT_LT(rear()->angularVelocity(), -0.5f * GameFactory::MotoAccelerationMaxSpeed()) << "the wheel spins clockwise";
  // A push given just below the limit can carry the wheel a little past it, hence the 60 of slack.
  EXPECT_GE(rear()->angularVelocity(), -GameFactory::MotoAccelerationMaxSpeed() - 60.0f)
      << "the drive stops near the acceleration limit";
  // The wheel's spin-up reacts on the body only through the hinge, never through the nose-up torque.
  EXPECT_NEAR(body->angularVelocity(), spinBefore, 40.0f);
}

TEST_F(Drive, NoDriveTorqueAtOrBeyondTheAccelerationLimit) {
  world.Bike("MotoClassic", {0, 50, 0});
  world.host().Step();
  const float limit = GameFactory::MotoAccelerationMaxSpeed();
  // Set past the limit by hand, since the drive would not take the wheel there. Any further push
  // would bring the value below this one.
  rear()->set_angularVelocity(-limit - 100.0f);
  world.Frame({.accelerate = 1.0f});
  EXPECT_GE(rear()->angularVelocity(), -limit - 100.0f) << "nothing pushed it further";
}

TEST_F(Drive, BrakeAtStandstillFreezesTheFrontWheelAtOnce) {
  OnGround();
  float tilt = world.Tilt();
  // Steps and not Frame: a single 60 Hz frame may run no physics step, and the freeze would not be
  // there yet. The release below waits for a step for the same reason.
  Steps({.brake = true});
  EXPECT_TRUE(front()->freezeRotation());
  world.Ride({.brake = true}, 0.3f);
  EXPECT_NEAR(world.Tilt(), tilt, 1.0f) << "no speed, no nose-down torque";
  Steps({});
  EXPECT_FALSE(front()->freezeRotation()) << "released brake frees the wheel";
}

TEST_F(Drive, BrakeOnAFastWheelBrakesFirstAndLocksBelowTheHardLimit) {
  OnGround();
  world.Ride({.accelerate = 1.0f}, 2.0f);
  // The rest means something only if the wheel starts above the limit; a slower one would lock at
  // once, as in the standstill test.
  ASSERT_GT(std::abs(front()->angularVelocity()), GameFactory::MotoBrakeHardLimit());
  world.Frame({.brake = true});
  EXPECT_FALSE(front()->freezeRotation()) << "spinning at or above the limit: braking torque only";
  bool locked = false;
  // Gives the wheel at most 300 frames, five seconds, to slow down, and ends as soon as it locks.
  for (int i = 0; i < 300 && !locked; ++i) {
    world.Frame({.brake = true});
    locked = front()->freezeRotation();
  }
  EXPECT_TRUE(locked);
  world.Ride({.brake = true}, 0.5f);
  EXPECT_TRUE(front()->freezeRotation()) << "stays locked while the brake is held";
}

TEST_F(Drive, WheelDustOnlyWhileTheGroundedRearWheelSpinsUnderThrottleAndTheBikeIsSlow) {
  OnGround();
  // Read anew at each call, because the state changes with the input between the checks.
  auto dust = [this] { return world.Find<Engine::ParticleSystem>("WheelRear/Dust")->emissionEnabled(); };
  const Held throttle{.accelerate = 1.0f};
  Steps({});
  EXPECT_FALSE(dust()) << "standing without throttle";
  Steps(throttle);
  EXPECT_TRUE(dust()) << "pulling away";
  Steps({});
  EXPECT_FALSE(dust()) << "throttle let go while still slow";
  // Counts physics steps, so a bike that never gets fast enough ends the loop after about 12
  // seconds instead of hanging the test.
  int steps = 0;
  while (rear()->velocity().magnitude() < GameFactory::MotoWheelDustSpeedMin() + 0.5f && steps < 600) steps += Steps(throttle);
  ASSERT_LT(steps, 600) << "never reached the dust's speed";
  EXPECT_FALSE(dust()) << "fast enough";
  // Thrown up off the ground, slowed right down, throttle held: no dust in the air.
  for (Engine::Rigidbody2D* body : {world.Body(), rear(), front()}) body->set_velocity({0, 8});
  // Without throttle, time for the upward speed to lift the rear wheel clear of the ground.
  world.Ride({}, 0.2f);
  ASSERT_FALSE(world.Find<MotoWheel>("WheelRear")->IsGrounded());
  // Slow again, so speed cannot be what keeps the dust off; only the missing ground contact is
  // left.
  for (Engine::Rigidbody2D* body : {world.Body(), rear(), front()}) body->set_velocity({0, 0.5f});
  Steps(throttle);
  EXPECT_FALSE(dust()) << "in the air";
}

TEST_F(Drive, RearWheelSurfaceFollowsTheBrake) {
  OnGround();
  // Compared by identity: braking swaps in another material object, and letting go puts this same
  // one back. Its friction can therefore still be read through this pointer while the brake is on.
  Engine::PhysicsMaterial2D* normal = rear()->sharedMaterial();
  Steps({.brake = true});
  EXPECT_NE(rear()->sharedMaterial(), normal);
  EXPECT_GT(rear()->sharedMaterial()->friction(), normal->friction());
  Steps({});
  EXPECT_EQ(rear()->sharedMaterial(), normal);
}

// One world per case, and no fixture world beside them.
TEST(DriveCases, LeftWinsOverRightAndLeansHarderInTheAir) {
  struct Case {
    const char* name;
    Held held;
    bool inAir;
    // Left turns the body counter-clockwise, which is positive. Multiplying the spin by this lets
    // one check serve both directions: -80 times -1 passes as 80.
    float sign;  // direction of the body's turn
  };
  const Case cases[] = {
      {"left in the air", {.left = true}, true, 1.0f},
      {"both in the air: left only", {.left = true, .right = true}, true, 1.0f},
      {"right in the air", {.right = true}, true, -1.0f},
  };
  // Carries the result of the first row to the second, so the left-only row must stay ahead of the
  // one holding both.
  float leftSpin = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::RideWorld w;
    w.Bike("MotoClassic", {0, 50, 0});
    w.host().Step();
    w.Body()->set_gravityScale(0.0f);
    w.Ride(c.held, 0.2f);
    float spin = w.Body()->angularVelocity();
    EXPECT_GT(spin * c.sign, 50.0f);
    if (c.held.left && !c.held.right) leftSpin = spin;
    if (c.held.left && c.held.right) {
      // Same start and same duration, so an equal spin shows that the held right lean added
      // nothing.
      EXPECT_FLOAT_EQ(spin, leftSpin);
    }
  }
}

TEST_F(Drive, ThrottleAndLeftOnTheGroundLeanTheRiderBackTwiceAsFast) {
  OnGround();
  MotoCharacterSimulator* sim = rider();
  ASSERT_EQ(sim->WeightValue(), 0.0f);
  // The number of steps varies with the frame timing, so the expected lean is scaled by it: one
  // step gives -2 x 4 x 0.02 = -0.16, two give -0.32.
  const int steps = Steps({.left = true, .accelerate = 1.0f});
  // 4 per second of lean speed, authored in the skin.
  EXPECT_NEAR(sim->WeightValue(), -2.0f * 4.0f * Engine::Time::fixedDeltaTime() * steps, 0.09f);
}

TEST_F(Drive, TheAnimatedRiderStaysInTheSeatWhileTheBikeMoves) {
  OnGround();
  Engine::Transform* bike = world.moto()->transform();
  // The limb's place in the bike's own space, where driving and tilting cancel out and only
  // movement against the seat remains.
  auto seat = [&](const char* limb) {
    return bike->InverseTransformPoint(world.Part(limb)->transform()->position());
  };
  const Engine::Vector3 torso = seat("Rider/Torso"), head = seat("Rider/Torso/Head"), leg = seat("Rider/Thigh/Leg");
  world.Ride({.accelerate = 1.0f}, 2.0f);
  // A bike that stood still would pass the seat checks without proving anything.
  ASSERT_GT(world.Body()->position().x, 3.0f);
  EXPECT_LT((seat("Rider/Torso") - torso).magnitude(), 0.05f);
  EXPECT_LT((seat("Rider/Torso/Head") - head).magnitude(), 0.3f) << "the head only turns with the lean";
  EXPECT_LT((seat("Rider/Thigh/Leg") - leg).magnitude(), 0.3f);
  // Compares the physics body with the transform that is drawn. The two are held separately, so
  // one could lag behind the other.
  EXPECT_NEAR(world.Part("Rider/Torso")->position().x, world.Part("Rider/Torso")->transform()->position().x, 0.3f)
      << "the limb bodies follow, so a crash starts the ragdoll where the rider sits";
}

TEST_F(Drive, RiderWeightRules) {
  world.Bike("MotoClassic", {0, 50, 0});
  world.host().Step();
  // Switched off so that it does not feed in weight of its own between the calls below.
  world.Find<MotoEngine>()->set_enabled(false);  // the rules alone
  MotoCharacterSimulator* sim = rider();
  const float dt = Engine::Time::deltaTime();  // outside a physics step: the frame's
  struct Case {
    const char* name;
    float start, weight;
    bool rotate;
    float expected;  // after the step and the frame's bound
  };
  // With dt 1/60 a weight of 1 moves the rider by 0.0667. The first row would reach -0.517 and is
  // held at -0.5; the third reaches -1.083 in the step and is brought to -1 by the frame; the last
  // goes from 0.2 to 0.0667.
  const Case cases[] = {
      {"throttle alone is held to -0.5 in the step", -0.45f, -1.0f, false, -0.5f},
      {"brake alone is held to 1", 0.99f, 1.0f, false, 1.0f},
      {"a held lean is not clamped in the step, only by the frame", -0.95f, -2.0f, true, -1.0f},
      {"a held lean forward is bounded at 1", 0.99f, 1.0f, true, 1.0f},
      {"inside the range: speed x weight x dt", 0.0f, 1.0f, true, 4.0f * dt},
      {"throttle and left together", 0.2f, -2.0f, false, 0.2f - 8.0f * dt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Works out the weight that lands on the start value in one call: from 0 to -0.45 it is -0.45
    // / 0.0667 = -6.75. Passed as a held lean, because that path is not clamped in the step.
    sim->AddWeight((c.start - sim->WeightValue()) / (4.0f * dt), true);  // place the start value
    ASSERT_NEAR(sim->WeightValue(), c.start, 1e-5);
    sim->AddWeight(c.weight, c.rotate);
    // The frame applies the outer bound of 1 either way, so the value is compared only after it.
    world.host().Step();
    EXPECT_NEAR(sim->WeightValue(), c.expected, 1e-5);
  }
  // No input eases back by the factor clamp(back-to-normal speed x dt).
  const float w = sim->WeightValue();
  // The last row leaves 0.0667; the factor is 6 / 60 = 0.1, so a tenth is taken off and 0.06
  // remains.
  sim->BackToNormal();
  EXPECT_NEAR(sim->WeightValue(), w * (1.0f - 6.0f * dt), 1e-5);
}
TEST_F(Drive, BoostLastsItsTimeFromTheLastPickup) {
  OnGround();
  Moto* moto = world.Find<Moto>();
  MotoEngine* engine = world.Find<MotoEngine>();
  auto* trail = world.Find<Engine::TrailRenderer>("TrailBoost");
  EXPECT_FALSE(trail->emitting());
  moto->BoostPower(1.0f, 3.0f);
  // True straight after the call, before any frame has run, and the same holds for the trail.
  EXPECT_TRUE(engine->IsBoosting());
  EXPECT_TRUE(trail->emitting());
  // The second pickup comes at 1 s and so runs to 4 s. At 3.9 s the boost is still on, though the
  // first alone would have ended at 3; at 4.1 s it is over.
  world.Ride({}, 1.0f);
  moto->BoostPower(2.0f, 3.0f);
  world.Ride({}, 2.9f);
  EXPECT_TRUE(engine->IsBoosting()) << "the second pickup restarted the time";
  world.Ride({}, 0.2f);
  EXPECT_FALSE(engine->IsBoosting());
  EXPECT_FALSE(trail->emitting());
}

TEST_F(Drive, BoostPushesForwardAndLiftsTheSpinCap) {
  OnGround();
  world.Find<Moto>()->BoostPower(1.0f, 2.0f);
  world.Ride({.accelerate = 1.0f}, 1.5f);
  EXPECT_GT(world.Body()->velocity().x, 1.0f);
  // The absolute value is needed because forward spin is negative; the small margin is for float
  // error.
  EXPECT_LE(std::abs(rear()->angularVelocity()), GameFactory::MotoWheelMaxSpeedBoost() + 1e-3f);
}

TEST_F(Drive, CrashStopsTheDriveThrowsTheBodyAndTheBoostStillEnds) {
  OnGround();
  MotoEngine* engine = world.Find<MotoEngine>();
  // Half a second of boost: 0.2 s pass before the crash and 0.6 s after it, so it has to run out
  // while the drive is disabled.
  world.Find<Moto>()->BoostPower(1.0f, 0.5f);
  world.Ride({.accelerate = 1.0f}, 0.2f);
  PFramework::Runtime::StaticBus<EventPlayerCrash>::Post();
  // Read with no frame in between, so the drive has to react inside the post itself.
  EXPECT_FALSE(engine->enabled());
  EXPECT_GT(world.Body()->velocity().y, 1.0f) << "thrown upwards";
  // The forward run is wiped out by the throw, not added to it.
  EXPECT_NEAR(world.Body()->velocity().x, 0.0f, 1e-4);
  EXPECT_FLOAT_EQ(world.Body()->angularVelocity(), GameFactory::MotoExplosionTorque());
  // Without angular drag the spin just given is not slowed by damping.
  EXPECT_EQ(world.Body()->angularDrag(), 0.0f);
  world.Ride({.accelerate = 1.0f}, 0.6f);
  EXPECT_FALSE(engine->IsBoosting()) << "the boost timer ran out although the drive is off";
  EXPECT_FALSE(world.Find<Engine::TrailRenderer>("TrailBoost")->emitting());
}

}  // namespace

namespace {

// What a frame draws, read while drawing: the bike body, a wheel and two limbs
// of the rider, in world space.
struct DrawnPoses {
  // The entries at one index belong to the same frame. The bike and the wheel are stored as world
  // positions, the torso and the head as positions in the bike's own space.
  std::vector<Engine::Vector3> bike, wheel, torso, head;
};

TEST_F(Drive, AtAnyRefreshRateTheDrawnBikeMovesEveryFrameWithTheRiderInTheSeat) {
  OnGround();
  Engine::Transform* bike = world.moto()->transform();
  auto seat = [&](const char* limb) { return bike->InverseTransformPoint(world.Part(limb)->transform()->position()); };
  const Engine::Vector3 torsoSeat = seat("Rider/Torso"), headSeat = seat("Rider/Torso/Head");
  DrawnPoses drawn;
  // Runs inside the render phase, so it records what the transforms hold at the moment of drawing
  // and not what is left after the frame.
  Engine::Delegate<void()> onRender = [&] {
    drawn.bike.push_back(bike->position());
    drawn.wheel.push_back(world.Part("WheelRear")->transform()->position());
    drawn.torso.push_back(seat("Rider/Torso"));
    drawn.head.push_back(seat("Rider/Torso/Head"));
  };
  Engine::PlayerLoop::AddHook(Engine::LoopPhase::Render, 0, onRender);
  // 144 fps against 50 steps a second: most frames run no step at all.
  for (int frame = 0; frame < 144; ++frame) {
    // Posted by hand because this test sets its own frame length; the throttle is sent again for
    // each frame.
    PFramework::Runtime::StaticBus<EventControl>::Post(EventControl::GetEvent(false, false, 1.0f, false));
    // About 0.0069 s against a step of 0.02 s, so close to three frames pass for each step.
    world.host().StepFrame(1.0f / 144.0f);
  }
  // Removed before the test ends, since the hook holds references to locals such as `drawn`.
  Engine::PlayerLoop::RemoveHook(Engine::LoopPhase::Render, onRender);
  ASSERT_GT(drawn.bike.back().x, drawn.bike.front().x + 1.0f);
  // Starts half a second in, when the bike is well under way, and each frame is compared with the
  // one before it. A pose that changed only on steps would repeat and fail.
  for (size_t f = 72; f < drawn.bike.size(); ++f) {
    SCOPED_TRACE("frame " + std::to_string(f));
    EXPECT_GT(drawn.bike[f].x, drawn.bike[f - 1].x) << "the bike is drawn between steps, not held still";
    EXPECT_GT(drawn.wheel[f].x, drawn.wheel[f - 1].x);
    EXPECT_LT((drawn.torso[f] - torsoSeat).magnitude(), 0.05f) << "the rider is drawn on the drawn bike";
    EXPECT_LT((drawn.head[f] - headSeat).magnitude(), 0.3f);
  }
}

}  // namespace
