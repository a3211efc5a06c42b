// How the tuned rig rides with the catalogue's defaults, on flat and sloped test
// ground: it reaches a brisk top speed, climbs moderate slopes, a held lean
// turns it over in the air in about a second, the brake stops it, and landing
// on the head crashes while landing on the wheels does not.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "Game/support/BusRecorder.h"
#include "Game/support/RideWorld.h"

namespace {

using test::Held;

struct RideFeel : ::testing::Test {
  test::RideWorld world;
  test::BusRecorder bus;
};

TEST_F(RideFeel, TopSpeedAndStoppingDistanceOnFlatGround) {
  world.Ground();
  world.Bike();
  world.Ride({}, 0.5f);
  float top = 0.0f, t = 0.0f, timeTo90 = -1.0f;
  for (; t < 10.0f; t += world.host().frameDelta()) {
    world.Frame({.accelerate = 1.0f});
    top = std::max(top, world.Body()->velocity().x);
    if (timeTo90 < 0 && top > 9.0f) timeTo90 = t;
  }
  ASSERT_TRUE(bus.ends.empty() && bus.crashes == 0) << "full throttle on flat ground must not crash";
  float from = world.Body()->position().x, speed = world.Body()->velocity().x, stopTime = 0.0f;
  while (world.Body()->velocity().magnitude() > 0.1f && stopTime < 10.0f) {
    world.Frame({.brake = true});
    stopTime += world.host().frameDelta();
  }
  float distance = world.Body()->position().x - from;
  std::printf("top speed %.2f u/s (9 u/s after %.2f s); braking from %.2f u/s: %.2f u in %.2f s\n", top,
              timeTo90, speed, distance, stopTime);
  EXPECT_GT(top, 10.0f);
  EXPECT_LT(top, 20.0f);
  EXPECT_LT(distance, 12.0f);
  EXPECT_EQ(bus.crashes, 0) << "a full stop from top speed keeps the rider on";
}

// Cases below make one world each, with no fixture world beside them.
TEST(RideFeelCases, HeldLeanTurnsTheBikeOverInTheAirInAboutASecond) {
  for (bool left : {true, false}) {
    SCOPED_TRACE(left ? "left" : "right");
    test::RideWorld w;
    w.Bike("MotoClassic", {0, 200, 0});
    w.host().Step();
    float turned = 0.0f, last = w.Body()->rotation(), t = 0.0f;
    while (std::abs(turned) < 360.0f && t < 3.0f) {
      w.Frame({.left = left, .right = !left});
      float now = w.Body()->rotation();
      turned += now - last;
      last = now;
      t += w.host().frameDelta();
    }
    std::printf("full turn holding %s in the air: %.2f s\n", left ? "left" : "right", t);
    EXPECT_GT(t, 0.6f);
    EXPECT_LT(t, 1.4f);
  }
}

TEST(RideFeelCases, ClimbsAModerateSlope) {
  struct Case {
    float degrees;
    bool climbs;
  };
  for (Case c : {Case{15.0f, true}, Case{22.0f, true}}) {
    SCOPED_TRACE(c.degrees);
    test::RideWorld w;
    test::BusRecorder b;
    w.Ground(-0.42f, "Ground", -100.0f, 2.0f);
    w.Ground(-0.42f, "Ground", 2.0f, 60.0f, c.degrees);
    w.Bike();
    w.Ride({.accelerate = 1.0f}, 8.0f);
    float up = w.Body()->position().y;
    std::printf("slope %.0f deg: %.2f u up after 8 s\n", c.degrees, up);
    EXPECT_EQ(b.crashes, 0);
    EXPECT_GT(up, 5.0f);
  }
}

TEST(RideFeelCases, LandingOnTheHeadCrashesLandingOnTheWheelsDoesNot) {
  struct Case {
    const char* name;
    float tilt;
    bool crash;
  };
  const Case cases[] = {
      {"flat", 0.0f, false},
      {"nose down 40 degrees", -40.0f, false},
      {"head first past vertical", -115.0f, true},
      {"upside down", 180.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::RideWorld w;
    test::BusRecorder b;
    w.Ground();
    w.Bike("MotoClassic", {0, 2.5f, 0});
    w.Body()->set_rotation(c.tilt);
    w.Ride({}, 2.0f);
    EXPECT_EQ(b.crashes > 0, c.crash);
  }
}

}  // namespace
