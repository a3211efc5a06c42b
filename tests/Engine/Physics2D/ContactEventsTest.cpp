// Contact callbacks: one enter and one exit per collider pair, to the right
// objects, with the contact seen from the receiver, and exits when a party is
// switched off or destroyed mid-contact.
#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"

namespace physics_test {
namespace {

// RestingBall only builds the ball and runs no step, so a test calls Step itself before it reads
// the log. The centre at y 0.5 with radius 0.5 puts the ball's lowest point at y 0, the height
// where it meets the floor.
class ContactEventsTest : public PhysicsTest {
 protected:
  // A ball of radius 0.5 resting on the floor after `settle` steps.
  ContactLog* RestingBall(Vector2 at = {0, 0.5f}, const char* name = "Ball") {
    GameObject* go = Make(name, at);
    Body(go);
    Circle(go, 0.5f);
    return go->AddComponent<ContactLog>();
  }
};

// Every scenario runs the same way: build, 10 steps, the optional act, 5 more steps, then the
// totals over the whole run are compared.
TEST_F(ContactEventsTest, OneEnterAndOneExitPerPair) {
  struct Scenario {
    const char* name;
    std::function<ContactLog*()> build;    // returns the log to read
    std::function<void(ContactLog*)> act;  // after 10 steps of touching
    int enters, exits;
  };
  const Scenario scenarios[] = {
      {"ball on a chain of short segments: one pair",
       [&] {
         GameObject* ground = Make("Ground", {0, 0});
         std::vector<Vector2> pts;
         // Twenty-one points from x -2 to 2, 0.2 apart, make 20 segments. The ball starts at x
         // 0.1, over the middle of the segment from 0 to 0.2, with its neighbours close by, yet
         // the chain is one collider and must give one enter.
         for (int i = 0; i <= 20; ++i) pts.push_back({-2.0f + 0.2f * static_cast<float>(i), 0.0f});
         ground->AddComponent<ChainCollider2D>()->set_points(pts);
         return RestingBall({0.1f, 0.5f});
       },
       nullptr, 1, 0},
      {"collider disabled mid-contact",
       [&] { Floor(); return RestingBall(); },
       [](ContactLog* log) { log->GetComponent<CircleCollider2D>()->set_enabled(false); }, 1, 1},
      {"other collider destroyed mid-contact",
       [&] { Floor(); return RestingBall(); },
       [](ContactLog*) { Object::DestroyImmediate(GameObject::Find("Floor")); }, 1, 1},
      {"own body disabled mid-contact",
       [&] { Floor(); return RestingBall(); },
       [](ContactLog* log) { log->GetComponent<Rigidbody2D>()->set_enabled(false); }, 1, 1},
      {"body no longer simulated mid-contact",
       [&] { Floor(); return RestingBall(); },
       [](ContactLog* log) { log->GetComponent<Rigidbody2D>()->set_simulated(false); }, 1, 1},
      {"object deactivated and reactivated",
       [&] { Floor(); return RestingBall(); },
       [](ContactLog* log) {
         // Switching off ends the pair, which is the single exit. Switching on again starts a new
         // pair, which is the second enter, and that one still holds when the counts are read.
         log->gameObject()->SetActive(false);
         log->gameObject()->SetActive(true);
       },
       2, 1},
      {"layers set to ignore each other mid-contact",
       [&] { Floor(); return RestingBall(); },
       [](ContactLog* log) {
         // The ball moves to layer 20 first, so ignoring layers 0 and 20 then applies to a pair
         // that is already touching.
         log->gameObject()->set_layer(20);
         Physics2D::IgnoreLayerCollision(0, 20);
       },
       1, 1},
      {"kinematic body on a static floor: no contact",
       [&] {
         Floor();
         // At y 0.4 the ball overlaps the floor by 0.1, so zero enters comes from the body type
         // and not from a gap. The type changes before the first step, so no dynamic contact is
         // ever logged.
         ContactLog* log = RestingBall({0, 0.4f});
         log->GetComponent<Rigidbody2D>()->set_bodyType(RigidbodyType2D::Kinematic);
         return log;
       },
       nullptr, 0, 0},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    ContactLog* log = s.build();
    // The raw pointer is read after act has disabled or destroyed things. The Ref turns false if
    // the log itself went with them, and the assert below stops the test before the pointer is
    // used.
    Ref<ContactLog> ref = log;
    Step(10);
    if (s.act) s.act(log);
    Step(5);
    ASSERT_TRUE(ref);
    EXPECT_EQ(log->Count("enter"), s.enters);
    EXPECT_EQ(log->Count("exit"), s.exits);
    SceneManager::UnloadAll();
    // The layer rule is set on Physics2D and not on an object of the scene, so it is put back by
    // hand before the next scenario.
    Physics2D::IgnoreLayerCollision(0, 20, false);
  }
}

TEST_F(ContactEventsTest, TheContactIsSeenFromEachReceiver) {
  GameObject* floor = Floor();
  ContactLog* floorLog = floor->AddComponent<ContactLog>();
  // The ball's lowest point starts at 1.5 and needs about 0.55 s to land, some 28 steps of 0.02 s.
  // The 40 steps leave around a dozen for stays.
  ContactLog* ball = RestingBall({0, 2.0f});
  Step(40);
  ASSERT_EQ(ball->Count("enter"), 1);
  // The first entry of each log is the enter, so both describe the same moment of landing.
  const auto& b = ball->log.front();
  const auto& f = floorLog->log.front();
  EXPECT_EQ(b.other, "Floor");
  EXPECT_EQ(f.other, "Ball");
  // Normals point from the other party towards the receiver.
  EXPECT_NEAR(b.normal.y, 1.0f, 1e-4f);
  EXPECT_NEAR(f.normal.y, -1.0f, 1e-4f);
  EXPECT_NEAR(b.point.y, 0.0f, 0.02f);
  EXPECT_EQ(b.contacts, 1);
  // Falling 1.5 m: about sqrt(2 g h) = 5.4 m/s of approach, other minus own.
  EXPECT_NEAR(b.relativeVelocity.y, 5.4f, 0.3f);
  EXPECT_NEAR(f.relativeVelocity.y, -5.4f, 0.3f);
  EXPECT_GT(ball->Count("stay"), 0);
  EXPECT_EQ(ball->Count("stay"), floorLog->Count("stay"));
}

TEST_F(ContactEventsTest, ChildCollidersReportToTheChildAndTheBody) {
  Floor();
  GameObject* bike = Make("Bike", {0, 1});
  Body(bike);
  ContactLog* bikeLog = bike->AddComponent<ContactLog>();
  // Taken from the bike at y 1, the offset of -0.5 puts the wheel's centre at 0.5, and its radius
  // of 0.5 just reaches the floor.
  GameObject* wheel = Make("Wheel", {0, -0.5f}, bike->transform());
  Circle(wheel, 0.5f);
  ContactLog* wheelLog = wheel->AddComponent<ContactLog>();
  // The wheel has no body of its own, so its collider belongs to the bike's. That is why one
  // contact is reported to two objects.
  EXPECT_EQ(wheel->GetComponent<CircleCollider2D>()->attachedRigidbody(), bike->GetComponent<Rigidbody2D>());
  Step(20);
  EXPECT_EQ(bikeLog->Count("enter"), 1);
  EXPECT_EQ(wheelLog->Count("enter"), 1);
}

TEST_F(ContactEventsTest, TriggersReportToBothSidesAndDisabledBehavioursStillHear) {
  GameObject* zone = Make("Zone", {0, -2});
  // The zone spans y -2.5 to -1.5 and there is no floor. The ball touches it after falling 1 m and
  // leaves after 3 m, while 60 steps let it fall about 7 m.
  Box(zone, {4, 1})->set_isTrigger(true);
  ContactLog* zoneLog = zone->AddComponent<ContactLog>();
  ContactLog* ball = RestingBall({0, 0});
  ball->set_enabled(false);
  Step(60);  // falls in and out through the bottom
  EXPECT_EQ(zoneLog->Count("trigger-enter"), 1);
  EXPECT_EQ(zoneLog->Count("trigger-exit"), 1);
  EXPECT_EQ(ball->Count("trigger-enter"), 1);
  EXPECT_EQ(ball->Count("trigger-exit"), 1);
  EXPECT_EQ(ball->log.front().other, "Zone");
  EXPECT_EQ(ball->Count("enter"), 0);  // a trigger is never a collision
}

TEST_F(ContactEventsTest, AHandlerMayChangeTheWorldAndItsExitsComeInTheSamePass) {
  struct DisableOnEnter : Behaviour {
    // This runs while the step's events are being delivered, and it ends the very pair being
    // reported. The ball must still get its enter, and its exit as well, within the single step
    // below.
    void OnTriggerEnter2D(Collider2D*) override { GetComponent<BoxCollider2D>()->set_enabled(false); }
  };
  GameObject* zone = Make("Zone", {0, 0});
  Box(zone, {4, 4})->set_isTrigger(true);
  zone->AddComponent<DisableOnEnter>();
  ContactLog* ball = RestingBall({0, 0});
  Step(1);
  EXPECT_EQ(ball->Count("trigger-enter"), 1);
  EXPECT_EQ(ball->Count("trigger-exit"), 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(ContactEventsTest, AnExitForADestroyedPartyCarriesNoCollider) {
  GameObject* floor = Floor();
  ContactLog* floorLog = floor->AddComponent<ContactLog>();
  ContactLog* ball = RestingBall();
  Step(5);
  // The ball's log dies with the ball, so only the floor's log can be checked for the exit.
  Object::DestroyImmediate(ball->gameObject());
  Step();
  ASSERT_EQ(floorLog->Count("exit"), 1);
  EXPECT_EQ(floorLog->log.back().other, "");
}

TEST_F(ContactEventsTest, ATriggerMovedOntoASleepingBodyStillReports) {
  Floor();
  ContactLog* ball = RestingBall();
  Step(100);
  ASSERT_TRUE(ball->GetComponent<Rigidbody2D>()->IsSleeping());
  // The zone starts far away and gets one step there, so what is tested is the move of an existing
  // trigger and not the creation of a new one. Box2D does not update contacts between a sleeping
  // body and a static one, which makes this the hard case.
  GameObject* zone = Make("Zone", {10, 0.5f});
  Box(zone, {1, 1})->set_isTrigger(true);
  Step();
  zone->transform()->set_position({0, 0.5f, 0});
  Step(2);
  EXPECT_EQ(ball->Count("trigger-enter"), 1);
}

TEST_F(ContactEventsTest, IsTouchingFollowsThePairs) {
  GameObject* floor = Floor();
  ContactLog* ball = RestingBall();
  auto* circle = ball->GetComponent<CircleCollider2D>();
  auto* box = floor->GetComponent<BoxCollider2D>();
  Step(2);
  EXPECT_TRUE(circle->IsTouching(box));
  ball->transform()->set_position({0, 5, 0});
  Step();
  EXPECT_FALSE(circle->IsTouching(box));
}

TEST_F(ContactEventsTest, ReceiversFollowChangesToTheComponentList) {
  struct Scenario {
    const char* name;
    int logsAtStart;                                // on the ball, before it lands
    std::function<ContactLog*(GameObject*)> act;    // after 10 steps of touching; returns the log to read
    int enters, staysAfterChange, exits;
  };
  // The list is fetched afresh on each call. After the first log is destroyed, front() is
  // therefore the one that came second.
  auto logs = [](GameObject* go) {
    std::vector<ContactLog*> out;
    go->GetComponents(out);
    return out;
  };
  const Scenario scenarios[] = {
      {"receiver added mid-contact hears the exit, and no stays (nobody listened when they met)", 0,
       [](GameObject* ball) { return ball->AddComponent<ContactLog>(); }, 0, 0, 1},
      {"receiver destroyed mid-contact: the one after it still hears everything", 2,
       [&](GameObject* ball) {
         Object::DestroyImmediate(logs(ball).front());
         return logs(ball).front();
       },
       1, 5, 1},
      {"receiver disabled mid-contact still hears", 1,
       [&](GameObject* ball) {
         logs(ball).front()->set_enabled(false);
         return logs(ball).front();
       },
       1, 5, 1},
  };
  for (const Scenario& s : scenarios) {
    SCOPED_TRACE(s.name);
    Floor();
    GameObject* ball = Make("Ball", {0, 0.5f});
    Body(ball);
    Circle(ball, 0.5f);
    for (int i = 0; i < s.logsAtStart; ++i) ball->AddComponent<ContactLog>();
    Step(10);
    ContactLog* log = s.act(ball);
    // Taken after act, and from the log that act returned, so stays from the first 10 steps are
    // left out. A receiver that hears every step adds 5 entries over the next 5.
    const size_t before = log->log.size();
    Step(5);
    const auto staysAfterChange = std::count_if(log->log.begin() + static_cast<std::ptrdiff_t>(before), log->log.end(),
                                                [](const ContactLog::Entry& e) { return e.what == "stay"; });
    ball->transform()->set_position({0, 5, 0});  // off the floor: the pair ends
    Step(2);
    EXPECT_EQ(log->Count("enter"), s.enters);
    EXPECT_EQ(staysAfterChange, s.staysAfterChange);
    EXPECT_EQ(log->Count("exit"), s.exits);
    SceneManager::UnloadAll();
  }
}

TEST_F(ContactEventsTest, ACallbackAClassLeavesAloneIsSkippedWhileOthersStillHearIt) {
  // Takes enters only: once its class is seen to leave stays to the base, a
  // pair that only it hears costs no stays, yet a receiver that takes them,
  // added later, hears every one, and a second object of the class its enter.
  struct EntersOnly : Behaviour {
    int enters = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++enters; }
  };
  Floor();
  // The balls stand 3 apart with radius 0.5, so they touch the floor but never each other.
  auto ball = [&](float x) {
    GameObject* go = Make("Ball", {x, 0.5f});
    Body(go);
    Circle(go, 0.5f);
    return go;
  };
  GameObject* first = ball(0.0f);
  auto* quiet = first->AddComponent<EntersOnly>();
  Step(10);
  EXPECT_EQ(quiet->enters, 1);
  ContactLog* log = first->AddComponent<ContactLog>();
  // By now the class has been through one enter and several steps of contact. The second object
  // checks that what was learned about its stays does not also silence its enters.
  auto* second = ball(3.0f)->AddComponent<EntersOnly>();
  Step(5);
  // Unlike a receiver added to a pair that nobody heard begin, this one joins a pair that already
  // had a listener, so it gets one stay for each of the 5 steps.
  EXPECT_EQ(log->Count("stay"), 5);
  EXPECT_EQ(second->enters, 1);
  first->transform()->set_position({0, 5, 0});
  Step(2);
  EXPECT_EQ(log->Count("exit"), 1);
  EXPECT_EQ(quiet->enters, 1);
}

TEST_F(ContactEventsTest, AnObjectInAFreedSlotIsNotTakenForTheOneBefore) {
  Floor();
  GameObject* first = Make("First", {0, 0.5f});
  Body(first);
  Circle(first, 0.5f);
  first->AddComponent<ContactLog>();  // the fourth component
  Step(5);
  // The id is copied out because the object cannot be read once it is destroyed.
  const ObjectId firstId = first->id();
  Object::DestroyImmediate(first);
  // The same number of components added, the receiver second this time.
  GameObject* second = Make("Second", {0, 0.5f});
  ASSERT_EQ(second->id().index, firstId.index);  // the object table hands the freed slot out first
  // Added before the body and the circle, the log sits at a different place in the component list
  // than on the first object. A receiver list remembered from the first would not fit here.
  auto* log = second->AddComponent<ContactLog>();
  Body(second);
  Circle(second, 0.5f);
  ASSERT_EQ(second->componentsVersion(), 3u);  // as the first one's: only the slot's generation tells them apart
  Step(3);
  EXPECT_EQ(log->Count("enter"), 1);
  EXPECT_GT(log->Count("stay"), 0);
}

}  // namespace
}  // namespace physics_test
