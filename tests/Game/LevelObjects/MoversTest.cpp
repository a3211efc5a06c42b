// Platforms that move, shuttle, rise and follow curved tracks, gates that
// swing, and the switch button, from their shipped templates.
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Render/Animator.h"
#include "Game/LevelObjects/Moving/BezierSpline.h"
#include "Game/LevelObjects/Moving/BezierMovement.h"
#include "Game/LevelObjects/Moving/ObjectMove.h"
#include "Game/LevelObjects/Moving/ObjectMoveAndBack.h"
#include "Game/LevelObjects/Moving/ObjectMoveAndBackScript.h"
#include "Game/LevelObjects/Moving/ObjectRotation.h"
#include "Game/LevelObjects/Moving/ObjectRotation2.h"
#include "Game/LevelObjects/Moving/ObjectTriggerMove.h"
#include "Game/LevelObjects/Moving/SwitchButton.h"
#include "Game/LevelObjects/Triggers/TriggerActive.h"
#include "LevelObjectWorld.h"

namespace levelobjects {
namespace {

using Engine::GameObject;
using Engine::Rigidbody2D;
using Engine::Vector2;
using Engine::Vector3;

// Adds nothing to the fixture. Each test places a shipped template, picks its parts by child path
// with In, and steps the engine with Seconds. Most riders enter by a direct OnTriggerEnter call,
// so the test decides the moment.
class Movers : public LevelObjectWorld {};

TEST_F(Movers, AShuttleWithAReturnDelayMakesOneRoundTripWithAPause) {
  GameObject* shuttle = Place("PlatformShuttle", {0, 5, 0});
  auto* mover = In<Game::ObjectMoveAndBack>(shuttle, "Platform");
  auto* body = In<Rigidbody2D>(shuttle, "Platform");
  // The template is already live here, so the mover is off while the delay is written and starts
  // again with 2 s in place.
  mover->set_enabled(false);
  Author(mover, {{"_delayReturn", 2.0}});
  mover->set_enabled(true);
  // 8 units at 2.5 units/s: 3.2 s out, 2 s at the far end, 3.2 s back.
  struct Sample {
    // Seconds since the start. At 1.6 s it has gone 1.6 × 2.5 = 4 units. The rest lasts from 3.2
    // to 5.2 s, so 3.3 and 5.1 both read 8. At 6.8 it is 1.6 s into the way back, at 4 again. It
    // is home at 8.4, and 10.0 shows that it stays there.
    float at;
    float x;
  } samples[] = {{1.6f, 4.0f}, {3.3f, 8.0f}, {5.1f, 8.0f}, {6.8f, 4.0f}, {8.5f, 0.0f}, {10.0f, 0.0f}};
  float now = 0.0f;
  for (const Sample& s : samples) {
    // Seconds steps by a duration, so each sample advances only by the gap from the one before:
    // 1.6 s, then 1.7 s.
    Seconds(s.at - now);
    now = s.at;
    EXPECT_NEAR(body->position().x, s.x, 0.25f) << "at " << s.at << " s";
  }
}

TEST_F(Movers, AShuttleWithoutAReturnDelayNeverRests) {
  GameObject* shuttle = Place("PlatformShuttle", {0, 5, 0});
  auto* body = In<Rigidbody2D>(shuttle, "Platform");
  // Sampled every 0.1 s over 16 s (five 3.2 s legs): always on the move, turning at the ends.
  float lastX = body->position().x, lastDx = 0.0f;
  // Five legs have four turns between them, at 3.2, 6.4, 9.6 and 12.8 s. A leg is 32 samples long,
  // so a turn falls near the edge of a sample and not in its middle, where out and back would
  // cancel and count as still.
  int still = 0, turns = 0;
  for (int i = 0; i < 160; ++i) {
    Seconds(0.1f);
    float dx = body->position().x - lastX;
    lastX = body->position().x;
    if (std::fabs(dx) < 1e-3f) ++still;
    // Negative only when the direction flips. lastDx starts at 0, so the first sample cannot count
    // as a turn.
    if (dx * lastDx < 0) ++turns;
    lastDx = dx;
  }
  EXPECT_EQ(still, 0);
  EXPECT_EQ(turns, 4);
}

TEST_F(Movers, AFerryGoesOnceWhenTheRidersBodyComesAboard) {
  GameObject* ferry = Place("PlatformFerry", {0, 5, 0});
  auto* mover = In<Game::ObjectMoveAndBackScript>(ferry, "Platform");
  auto* body = In<Rigidbody2D>(ferry, "Platform");
  Seconds(1.0f);
  EXPECT_FALSE(mover->enabled());
  EXPECT_NEAR(body->position().x, 0.0f, 1e-4f);
  // The bike stands 20 units away, so this call is what brings the rider aboard, not a contact in
  // the world.
  mover->OnTriggerEnter(Bike({-20, 5, 0}));
  EXPECT_TRUE(mover->enabled());
  Seconds(2.7f + 0.1f);  // 8 units at 3 units/s
  EXPECT_NEAR(body->position().x, 8.0f, 0.1f);
  // Leaves time for any wait at the far end and the 2.7 s way back.
  Seconds(6.0f);
  EXPECT_NEAR(body->position().x, 0.0f, 0.1f);
}

TEST_F(Movers, TheLiftWaitsSwitchedOffUntilAWheelIsOnIt) {
  Ground();
  GameObject* lift = Place("PlatformLift", {6, -0.42f, 0});
  auto* mover = In<Game::ObjectMove>(lift, "Platform");
  auto* body = In<Rigidbody2D>(lift, "Platform");
  Seconds(1.0f);
  EXPECT_FALSE(mover->enabled());  // the zone switched it off (and told it to stop)
  EXPECT_NEAR(body->position().y, -0.42f, 1e-4f);
  Game::Moto* moto = Bike();
  // Stops on the frame that switches the mover on, so the ride below is timed from there. The
  // limit of 300 frames keeps a lift that never starts from hanging the test.
  for (int i = 0; i < 300 && !mover->enabled(); ++i) world_.Frame({false, false, 0.6f, false});
  ASSERT_TRUE(mover->enabled());
  world_.Ride({false, false, 0.0f, true}, 2.5f);  // braking on it; 4 units at 2 units/s
  EXPECT_NEAR(body->position().y, -0.42f + 4.0f, 0.05f);
  EXPECT_GT(moto->transform()->position().y, 3.0f);  // carried up
  // A lift still running would be 2 units higher after this second.
  Seconds(1.0f);
  EXPECT_NEAR(body->position().y, -0.42f + 4.0f, 0.05f);
}

TEST_F(Movers, TheDrawbridgeSwingsDownOnceTheRiderComes) {
  GameObject* bridge = Place("Drawbridge");
  auto* deck = In<Rigidbody2D>(bridge, "Deck");
  Seconds(0.5f);
  EXPECT_NEAR(deck->rotation(), 90.0f, 1e-3f);
  In<Game::ObjectRotation>(bridge, "Deck")->OnTriggerEnter(Bike({-20, 5, 0}));
  EXPECT_FALSE(In<Engine::BoxCollider2D>(bridge, "Deck")->enabled());
  Seconds(0.3f);
  // 0.3 s at 150°/s is 45°, so the deck should be near 135°, clearly between its two ends.
  EXPECT_GT(deck->rotation(), 110.0f);
  EXPECT_LT(deck->rotation(), 160.0f);
  Seconds(0.5f);  // 90° at 150°/s
  EXPECT_NEAR(deck->rotation(), 180.0f, 0.5f);
}

TEST_F(Movers, ARotationAlreadyAtItsAngleStillDropsItsTrigger) {
  GameObject* bridge = Place("Drawbridge");
  auto* gate = In<Game::ObjectRotation>(bridge, "Deck");
  // The deck already stands at 90°, so no turn is left to make.
  Author(gate, {{"_desireAngle", 90.0}});
  Seconds(0.2f);
  gate->OnTriggerEnter(Bike({-20, 5, 0}));
  Seconds(0.5f);
  EXPECT_FALSE(In<Engine::BoxCollider2D>(bridge, "Deck")->enabled());
  EXPECT_NEAR(In<Rigidbody2D>(bridge, "Deck")->rotation(), 90.0f, 1e-3f);
}

TEST_F(Movers, ASwitchableGatePausesAndSwingsAfreshFromWhereItStopped) {
  GameObject* bridge = Place("DrawbridgeSwitchable");
  auto* gate = In<Game::ObjectRotation2>(bridge, "Deck");
  auto* deck = In<Rigidbody2D>(bridge, "Deck");
  Seconds(0.2f);
  gate->Active();
  Seconds(0.3f);
  gate->Deactive();
  float held = deck->rotation();
  // Proves that the swing had begun. Otherwise, holding still for the next second would show
  // nothing.
  EXPECT_GT(held, 100.0f);
  Seconds(1.0f);
  EXPECT_NEAR(deck->rotation(), held, 1e-3f);
  gate->Active();
  Seconds(1.0f);
  // The second swing ends at the same 180°, not at a further 90° from where it was held.
  EXPECT_NEAR(deck->rotation(), 180.0f, 0.5f);
}

TEST_F(Movers, TheRisingRampStartsOnAWheelAndStopsAtItsTop) {
  GameObject* ramp = Place("RisingRamp", {0, 0, 0});
  auto* mover = In<Game::ObjectTriggerMove>(ramp, "Ramp");
  Game::Moto* moto = Bike({-20, 5, 0});
  mover->OnTriggerEnter(moto);  // the rider's body does not start a "Motor" mover
  Seconds(0.5f);
  EXPECT_FALSE(mover->IsMoving());
  mover->OnTriggerEnter(Wheel());
  EXPECT_TRUE(mover->IsMoving());
  Seconds(0.2f);
  float y = mover->transform()->position().y;
  // 0.2 s makes about 0.8 units, so y should be near -0.8.
  EXPECT_GT(y, -1.6f + 0.5f);  // 4 units/s
  EXPECT_LT(y, -1.6f + 1.0f);
  // The whole 1.6 units take 0.4 s, so the rest of this second checks that the ramp stays at its
  // top.
  Seconds(1.0f);
  EXPECT_NEAR(mover->transform()->position().y, 0.0f, 1e-5f);
}

TEST_F(Movers, TheSplineIsReadSegmentBySegmentWithTangentsAsStored) {
  // Track points (0,0), (6,3), (12,0) with tangents; the holder is turned a quarter
  // turn and moved, which turns the points but not the tangents.
  GameObject* holder = Place("SplinePlatform", {10, 20, 0});
  GameObject* track = holder->transform()->Find("Track")->gameObject();
  track->transform()->set_rotation(Engine::Quaternion::Euler(0, 0, 90));
  auto* spline = In<Game::BezierSpline>(holder, "Spline");
  auto world = [&](Vector3 local) { return track->transform()->TransformPoint(local); };
  Vector3 p0 = world({0, 0, 0}), p1 = world({6, 3, 0}), p2 = world({12, 0, 0});
  using B = Game::BezierSpline;
  struct Row {
    // The two segments share t equally: 0.25 is halfway along the first and 0.75 halfway along the
    // second, hence the 0.5 in both rows. Tangents are added after world() has turned the points,
    // so they stay unturned.
    float t;
    Vector3 expected;
  } rows[] = {
      {0.0f, p0},
      {0.25f, B::CalculateBezierPoint(0.5f, p0, p0 + Vector3{2.5f, 0, 0}, p1 + Vector3{-2, -1.5f, 0}, p1)},
      {0.5f, p1},
      {0.75f, B::CalculateBezierPoint(0.5f, p1, p1 + Vector3{2, 1.5f, 0}, p2 + Vector3{-2.5f, 0, 0}, p2)},
      {1.0f, p2},  // past the last share: the end of the last segment
  };
  for (const Row& row : rows) {
    Vector3 at = spline->GetPosition(row.t);
    EXPECT_NEAR(at.x, row.expected.x, 1e-3f) << "t = " << row.t;
    EXPECT_NEAR(at.y, row.expected.y, 1e-3f) << "t = " << row.t;
  }
  // The rows above take expected values from this same function, so one result is worked out by
  // hand: the end points add 0 and each inner point adds 3 × 0.125 × 4 = 1.5.
  EXPECT_NEAR(B::CalculateBezierPoint(0.5f, {0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}).y, 3.0f, 1e-6f);
}

TEST_F(Movers, TheSplinePlatformRunsItsTrackOnceAndGoesBackWhenSwitchedOff) {
  GameObject* holder = Place("SplinePlatform", {0, 5, 0});
  auto* body = In<Rigidbody2D>(holder, "Platform");
  auto* movement = In<Game::BezierMovement>(holder, "Platform");
  Seconds(1.0f);
  EXPECT_FALSE(movement->enabled());
  EXPECT_NEAR(body->position().x, 0.0f, 1e-3f);
  // Wheel() looks up the rear wheel in the world, so the bike has to exist first.
  Bike({-20, 5, 0});
  In<Game::TriggerActive>(holder, "Zone")->OnTriggerEnter(Wheel());
  EXPECT_TRUE(movement->enabled());
  Seconds(2.5f);  // halfway in time; the eased curve is at its middle too: the top of the arc
  // The middle track point is (6, 3), and the holder stands at y = 5, which gives (6, 8).
  EXPECT_NEAR(body->position().x, 6.0f, 0.3f);
  EXPECT_NEAR(body->position().y, 8.0f, 0.2f);
  Seconds(3.0f);
  EXPECT_NEAR(body->position().x, 12.0f, 1e-2f);
  movement->set_enabled(false);
  Seconds(0.1f);
  EXPECT_NEAR(body->position().x, 0.0f, 1e-2f);
  Seconds(1.0f);
  EXPECT_NEAR(body->position().x, 0.0f, 1e-2f);  // stopped, not carrying on from the start
}

TEST_F(Movers, TheSwitchPressesOnceAndLightsItsLamp) {
  GameObject* button = Place("SwitchButton");
  auto* sw = button->GetComponent<Game::SwitchButton>();
  auto* animator = button->GetComponent<Engine::Animator>();
  Seconds(0.2f);
  EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("RedButton"));
  sw->OnTriggerEnter(Bike({-20, 5, 0}));
  EXPECT_FALSE(button->GetComponent<Engine::BoxCollider2D>()->enabled());
  // The trigger goes off within the call itself, while the animator state, lamps and cap are read
  // after these steps.
  Seconds(0.3f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("RedButton"));
  EXPECT_TRUE(button->transform()->Find("Post/LampOn")->gameObject()->activeSelf());
  EXPECT_FALSE(button->transform()->Find("Post/LampOff")->gameObject()->activeSelf());
  EXPECT_LT(button->transform()->Find("Cap")->localPosition().y, 0.15f);
}

}  // namespace
}  // namespace levelobjects
