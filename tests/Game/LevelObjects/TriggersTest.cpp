// The switching zones, the body-releasing zone and the pickups, on small
// fixtures built around the shipped zone templates.
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Game/Events/EventTutorial.h"
#include "Game/LevelObjects/Moving/ObjectMove.h"
#include "Game/LevelObjects/TriggerTutorialSpin.h"
#include "Game/LevelObjects/Triggers/ItemRocket.h"
#include "Game/LevelObjects/Triggers/OlympicZone.h"
#include "Game/LevelObjects/Triggers/TriggerActive.h"
#include "Game/LevelObjects/Triggers/TriggerChangeRigibody.h"
#include "Game/LevelObjects/Triggers/TriggerDeactive.h"
#include "Game/LevelObjects/Triggers/TriggerZone.h"
#include "Game/Moto/MotoEngine.h"
#include "LevelObjectWorld.h"

namespace levelobjects {
namespace {

using Engine::GameObject;
using Engine::Rigidbody2D;

// Feeds the bike or one of its wheels to zones and pickups and checks what they switched. Zone
// builds a fixture around a zone template and keeps its root in fixture_, which Targets and MoverY
// then read, so Zone has to run before either. Tests that build several fixtures destroy each one
// before asking for the next. Most contacts are direct OnTriggerEnter calls with the bike parked
// far away; the rocket test rides into its pickup for real.
class Triggers : public LevelObjectWorld {
 protected:
  // A zone of the given template with one target of each kind: a mover (its
  // component), an object, a collider and a body, and an empty slot first in
  // every list.
  GameObject* Zone(const char* templateName, const char* type, const char* fields = "") {
    // The Olympic zones keep their colliders under a different field name; rfind with position 0
    // is a prefix test.
    std::string colliders = std::string(templateName).rfind("Olympic", 0) == 0 ? "_collider2Ds" : "_colliders";
    // The text in fields is pasted right before "_activeComponents", so it must be empty or end
    // with a comma, as in "_isActiveOnTrigger": true, with its comma. Lists that a zone type does
    // not have are left out of its overrides.
    std::string json = std::string(R"({"name": "Fixture", "children": [
      {"name": "Zone", "template": ")") + templateName + R"(", "overrides": {":)" + type + R"(": {)" + fields + R"(
        "_activeComponents": [null, "Mover:ObjectMove"], "_objects": [null, "Sign"])" +
        (std::string(type) == "TriggerDeactive" ? "" : ", \"" + colliders + "\": [null, \"Wall:BoxCollider2D\"]") +
        (std::string(templateName).rfind("Olympic", 0) == 0 ? "" : R"(, "_rigidbodies": [null, "Crate:Rigidbody2D"])") +
        R"(}}},
      {"name": "Mover", "position": [0, 8, 0], "components": [{"type": "Rigidbody2D", "bodyType": 1},
        {"type": "ObjectMove", "_speed": 1, "_objDestination": "End"}]},
      {"name": "End", "position": [0, 12, 0]},
      {"name": "Sign"},
      {"name": "Wall", "position": [5, 0, 0], "components": [{"type": "BoxCollider2D"}]},
      {"name": "Crate", "position": [8, 5, 0], "components": [{"type": "Rigidbody2D"}, {"type": "BoxCollider2D"}]}]})";
    fixture_ = Build(json.c_str());
    // The caller gets the zone, not the root, so cleaning up has to go through fixture_.
    return fixture_->transform()->Find("Zone")->gameObject();
  }
  // The order of the members is the order in the test rows: {false, false, true, false} reads as
  // mover off, sign hidden, wall still on, crate not simulated.
  struct State {
    bool mover, sign, wall, crate;
    bool operator==(const State&) const = default;
  };
  // Each kind of target is switched in its own way: components by enabled, the object by
  // activeSelf and the body by simulated. The sign has to be found by name even while it is
  // inactive.
  State Targets() const {
    auto* t = fixture_->transform();
    return {t->Find("Mover")->gameObject()->GetComponent<Game::ObjectMove>()->enabled(),
            t->Find("Sign")->gameObject()->activeSelf(),
            t->Find("Wall")->gameObject()->GetComponent<Engine::BoxCollider2D>()->enabled(),
            t->Find("Crate")->gameObject()->GetComponent<Rigidbody2D>()->simulated()};
  }
  float MoverY() const { return fixture_->transform()->Find("Mover")->position().y; }

