// Eases at their spot values and ends; authored curves and their file form.
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Tween/AnimationCurve.h"
#include "Engine/Tween/Ease.h"

namespace {

using namespace Engine;

TEST(Ease, SpotValues) {
  // The rows can be worked by hand: OutQuad at 0.5 is 1 − 0.5² = 0.75, and InOutQuad at 0.25 is 2
  // × 0.25² = 0.125. Irrational results are rounded to five decimals, hence the 1e-4 tolerance.
  struct Case {
    Ease ease;
    float x, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},       {Ease::OutQuad, 0.5f, 0.75f},     {Ease::InQuad, 0.5f, 0.25f},
      {Ease::InSine, 0.5f, 0.29289f},   {Ease::OutSine, 0.5f, 0.70711f},  {Ease::InOutSine, 0.25f, 0.14645f},
      {Ease::OutBack, 0.5f, 1.08770f},  {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.x), c.expected, 1e-4f) << EaseName(c.ease);
}

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndHasAName) {
  // Walks the enum by number up to and including Curve, so an ease placed after Curve would go
  // untested, and a gap in the numbering would break the casts.
  for (int i = 0; i <= static_cast<int>(Ease::Curve); ++i) {
    auto e = static_cast<Ease>(i);
    // The ends are compared exactly, not within a tolerance, so that an eased value begins and
    // finishes precisely on its end points.
    EXPECT_EQ(Evaluate(e, 0.0f), 0.0f) << EaseName(e);
    EXPECT_EQ(Evaluate(e, 1.0f), 1.0f) << EaseName(e);
    Ease back{};
    ASSERT_TRUE(ParseEase(EaseName(e), back));
    EXPECT_EQ(back, e);
  }
  // OutBack must overshoot: the highest of 101 samples lies near 1.1, about a tenth beyond the
  // target.
  float peak = 0.0f;
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, i / 100.0f));
  EXPECT_NEAR(peak, 1.1f, 0.01f);
}

TEST(Ease, ReadsFromNamesOrNumbersAndRejectsOthers) {
  Json doc = {{"a", "OutBack"}, {"b", 0}};
  FieldVisitor v = FieldVisitor::Reading(doc);
  // Both start at values other than the expected ones, so a field that was silently skipped would
  // show.
  Ease a = Ease::Linear, b = Ease::OutQuad;
  v("a", a);
  v("b", b);
  EXPECT_EQ(a, Ease::OutBack);
  EXPECT_EQ(b, Ease::Linear);
  // An unknown name, a number beyond each end of the range, and a boolean, which must not pass as
  // the number 1.
  for (Json bad : {Json("Wobbly"), Json(99), Json(-1), Json(true)}) {
    Json d = {{"e", bad}};
    FieldVisitor r = FieldVisitor::Reading(d);
    Ease e{};
    EXPECT_THROW(r("e", e), LoadError) << bad.dump();
  }
}

TEST(AnimationCurve, HermiteSegmentsHeldFlatOutside) {
  // The line from (0, 0) to (2, 4) has slope 2, so 0.5 gives 1 and 1.5 gives 3; before and after
  // the keys the end values 0 and 4 hold.
  AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
  EXPECT_NEAR(linear.Evaluate(0.5f), 1.0f, 1e-5f);
  EXPECT_NEAR(linear.Evaluate(1.5f), 3.0f, 1e-5f);
  EXPECT_EQ(linear.Evaluate(-1.0f), 0.0f);
  EXPECT_EQ(linear.Evaluate(3.0f), 4.0f);
  AnimationCurve smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-5f);
  EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-5f);  // 3u² − 2u³
  // A pop-in that overshoots: keys out of order are put in order.
  AnimationCurve pop({{1, 1, 0, 0}, {0, 0, 0, 0}, {0.6f, 1.2f, 0, 0}});
  EXPECT_EQ(pop.keys().front().time, 0.0f);
  EXPECT_NEAR(pop.Evaluate(0.6f), 1.2f, 1e-5f);
  // A curve without keys evaluates to 0.
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

TEST(AnimationCurve, RoundTripsThroughItsFileFormAndNamesBadKeys) {
  // A key may be two numbers, time and value, or four; both forms are mixed here.
  Json doc = {{"c", Json::parse("[[0, 0], [0.5, 2, 1, -1], [1, 1]]")}};
  FieldVisitor r = FieldVisitor::Reading(doc);
  AnimationCurve c;
  r("c", c);
  ASSERT_EQ(c.keys().size(), 3u);
  EXPECT_EQ(c.keys()[1], (Keyframe{0.5f, 2, 1, -1}));
  Json out = Json::object();
  FieldVisitor w = FieldVisitor::Writing(out);
  w("c", c);
  // The written form is read back and the curves compared, not the text, so the writer is free to
  // choose how it spells a short key.
  Json again = {{"c", out["c"]}};
  FieldVisitor r2 = FieldVisitor::Reading(again);
  AnimationCurve c2;
  r2("c", c2);
  EXPECT_EQ(c, c2);

  // Not a list, a key with one number, a value that is not a number, and a key of three numbers,
  // which is neither of the accepted lengths.
  for (const char* bad : {R"({"c": 3})", R"({"c": [[0]]})", R"({"c": [[0, "x"]]})", R"({"c": [[0, 1, 2]]})"}) {
    Json d = Json::parse(bad);
    FieldVisitor rb = FieldVisitor::Reading(d);
    AnimationCurve x;
    try {
      rb("c", x);
      ADD_FAILURE() << bad;
    } catch (const LoadError& e) {
      // The message must name the field, so that an author can find the bad curve in the file.
      EXPECT_NE(std::string(e.what()).find("field 'c'"), std::string::npos) << e.what();
    }
  }
}

}  // namespace
