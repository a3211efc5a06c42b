// Designer timelines authored in templates, timed removal of pooled effects
// and sprite flip-books, in the real headless host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "PFramework/Runtime/Pools/PrefabPool.h"
#include "PFramework/Runtime/Sequences/AutoDestructObject.h"
#include "PFramework/Runtime/Sequences/AutoSequence.h"
#include "PFramework/Runtime/Sequences/AutoStepCallback.h"
#include "PFramework/Runtime/Sequences/AutoStepTransform.h"
#include "PFramework/Runtime/Sequences/SpriteRendererAnimated.h"
#include "PFramework/Runtime/Singletons/FrameworkTypes.h"

using namespace PFramework::Runtime;
using Engine::Json;

namespace {

class Sequences : public ::testing::Test {
 protected:
  void SetUp() override { RegisterFrameworkTypes(); }
  void TearDown() override { Engine::Time::set_timeScale(1.0f); }

  // An object at x = 10 carrying a timeline of `steps`, made from a template as designers author it.
  // `extra` components come before the timeline, so it finds them when it builds.
  Engine::GameObject* Timeline(Json steps, Json fields = Json::object(), Json extra = Json::array()) {
    Json sequence = {{"type", "AutoSequence"}, {"_steps", std::move(steps)}, {"_playOnAwake", true}};
    sequence.update(fields);
    Json components = {{{"type", "RectTransform"}, {"anchoredPosition", {10, 0}}}, {{"type", "Image"}, {"color", "#FF0000"}}};
    for (Json& c : extra) components.push_back(std::move(c));
    components.push_back(std::move(sequence));
    Json root = {{"name", "Animated"}, {"components", std::move(components)}};
    templates.push_back(std::make_unique<Engine::Template>(std::move(root), "test"));
    return Engine::Instantiate(*templates.back());
  }
  static Json Move(float x, float duration, int joinType = 0) {
    return {{"type", "AutoStepTransform"}, {"_type", 0}, {"_end", {x, 0, 0}}, {"_duration", duration}, {"_joinType", joinType}};
  }
  static float X(Engine::GameObject* go) { return go->transform()->localPosition().x; }