  GameObject* fixture_ = nullptr;
};

TEST_F(Triggers, EachZoneHoldsItsTargetsUntilTheRiderThenSwitchesThem) {
  // The Olympic zones leave bodies alone and TriggerDeactive has no colliders:
  // those targets stay as authored (on) throughout.
  struct Row {
    const char* name;
    const char* fields;
    State atStart, afterRider;
  } rows[] = {
      {"TriggerActive", R"("_isActiveOnTrigger": true,)", {false, false, false, false}, {true, true, true, true}},
      {"TriggerActive", R"("_isActiveOnTrigger": false,)", {true, true, true, true}, {false, false, false, false}},
      {"TriggerDeactive", "", {true, true, true, true}, {false, false, true, false}},
      {"OlympicActive", "", {true, true, true, true}, {true, true, true, true}},
      {"OlympicDeactive", "", {true, true, true, true}, {false, false, false, true}},
  };
  Game::Moto* moto = Bike({-30, 5, 0});
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.name) + " " + row.fields);
    // The zone's component has the same name as its template, so one string serves for both.
    const char* type = row.name;
    GameObject* zone = Zone(row.name, type, row.fields);
    // Gives the zone time to put its targets into their starting state before they are compared.
    Seconds(0.1f);
    EXPECT_EQ(Targets(), row.atStart);
    // Fetched through the shared TriggerZone type, so one loop can drive all four zone types.
    zone->GetComponent<Game::TriggerZone>()->OnTriggerEnter(moto);
    EXPECT_EQ(Targets(), row.afterRider);
    EXPECT_FALSE(zone->GetComponent<Engine::BoxCollider2D>()->enabled());  // fires once
    // The next Zone call overwrites fixture_, after which this fixture could no longer be reached
    // from here.
    Engine::Object::DestroyImmediate(fixture_);
  }
}

TEST_F(Triggers, AZoneFiresOnlyForThePartItsTagNames) {
  struct Row {
    const char* tag;
    bool byBody, byWheel;
  } rows[] = {{"Player", true, false}, {"Motor", false, true}, {"Trap", false, false}, {"", false, false}};
  Game::Moto* moto = Bike({-30, 5, 0});
  // A fresh zone for each part, so one part firing cannot hide the other.
  for (const Row& row : rows)
    for (bool wheel : {false, true}) {
      SCOPED_TRACE(std::string(row.tag) + (wheel ? " entered by a wheel" : " entered by the body"));
      // For "Motor" this gives "_isActiveOnTrigger": true, "_tagTrigger": "Motor", with the
      // closing comma that Zone needs.
      std::string fields = std::string(R"("_isActiveOnTrigger": true, "_tagTrigger": ")") + row.tag + "\",";
      GameObject* zone = Zone("TriggerActive", "TriggerActive", fields.c_str());
      auto* logic = zone->GetComponent<Game::TriggerZone>();
      if (wheel)
        logic->OnTriggerEnter(Wheel());
      else
        logic->OnTriggerEnter(moto);
      // With _isActiveOnTrigger set the sign starts hidden, so a visible sign means that the zone
      // fired.
      EXPECT_EQ(Targets().sign, wheel ? row.byWheel : row.byBody);
      Engine::Object::DestroyImmediate(fixture_);
    }
}

TEST_F(Triggers, AMoverNamedByAZoneIsStoppedThenStartedThroughItsSwitch) {
  Game::Moto* moto = Bike({-30, 5, 0});
  GameObject* zone = Zone("TriggerActive", "TriggerActive", R"("_isActiveOnTrigger": true,)");
  Seconds(1.0f);
  EXPECT_NEAR(MoverY(), 8.0f, 1e-4f);  // disabled from the start: it never moved
  zone->GetComponent<Game::TriggerZone>()->OnTriggerEnter(moto);
  // Half of the 4 s trip: out-quad gives 1 - (1 - 0.5)^2 = 0.75, so the mover has gone 3 of its 4
  // units, from 8 to 11.
  Seconds(2.0f);
  // 4 units at 1 unit/s with the default ease (out-quad): three quarters of the way at half time.
  EXPECT_NEAR(MoverY(), 11.0f, 0.1f);
}

