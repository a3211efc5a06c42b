// When the rider dies, what the crash does to the rig, and how flips are counted.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Core/Time.h"
#include "Engine/Physics2D/HingeJoint2D.h"
#include "Engine/Physics2D/PolygonCollider2D.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Moto/IMotoCollidable.h"
#include "Game/Moto/MotoCharacterRagdoll.h"
#include "Game/Moto/MotoCollision.h"
#include "Game/Moto/MotoCrashHandler.h"
#include "Game/Moto/MotoFeedback.h"
#include "Game/Moto/MotoFlipDetector.h"
#include "Game/Moto/MotoRenderer.h"
#include "Game/support/BusRecorder.h"
#include "Game/support/RideWorld.h"
#include "Engine/Assets/Template.h"
#include "Engine/Physics2D/Collision2D.h"
#include "Game/Moto/MotoWheel.h"

namespace {

using namespace Game;
using test::Held;

// Counts the calls the bike makes in place of real sounds, effects and haptics. It takes effect
// only while installed through MotoFeedback::Install.
struct CountingFeedback : MotoFeedback {
  int explosions = 0, dies = 0, haptics = 0, flipSounds = 0, landings = 0, onAir = 0, stops = 0;
  void MotoExplosion(const Engine::Transform&) override { ++explosions; }
  void PlayPlayerDies() override { ++dies; }
  void HapticMedium() override { ++haptics; }
  void PlayPlayerFlip() override { ++flipSounds; }
  void WheelLanding(Engine::Vector3) override { ++landings; }
  // Counts first and then returns, so the handles run 1, 2, 3 and never 0, the value that stands
  // for no sound.
  Sound PlayMotoOnAir() override { return static_cast<Sound>(++onAir); }
  // Reports each sound as still playing, so code that asks before stopping one goes on to call
  // Stop, where it is counted.
  bool IsPlaying(Sound) override { return true; }
  void Stop(Sound) override { ++stops; }
};

// A level object that counts the rider's body entering it.
class Probe : public Engine::Behaviour, public IMotoCollidable {
 public:
  void OnTriggerEnter(Moto* moto) override {
    ++entered;
    last = moto;
  }
  int entered = 0;
  // Stays null until the first entry, and is not owned.
  Moto* last = nullptr;
};

// A static box at (x, y) of size (w, h), tagged, optionally a trigger.
Engine::GameObject* Box(Engine::Vector2 centre, Engine::Vector2 size, const char* tag, bool trigger = false) {
  // The size is the full extent, not half: a box at y 2.4 with height 1 reaches from 1.9 to 2.9.
  Engine::GameObject* g = Engine::GameObject::Create("Box");
  g->set_tag(tag);
  g->transform()->set_position({centre.x, centre.y, 0});
  auto* box = g->AddComponent<Engine::BoxCollider2D>();
  box->set_size(size);
  box->set_isTrigger(trigger);
  return g;
}

struct Crash : ::testing::Test {
  test::RideWorld world;
  test::BusRecorder bus;
  CountingFeedback feedback;
  // Only a pointer is installed. TearDown takes it out while `feedback` still exists, because the
  // members die in reverse order and the world, destroyed last, would otherwise outlive the object
  // it reports to.
  void SetUp() override { MotoFeedback::Install(&feedback); }
  void TearDown() override { MotoFeedback::Install(nullptr); }
};

// Table tests make one world per case, so no fixture world lives alongside
// (a second engine host reloads the assets under the first one's catalogues).
TEST(CrashCases, WhatKillsTheRider) {
  struct Case {
    const char* name;
    const char* groundTag;
    const char* boxTag;  // a box at head height, or none
    bool boxTrigger;
    bool crash;
  };
  // The tag alone does not decide. Ground is harmless under the wheels but kills at head height,
  // Trap kills by a wheel or by the body trigger, and an untagged surface kills by neither.
  const Case cases[] = {
      {"wheels rolling on Ground", "Ground", nullptr, false, false},
      {"wheels on untagged ground", "Untagged", nullptr, false, false},
      {"a wheel hitting a Trap", "Trap", nullptr, false, true},
      {"the body trigger touching Ground", "Ground", "Ground", false, true},
      {"the body trigger touching an untagged ceiling", "Ground", "Untagged", false, false},
      {"the body trigger entering a Trap trigger", "Ground", "Trap", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world and recorder for each row, so the crash count starts at 0 and no box is left
    // from the row before.
    test::RideWorld w;
    test::BusRecorder b;
    w.Ground(-0.42f, c.groundTag);
    w.Bike("MotoClassic", {0, 0.05f, 0});
    if (c.boxTag) Box({0.0f, 2.4f}, {3.0f, 1.0f}, c.boxTag, c.boxTrigger);
    w.Ride({}, 0.5f);
    // One crash therefore counts as 2 here; a count of 4 would mean the rider died twice.
    EXPECT_EQ(b.crashes, c.crash ? 2 : 0) << "each crash reaches every listener twice";
  }
}

TEST_F(Crash, ATrapTriggerThatIsALevelObjectKillsAndStillHearsTheRider) {
  world.Ground();
  world.Bike("MotoClassic", {0, 0.05f, 0});
  // Spans 1.1 to 1.7 in height around x 0, where the rider already sits, so the body enters it
  // without the bike having to drive.
  Probe* probe = Box({0.0f, 1.4f}, {0.6f, 0.6f}, "Trap", true)->AddComponent<Probe>();
  // Six units away, out of reach until the body is moved there by hand after the crash.
  Probe* later = Box({6.0f, 1.4f}, {0.6f, 0.6f}, "Untagged", true)->AddComponent<Probe>();
  world.Ride({}, 0.3f);
  EXPECT_EQ(bus.crashes, 2);
  EXPECT_EQ(probe->entered, 1);
  EXPECT_EQ(probe->last, world.Find<Moto>());
  world.Body()->set_position({6.0f, 0.3f});
  world.Ride({}, 0.3f);
  EXPECT_EQ(later->entered, 0) << "after the crash the body reaches no level object";
}

TEST_F(Crash, TwoKillingContactsInOneStepCrashOnce) {
  // Two different ways to die at once: the wheels stand on a Trap while the body trigger meets a
  // Ground box overhead.
  world.Ground(-0.42f, "Trap");
  world.Bike("MotoClassic", {0, 0.05f, 0});
  Box({0.0f, 2.4f}, {3.0f, 1.0f}, "Ground");
  world.Ride({}, 0.5f);
  // Two posts are one crash, as in the table above; the feedback counters below show the single
  // crash directly.
  EXPECT_EQ(bus.crashes, 2);
  EXPECT_EQ(feedback.explosions, 1);
  EXPECT_EQ(feedback.dies, 1);
  EXPECT_EQ(feedback.haptics, 1);
}

TEST_F(Crash, TheRiderGoesLimpTheWheelsComeOffTheFrameGreys) {
  world.Ground();
  world.Bike();
  world.Ride({}, 0.5f);
  auto* ragdoll = world.Find<MotoCharacterRagdoll>("Rider");
  // Stops the test if the list is not complete: the loops over the bodies would pass without
  // checking anything if it were empty.
  ASSERT_EQ(ragdoll->Rigidbodies().size(), 6u);
  for (auto& body : ragdoll->Rigidbodies()) EXPECT_TRUE(body->isKinematic()) << "animated while riding";
  for (auto& c : ragdoll->Colliders()) EXPECT_FALSE(c->enabled());
  for (auto& j : ragdoll->HingeJoints()) EXPECT_FALSE(j->enabled());
  auto* tint = world.Find<Engine::SpriteRenderer>("Frame");
  // Taken in the body's own space, so the bike's travel and rotation drop out when the torso is
  // compared again after the crash.
  const Engine::Vector3 seat = world.Body()->transform()->InverseTransformPoint(world.Part("Rider/Torso")->transform()->position());
  // A copy of the colour from before the crash, to show later that the rider is left out of the
  // greying.
  Engine::Color suit = world.Find<Engine::SpriteRenderer>("Rider/Torso/Sprite")->color();

  // Called directly, with no contact needed. The checks that follow run before the next frame, so
  // all these changes must happen within the call itself.
  world.Find<MotoCollision>("Collision")->Crash();
  EXPECT_FALSE(world.Find<MotoCollision>("Collision")->enabled());
  EXPECT_TRUE(world.Find<MotoCrashHandler>()->Crashed());
  EXPECT_FALSE(world.Find<Engine::Animator>("Rider")->enabled());
  for (auto& body : ragdoll->Rigidbodies()) EXPECT_FALSE(body->isKinematic());
  for (auto& c : ragdoll->Colliders()) EXPECT_TRUE(c->enabled());
  for (auto& j : ragdoll->HingeJoints()) EXPECT_TRUE(j->enabled());
  EXPECT_EQ(tint->color(), MotoRenderer::s_colorBlackout);
  EXPECT_EQ(world.Find<Engine::SpriteRenderer>("SuspensionFront")->color(), MotoRenderer::s_colorBlackout);
  EXPECT_EQ(world.Find<Engine::SpriteRenderer>("Rider/Torso/Sprite")->color(), suit);

  // The joints give way under load in a physics step and not in the crash call, so time has to
  // pass before they are looked up. A broken joint is gone from its object, hence the null.
  world.Ride({}, 0.1f);
  EXPECT_EQ(world.Find<Engine::HingeJoint2D>("WheelFront"), nullptr) << "the loaded joints broke";
  EXPECT_EQ(world.Find<Engine::HingeJoint2D>("WheelRear"), nullptr);
  world.Ride({}, 1.5f);
  const Engine::Vector3 torso = world.Body()->transform()->InverseTransformPoint(world.Part("Rider/Torso")->transform()->position());
  EXPECT_GT((torso - seat).magnitude(), 0.5f) << "the bike is thrown and the rider, limp, leaves the seat";
  EXPECT_EQ(feedback.explosions, 1);
}

// Flips: the bike is launched straight up, turned by a held lean, and lands
// on its wheels (it is righted to the nearest whole turn before it comes down).
void Jump(test::RideWorld& w, Held lean, float holdSeconds) {
  // The ground must exist before the bike, and half a second lets it settle so that the jump
  // begins with both wheels down.
  w.Ground();
  w.Bike();
  w.Ride({}, 0.5f);
  // The wheels are separate bodies; launched at the same speed as the frame, they do not drag on
  // it through the hinges.
  for (const char* wheel : {"WheelRear", "WheelFront"}) w.Part(wheel)->set_velocity({0, 12});
  w.Body()->set_velocity({0, 12});
  w.Ride(lean, holdSeconds);
  // Picks the nearest whole turn: 400 degrees is 1.11 turns and becomes 360, while -400 becomes
  // -360. Setting the angle to 0 instead would unwind the turns already made.
  float turns = std::round(w.Body()->rotation() / 360.0f);
  w.Body()->set_angularVelocity(0);
  w.Body()->set_rotation(turns * 360.0f);
  // The wheels swing round with the body; stop that too, or they turn it on.
  for (const char* wheel : {"WheelRear", "WheelFront"}) {
    w.Part(wheel)->set_velocity(w.Body()->velocity());
    w.Part(wheel)->set_angularVelocity(0);
  }
  // Long enough to come down again, since flips are posted on landing and not in the air.
  w.Ride({}, 3.0f);
}

TEST(Flips, CountedOnLandingByTurnsInTheAir) {
  struct Case {
    const char* name;
    Held lean;
    float hold;
    // The posted values in order, one entry for each landing that had flips. Empty means nothing
    // was posted, not a posted 0.
    std::vector<int> flips;
  };
  const Case cases[] = {
      {"no lean, no flip", {}, 0.5f, {}},
      {"one backflip", {.left = true}, 0.85f, {1}},
      {"one front flip", {.right = true}, 0.85f, {1}},
      {"two backflips", {.left = true}, 1.2f, {2}},
      {"two and a half: ending upside down counts too", {.left = true}, 1.5f, {3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::RideWorld w;
    test::BusRecorder b;
    CountingFeedback feedback;
    MotoFeedback::Install(&feedback);
    Jump(w, c.lean, c.hold);
    // Taken out before `feedback` goes out of scope at the end of this pass.
    MotoFeedback::Install(nullptr);
    EXPECT_EQ(b.flips, c.flips);
    // Also proves that the righting in Jump worked: landing on the rider would bring the body
    // trigger onto Ground and kill.
    EXPECT_EQ(b.crashes, 0);
    // One sound per landing, however many turns: two backflips post a single 2 and play once.
    EXPECT_EQ(feedback.flipSounds, c.flips.empty() ? 0 : 1);
    EXPECT_EQ(feedback.stops, c.flips.empty() ? 0 : 1) << "the on-air sound stops only after a flip";
  }
}

// The flip counter on its own: a body whose attitude the test sets and two
// wheels whose contacts it starts and ends, as the physics step reports them.
struct FlipRig {
  // Drives the detector without a bike: Turn sets the attitude, Sample lets a step read it, and
  // Touch reports the contacts. A landing posts the count to `bus`.
  test::RideWorld world;
  test::BusRecorder bus;
  CountingFeedback feedback;
  // The two wheel fields name an object and the component on it, so they must match the sibling
  // names below.
  Engine::Template rig{Engine::Json::parse(R"({"name": "Rig", "children": [
      {"name": "Body", "components": [{"type": "MotoFlipDetector", "_wheelFront": "Front:MotoWheel",
                                       "_wheelRear": "Rear:MotoWheel", "_onAirSfxMinTime": 0.5}]},
      {"name": "Front", "components": [{"type": "MotoWheel"}]},
      {"name": "Rear", "components": [{"type": "MotoWheel"}]}]})"),
                       "test"};
  Engine::GameObject* root = nullptr;

  // Starts with both wheels in contact, so the first Touch(false) is a real take-off.
  FlipRig() {
    MotoFeedback::Install(&feedback);
    root = Engine::Instantiate(rig);
    Touch(true);
  }
  ~FlipRig() { MotoFeedback::Install(nullptr); }

  MotoWheel* Wheel(const char* name) const { return root->transform()->Find(name)->GetComponent<MotoWheel>(); }
  MotoFlipDetector* Detector() const { return root->transform()->Find("Body")->GetComponent<MotoFlipDetector>(); }
  // Both wheels start or end their contact, the front one first.
  void Touch(bool down) {
    // Each wheel is told separately, so for a moment only one of them is in contact.
    for (const char* name : {"Front", "Rear"})
      if (down)
        Wheel(name)->OnCollisionEnter2D(Engine::Collision2D{});
      else
        Wheel(name)->OnCollisionExit2D(Engine::Collision2D{});
  }
  // The body turned `degrees` from upright: its up vector's y is cos(degrees).
  void Turn(float degrees) { root->transform()->Find("Body")->set_localEulerAngles({0, 0, degrees}); }
  void Step(int frames = 1) { world.host().Step(frames); }
  // One frame holding one physics step: the detector samples the attitude on the step.
  void Sample() { world.host().StepFrame(Engine::Time::fixedDeltaTime()); }
};

// The inverse of Turn, for thresholds given as up.y: -0.5 gives 120 degrees, -0.95 about 162 and
// 0.1 about 84. The input must lie within -1 to 1, or acos returns NaN.
float DegreesForUpY(float y) { return std::acos(y) * 180.0f / 3.14159265f; }

TEST(FlipCounter, ThresholdsAndTheTiltedTakeOff) {
  struct Case {
    const char* name;
    float takeOff;             // degrees when the last wheel leaves the ground
    std::vector<float> inAir;  // one frame at each
    std::vector<int> flips;
  };
  // A flip is an arrival upside down after being upright, so two whole turns count at 180 and 540
  // degrees. The -0.85 and -0.95 rows hold the upside-down threshold between them. Taking off
  // already beyond it gives no arrival, hence no flip.
  const Case cases[] = {
      {"upright, half a turn to upside down", 0, {0, 90, 180}, {1}},
      {"two whole turns", 0, {0, 90, 180, 270, 360, 450, 540, 630, 720}, {2}},
      {"upright, turned to up.y -0.85: not yet upside down", 0, {0, 90, DegreesForUpY(-0.85f)}, {}},
      {"upright, turned to up.y -0.95: upside down", 0, {0, 90, DegreesForUpY(-0.95f)}, {1}},
      {"taking off at up.y 0.1 counts as upright", DegreesForUpY(0.1f), {180}, {1}},
      {"taking off at up.y -0.5 is still in the tilted band", DegreesForUpY(-0.5f), {180}, {1}},
      {"taking off upside down (up.y -0.95) is not", DegreesForUpY(-0.95f), {180}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlipRig r;
    r.Turn(c.takeOff);
    // Run while the wheels still touch, so a step has seen the take-off attitude before they leave
    // the ground.
    r.Sample();
    r.Touch(false);
    ASSERT_TRUE(r.Detector()->OnAir());
    for (float degrees : c.inAir) {
      r.Turn(degrees);
      r.Sample();
    }
    // Righted without a sample in between, so the return to upright adds nothing to the count.
    r.Turn(0);
    r.Touch(true);
    EXPECT_EQ(r.bus.flips, c.flips);
  }
}

TEST(FlipCounter, AFlipCountedBeforeACrashIsPostedWhenAWheelLands) {
  FlipRig r;
  r.Touch(false);
  for (float degrees : {0.0f, 90.0f, 180.0f}) {
    r.Turn(degrees);
    r.Sample();
  }
  PFramework::Runtime::StaticBus<EventPlayerCrash>::Post();
  r.Turn(360);  // no longer counting: the detector stopped with the crash
  r.Sample();
  // One wheel is enough to land, and the flip counted before the crash is still posted.
  r.Wheel("Rear")->OnCollisionEnter2D(Engine::Collision2D{});
  EXPECT_EQ(r.bus.flips, std::vector<int>{1});
}

TEST(FlipCounter, TheOnAirSoundWaitsItsTimeThenRestsTenSeconds) {
  FlipRig r;  // 0.5 s of air before the sound
  r.Touch(false);
  struct Moment {
    float after;  // seconds of air time
    int sounds;
  };
  float t = 0.0f;
  // The first two moments lie on either side of the 0.5 s wait. The last two lie on either side of
  // 11.0 s, which fits a sound at 0.5 s, ten seconds of rest and another 0.5 s of waiting.
  for (const Moment& m : {Moment{0.45f, 0}, Moment{0.55f, 1}, Moment{10.9f, 1}, Moment{11.1f, 2}}) {
    // The moments are absolute, so only the difference is stepped: 27, 6, 621 and 12 frames at 60
    // a second. Rounding keeps a float error from losing a frame.
    r.Step(static_cast<int>(std::lround((m.after - t) * 60.0f)));
    t = m.after;
    EXPECT_EQ(r.feedback.onAir, m.sounds) << "after " << m.after << " s in the air";
  }
}

}  // namespace