  Engine::HeadlessHost host;
  std::vector<std::unique_ptr<Engine::Template>> templates;
};

TEST_F(Sequences, RelativeStepsBuildOnEachOtherFromWhereTheObjectStood) {
  Engine::GameObject* go = Timeline({Move(1, 1), Move(1, 1)});
  EXPECT_FLOAT_EQ(X(go), 10.0f);  // built, rewound to its start, not yet played
  host.StepSeconds(1.0f);
  EXPECT_NEAR(X(go), 11.0f, 1e-3f);
  host.StepSeconds(1.0f);
  EXPECT_NEAR(X(go), 12.0f, 1e-3f);
  host.StepSeconds(1.0f);
  EXPECT_NEAR(X(go), 12.0f, 1e-3f);  // no loops: it stays at the end
}

TEST_F(Sequences, ATimelineStandsAtItsStartOnceBuilt) {
  Engine::GameObject* go = Timeline({{{"type", "AutoStepCallback"}}, Move(3, 1)}, {{"_playOnAwake", false}});
  auto* sequence = go->GetComponent<AutoSequence>();
  int calls = 0;
  dynamic_cast<AutoStepCallback*>(sequence->Steps()[0].get())->Event().Add([&] { ++calls; });
  sequence->Tween();              // built on first read, paused at 0
  EXPECT_FLOAT_EQ(X(go), 10.0f);  // not at the +3 the build passed through
  EXPECT_EQ(calls, 0);            // and nothing at its first moment has run yet
  host.StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(X(go), 10.0f);
  sequence->Tween().Play();
  host.StepSeconds(0.5f);
  EXPECT_NEAR(X(go), 11.5f, 1e-3f);
  EXPECT_EQ(calls, 1);
}

TEST_F(Sequences, AnInstantStepHappensAfterWhatCameBeforeWhateverItsJoin) {
  // One more unit with no duration, authored to join the move: it still waits for the move to end.
  Engine::GameObject* go = Timeline({Move(2, 1), Move(1, 0, 1)});
  host.StepSeconds(0.5f);
  EXPECT_NEAR(X(go), 11.0f, 1e-3f);
  host.StepSeconds(0.55f);
  EXPECT_NEAR(X(go), 13.0f, 1e-3f);
}

TEST_F(Sequences, AppendWaitsForTheStepBeforeJoinRunsWithItAndInsertStartsAtItsTime) {
  struct Case {
    int joinType;
    float insertTime;
    float turnedAtHalf, turnedAtOnePointOne;  // degrees of a 90-degree turn placed after a 1 s move; -1: not yet begun
  };
  for (const Case& c : std::vector<Case>{{0, 0, -1, 9}, {1, 0, 45, 90}, {2, 0.25f, 22.5f, 76.5f}}) {
    SCOPED_TRACE(c.joinType);
    Json turn = {{"type", "AutoStepTransform"}, {"_type", 1},           {"_end", {0, 0, 90}},
                 {"_duration", 1},               {"_joinType", c.joinType}, {"_insertTime", c.insertTime}};
    Engine::GameObject* go = Timeline({Move(2, 1), turn});
    auto turned = [go] { return go->transform()->localEulerAngles().z; };
    host.StepSeconds(0.5f);
    EXPECT_NEAR(X(go), 11.0f, 1e-3f);  // the move itself is the same in every case
    if (c.turnedAtHalf >= 0) {
      EXPECT_NEAR(turned(), c.turnedAtHalf, 0.1f);
    }
    host.StepSeconds(0.6f);
    EXPECT_NEAR(turned(), c.turnedAtOnePointOne, 0.1f);
    Engine::Object::DestroyImmediate(go);
  }
}

TEST_F(Sequences, PersistentStepsGoToTheirEndRelativeOnesAddItAndBodiesAlwaysAdd) {
  struct Case {
    const char* what;
    Json step;
    float expected;  // x of the position, or z of the angles for turns
  };
  auto step = [](const char* type, int kind, bool persist) {
    Json s{{"type", type}, {"_end", {5, 0, 30}}, {"_duration", 0.5}, {"_persist", persist}};
    if (kind >= 0) s["_type"] = kind;
    return s;
  };
  // A rigid-body step has no such flag: it always adds to where the body stands.
  auto body = [](int kind) { return Json{{"type", "AutoStepRigidbody2D"}, {"_type", kind}, {"_end", {5, 0, 30}}, {"_duration", 0.5}}; };
  // Each object stands at x = 10 with its angle at 20 degrees.
  const std::vector<Case> cases{
      {"position, persistent", step("AutoStepTransform", 0, true), 5},
      {"position, relative", step("AutoStepTransform", 0, false), 15},
      {"rotation, persistent", step("AutoStepTransform", 1, true), 30},
      {"rotation, relative", step("AutoStepTransform", 1, false), 50},
      {"rectangle, persistent", step("AutoStepRectTransform", -1, true), 5},
      {"rectangle, relative", step("AutoStepRectTransform", -1, false), 15},
      {"body position", body(0), 15},
      {"body rotation", body(1), 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool turns = c.step.value("_type", 0) == 1;
    Engine::GameObject* go = Timeline({c.step}, {{"_playOnAwake", false}},
                                      {{{"type", "Rigidbody2D"}, {"bodyType", 1}, {"gravityScale", 0}}});
    go->transform()->set_localEulerAngles({0, 0, 20});
    go->GetComponent<AutoSequence>()->Tween().Play();
    host.StepSeconds(0.75f);
    const float got = turns ? go->transform()->localEulerAngles().z : X(go);
    EXPECT_NEAR(got, c.expected, 0.05f);
    Engine::Object::DestroyImmediate(go);
  }
}

TEST_F(Sequences, AFadeStartsFromTheAlphaTheGroupHasWhenItBegins) {
  Json wait = {{"type", "AutoStepInterval"}, {"_interval", 0.5}};
  Json fade = {{"type", "AutoStepCanvasGroup"}, {"_alpha", 0}, {"_duration", 1}};
  Engine::GameObject* go = Timeline({wait, fade}, Json::object(), {{{"type", "CanvasGroup"}}});
  auto* group = go->GetComponent<Engine::UI::CanvasGroup>();
  host.StepSeconds(0.25f);
  group->set_alpha(0.5f);  // changed after the build, before the fade
  host.StepSeconds(0.75f);  // half-way through the fade
  EXPECT_NEAR(group->alpha(), 0.25f, 0.02f);
  host.StepSeconds(0.6f);
  EXPECT_NEAR(group->alpha(), 0.0f, 1e-4f);
}

TEST_F(Sequences, ADelayedTimelineHoldsStillForItsDelayEvenWhilePausedWhenUnscaled) {
  Engine::Time::set_timeScale(0.0f);
  Engine::GameObject* go = Timeline({Move(1, 0.5f)}, {{"_delay", 0.5}, {"_ignoreTimeScale", true}});
  host.StepSeconds(0.45f);
  EXPECT_FLOAT_EQ(X(go), 10.0f);
  host.StepSeconds(0.3f);
  EXPECT_GT(X(go), 10.2f);
  host.StepSeconds(0.5f);
  EXPECT_NEAR(X(go), 11.0f, 1e-3f);
}

TEST_F(Sequences, ColourAndCallbackStepsAndLoops) {
  int calls = 0;
  Json colour = {{"type", "AutoStepGraphicColor"}, {"_color", "#0000FF"}, {"_duration", 1}};
  Engine::GameObject* go = Timeline({colour, {{"type", "AutoStepCallback"}}}, {{"_loopTime", 2}});
  auto* sequence = go->GetComponent<AutoSequence>();
  auto* callback = dynamic_cast<AutoStepCallback*>(sequence->Steps()[1].get());
  ASSERT_NE(callback, nullptr);
  callback->Event().Add([&] { ++calls; });
  auto* image = go->GetComponent<Engine::UI::Image>();
  host.StepSeconds(0.5f);
  EXPECT_NEAR(image->color().r, 0.5f, 0.05f);  // from the colour it had when the timeline was built
  EXPECT_NEAR(image->color().b, 0.5f, 0.05f);
  host.StepSeconds(0.55f);
  EXPECT_EQ(calls, 1);
  EXPECT_GT(image->color().r, 0.85f);  // the second round starts again from red
  host.StepSeconds(1.0f);
  EXPECT_EQ(calls, 2);
  EXPECT_NEAR(image->color().b, 1.0f, 1e-3f);
}

TEST_F(Sequences, DurationBySpeedTurnsASpeedIntoTheTimeTheMoveTakes) {
  AutoStepTransform move;
  Json fields = {{"_type", 0}, {"_end", {3, 4, 0}}, {"_duration", 2}};  // 5 units at 2 units a second
  Engine::FieldVisitor reading = Engine::FieldVisitor::Reading(fields);
  move.Fields(reading);
  move.DurationBySpeed();
  EXPECT_FLOAT_EQ(move.Duration(), 2.5f);
  AutoStepTransform scale;
  Json scaleFields = {{"_type", 2}, {"_end", {3, 4, 0}}, {"_duration", 2}};
  Engine::FieldVisitor scaleReading = Engine::FieldVisitor::Reading(scaleFields);
  scale.Fields(scaleReading);
  scale.DurationBySpeed();
  EXPECT_FLOAT_EQ(scale.Duration(), 2.0f);  // only positions have a displacement
}

TEST_F(Sequences, APooledEffectHidesItselfAgainEachTimeItIsHandedOut) {
  Engine::Template effect(Json{{"name", "Spark"},
                               {"components", {{{"type", "AutoDestructObject"}, {"_delay", 0.5}, {"_deactiveOnly", true}}}}},
                          "test");
  PrefabPool pool(&effect);
  int removals = 0;
  for (int round = 1; round <= 3; ++round) {
    Engine::GameObject* spark = pool.Get();
    if (round == 1) spark->GetComponent<AutoDestructObject>()->OnDestruct().Add([&] { ++removals; });
    EXPECT_TRUE(spark->activeSelf()) << round;
    host.StepSeconds(0.4f);
    EXPECT_TRUE(spark->activeSelf()) << round;
    host.StepSeconds(0.2f);
    EXPECT_FALSE(spark->activeSelf()) << round;
    EXPECT_EQ(removals, round);
    EXPECT_TRUE(spark);  // hidden, not destroyed: the pool hands the same one out again
    pool.Release(spark);
  }
  // Given back before its time and handed out again: the wait starts afresh.
  Engine::GameObject* spark = pool.Get();
  host.StepSeconds(0.3f);
  pool.Release(spark);
  host.StepSeconds(0.3f);
  EXPECT_EQ(removals, 3);
  spark = pool.Get();
  host.StepSeconds(0.4f);
  EXPECT_TRUE(spark->activeSelf());
  host.StepSeconds(0.2f);
  EXPECT_FALSE(spark->activeSelf());
  EXPECT_EQ(removals, 4);
}

TEST_F(Sequences, AnEffectIsRemovedOnRealTimeWhileTheGameIsPaused) {
  Engine::Template effect(Json{{"name", "Puff"}, {"components", {{{"type", "AutoDestructObject"}, {"_delay", 0.5}}}}},
                          "test");
  Engine::Time::set_timeScale(0.0f);
  Engine::Ref<Engine::GameObject> puff = Engine::Instantiate(effect);
  host.StepSeconds(0.4f);
  EXPECT_TRUE(puff);
  host.StepSeconds(0.2f);
  EXPECT_FALSE(puff);  // destroyed, not merely hidden
}

TEST_F(Sequences, AFlipBookShowsEachFrameInTurnAndStartsOverWhenShownAgain) {
  std::vector<std::string> frames;
  for (const char* name : {"FlipA", "FlipB", "FlipC"}) {
    Engine::VectorShape s;
    s.type = "rect";
    s.size = {1, 1};
    Engine::AssetDatabase::Add(Engine::Sprite::FromShapes(name, {s}, {1, 1}, {0.5f, 0.5f}, 8.0f));
    frames.push_back(name);
  }
  Engine::Template book(Json{{"name", "Book"},
                             {"components", {{{"type", "SpriteRendererAnimated"}, {"_sprFrames", frames}, {"_fps", 10}}}},
                             {"children", {{{"name", "Art"}, {"components", {{{"type", "SpriteRenderer"}}}}}}}},
                        "test");
  Engine::GameObject* go = Engine::Instantiate(book);
  auto* art = go->transform()->Find("Art")->GetComponent<Engine::SpriteRenderer>();
  auto shown = [&] { return art->sprite() ? art->sprite()->assetName() : std::string(); };
  host.Step();
  EXPECT_EQ(shown(), "FlipA");
  host.StepSeconds(0.1f);
  EXPECT_EQ(shown(), "FlipB");
  host.StepSeconds(0.1f);
  EXPECT_EQ(shown(), "FlipC");
  host.StepSeconds(0.1f);
  EXPECT_EQ(shown(), "FlipA");  // loops
  host.StepSeconds(0.1f);
  go->SetActive(false);
  go->SetActive(true);
  host.Step();
  EXPECT_EQ(shown(), "FlipA");
}

}  // namespace