TEST_F(Triggers, ReleasingBodiesWorksEveryTime) {
  GameObject* fixture = Build(R"({"name": "Fixture", "children": [
    {"name": "Zone", "template": "TriggerChangeRigibody", "overrides": {":TriggerChangeRigibody": {
      "rigidbodys": [null, "Rock"]}}},
    {"name": "Rock", "position": [0, 6, 0], "components": [{"type": "Rigidbody2D", "bodyType": 1},
      {"type": "CircleCollider2D"}]}]})");
  auto* zone = In<Game::TriggerChangeRigibody>(fixture, "Zone");
  auto* rock = In<Rigidbody2D>(fixture, "Rock");
  Game::Moto* moto = Bike({-30, 5, 0});
  Seconds(0.5f);
  EXPECT_NEAR(rock->position().y, 6.0f, 1e-4f);
  zone->OnTriggerEnter(moto);
  // This zone leaves its collider on and can be entered again, so a second release of the same
  // bodies must do no harm.
  zone->OnTriggerEnter(moto);
  EXPECT_TRUE(In<Engine::BoxCollider2D>(fixture, "Zone")->enabled());
  Seconds(0.5f);
  EXPECT_EQ(rock->bodyType(), Engine::RigidbodyType2D::Dynamic);
  EXPECT_LT(rock->position().y, 5.0f);
}

TEST_F(Triggers, TheTutorialSpinPointAsksOnceAndGoes) {
  // Declared before the touch so that it is there to count the event.
  Posted<Game::EventTutorial> lessons;
  GameObject* point = Place("TriggerTutorialSpin");
  point->GetComponent<Game::TriggerTutorialSpin>()->OnTriggerEnter(Bike({-30, 5, 0}));
  EXPECT_EQ(lessons.count, 1);
  EXPECT_FALSE(point->activeSelf());
}

TEST_F(Triggers, RidingThroughARocketBoostsTheBikeWithABurstOnIt) {
  Ground();
  Game::Moto* moto = Bike();
  GameObject* rocket = Place("ItemRocket", {5, 0.4f, 0});
  Ride(2.0f);
  EXPECT_FALSE(rocket->activeSelf());
  EXPECT_TRUE(moto->GetComponent<Game::MotoEngine>()->IsBoosting());
  Engine::Transform* fx = moto->transform()->Find("FxItemRocketCollected");
  // Must stop the test here, because fx is dereferenced below.
  ASSERT_NE(fx, nullptr);
  int bursts = 0;
  // Find gives back a single child, so a second burst would go unnoticed; comparing every child's
  // name counts them all.
  for (int i = 0; i < moto->transform()->childCount(); ++i)
    bursts += moto->transform()->GetChild(i)->gameObject()->name() == "FxItemRocketCollected";
  EXPECT_EQ(bursts, 1);  // taken once, though the frame and the body trigger both reach it
  EXPECT_NEAR(fx->localPosition().x, -1.05f, 1e-4f);  // at the bike's tail, as the template stands
}

TEST_F(Triggers, ASecondRocketReplacesTheFirstBoost) {
  Game::Moto* moto = Bike({-30, 5, 0});
  auto* first = Place("ItemRocket", {0, 20, 0})->GetComponent<Game::ItemRocket>();
  auto* second = Place("ItemRocket", {3, 20, 0})->GetComponent<Game::ItemRocket>();
  Author(first, {{"_power", 1.0}, {"_duration", 2.0}});
  Author(second, {{"_power", 2.0}, {"_duration", 2.0}});
  auto* engine = moto->GetComponent<Game::MotoEngine>();
  first->OnTriggerEnter(moto);
  Seconds(1.0f);
  second->OnTriggerEnter(moto);
  // The first boost would end at 2.0 s, and the second, taken at 1.0 s, at 3.0 s. Boosting at 2.8
  // s shows that the second took over, and no boost at 3.2 s shows that the durations were not
  // added up, which would last until 4.0 s.
  Seconds(1.8f);
  EXPECT_TRUE(engine->IsBoosting());
  Seconds(0.4f);
  EXPECT_FALSE(engine->IsBoosting());
  Game::ItemRocket copy;
  // The copied power is read back by writing the fields out to JSON, the same names that Author
  // sets above.
  copy.CopyValue(*second);
  Engine::Json out = Engine::Json::object();
  Engine::FieldVisitor v = Engine::FieldVisitor::Writing(out);
  copy.Fields(v);
  EXPECT_EQ(out["_power"], 2.0);
}

}  // namespace
}  // namespace levelobjects
