// Rectangle layout: anchors, pivots, offsets and the canvas's scaling to the screen.
#include <gtest/gtest.h>

#include "Engine/Assets/Instantiate.h"
#include "Engine/Host/HeadlessHost.h"
#include "UITestScene.h"

namespace uitest {
namespace {

// Checks the arithmetic that turns anchors, pivot, position and size into a rectangle, and the
// factor that maps the canvas to the screen. Tests set the inputs, run Canvas::LayoutAll and then
// read the rectangle, its local position or its world corners. A rectangle is measured from the
// object's own pivot, so its place in the parent is the local position plus the rectangle's
// corner. Two tables feed the parameterised tests, and the single tests cover offsets, a parent's
// resize, moves made on the transform before or after a first layout, and a screen without size.
struct LayoutCase {
  const char* what;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect expected;  // in the parent's local space, whose rectangle is x -200..200, y -100..100
};
// GoogleTest finds this by the argument's type and prints the case's name in place of its bytes.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.what; }

// UIScene brings the canvas and the interface brings GetParam; TEST_P needs both a fixture and a
// parameter.
class AnchorLayout : public UIScene, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(AnchorLayout, PlacesTheRectangleInItsParent) {
  const LayoutCase& c = GetParam();
  RectTransform* parent = Box("Parent", canvasObject->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 200});
  RectTransform* child = Box("Child", parent->transform(), c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
  Canvas::LayoutAll();
  Rect r = child->rect();
  Vector3 p = child->transform()->localPosition();
  // For the top-right anchor and pivot, the pivot lands at 200 - 10 = 190 and the rectangle starts
  // 100 to its left, which gives 90.
  EXPECT_FLOAT_EQ(p.x + r.x, c.expected.x) << c.what;
  EXPECT_FLOAT_EQ(p.y + r.y, c.expected.y) << c.what;
  EXPECT_FLOAT_EQ(r.width, c.expected.width) << c.what;
  EXPECT_FLOAT_EQ(r.height, c.expected.height) << c.what;
}

// A size is the anchors' span of the parent plus sizeDelta: with a 10 inset the width is 400 - 20
// = 380. The shifted case keeps that size and moves its lower left pivot from (-200, -100) by (5,
// 5) to (-195, -95).
INSTANTIATE_TEST_SUITE_P(
    Table, AnchorLayout,
    ::testing::Values(
        LayoutCase{"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {-50, -25, 100, 50}},
        LayoutCase{"centred, moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {30, -10}, {100, 50}, {-20, -35, 100, 50}},
        LayoutCase{"bottom-left anchor and pivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {-190, -80, 100, 50}},
        LayoutCase{"top-right anchor and pivot", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {90, 30, 100, 50}},
        LayoutCase{"top-right anchor, centre pivot", {1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {150, 75, 100, 50}},
        LayoutCase{"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {-200, -100, 400, 200}},
        LayoutCase{"stretch with 10 inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {-190, -90, 380, 180}},
        LayoutCase{"stretch, pivot corner, shifted", {0, 0}, {1, 1}, {0, 0}, {5, 5}, {-20, -20}, {-195, -95, 380, 180}},
        LayoutCase{"horizontal stretch along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}, {-200, 60, 400, 40}},
        LayoutCase{"vertical stretch on the left", {0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {60, 0}, {-200, -100, 60, 200}},
        LayoutCase{"anchors span the middle half", {0.25f, 0.25f}, {0.75f, 0.75f}, {0.5f, 0.5f}, {0, 0}, {0, 0},
                   {-100, -50, 200, 100}}));

TEST_F(UIScene, OffsetsMoveTheEdgesAndKeepTheAnchors) {
  RectTransform* parent = Box("Parent", canvasObject->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 200});
  // The pivot is off centre, which changes the local position, yet the edges checked below must
  // not depend on it.
  RectTransform* child = Box("Child", parent->transform(), {0, 0}, {1, 1}, {0.25f, 0.75f}, {}, {});
  child->set_offsetMin({10, 20});
  // Must leave the left and bottom edges where offsetMin put them. The other two end at 200 - 30 =
  // 170 and 100 - 40 = 60.
  child->set_offsetMax({-30, -40});
  Canvas::LayoutAll();
  EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
  EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));
  Rect r = child->rect();
  Vector3 p = child->transform()->localPosition();
  EXPECT_FLOAT_EQ(p.x + r.x, -190);
  EXPECT_FLOAT_EQ(p.y + r.y, -80);
  EXPECT_FLOAT_EQ(p.x + r.x + r.width, 170);
  EXPECT_FLOAT_EQ(p.y + r.y + r.height, 60);
}

TEST_F(UIScene, AStretchedChildFollowsItsParentsResize) {
  RectTransform* parent = Box("Parent", canvasObject->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 200});
  RectTransform* child = Box("Child", parent->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {-10, 30});
  // The width becomes 800 - 10 = 790. The parent's top edge is now at y 50, and the child's top
  // pivot sits 5 below it, at 45.
  parent->set_sizeDelta({800, 100});
  Canvas::LayoutAll();
  EXPECT_FLOAT_EQ(child->rect().width, 790);
  EXPECT_FLOAT_EQ(child->transform()->localPosition().y, 45);
  EXPECT_EQ(child->anchoredPosition(), Vector2(0, -5));
}

TEST_F(UIScene, AMoveMadeOnTheTransformIsReadBackAsAnchoredPosition) {
  RectTransform* child = Box("Child", canvasObject->transform(), {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {50, 50});
  Canvas::LayoutAll();
  Vector3 p = child->transform()->localPosition();
  child->transform()->set_localPosition(p + Vector3{0, 100, 0});  // what a tween of the transform does
  // This layout has to take the moved position in, 10 + 100 = 110, rather than write its earlier
  // result back over it.
  Canvas::LayoutAll();
  EXPECT_EQ(child->anchoredPosition(), Vector2(-10, 110));
  EXPECT_FLOAT_EQ(child->transform()->localPosition().y, p.y + 100);
}

TEST(UITemplateLayout, AMoveMadeBeforeTheFirstLayoutIsKeptToo) {
  // An animator or tween may move a new copy of a template in the frame it appears, before anything is drawn.
  HeadlessHost host;
  Template canvasTemplate(Json{{"name", "Canvas"},
                               {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}},
                               {"children", {{{"name", "Child"},
                                              {"components", {{{"type", "RectTransform"}, {"anchorMin", {1, 0}},
                                                               {"anchorMax", {1, 0}}, {"pivot", {1, 0}},
                                                               {"anchoredPosition", {-10, 10}}, {"sizeDelta", {50, 50}}}}}}}}},
                          "test");
  GameObject* canvasObject = Instantiate(canvasTemplate);
  auto* child = canvasObject->transform()->Find("Child")->GetComponent<RectTransform>();
  // No explicit layout has run yet, so this is the position the new copy starts with; the move
  // must come through the first layout as the same offset of 100.
  Vector3 p = child->transform()->localPosition();
  child->transform()->set_localPosition(p + Vector3{0, 100, 0});
  Canvas::LayoutAll();
  EXPECT_EQ(child->anchoredPosition(), Vector2(-10, 110));
}

// A match of 0 takes the width's ratio to 1920 and a match of 1 the height's ratio to 1080; values
// between blend the two.
struct ScaleCase {
  int width, height;
  float match;
  float expected;
};
void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.width << 'x' << c.height << " match " << c.match; }

class CanvasScaling : public UIScene, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(CanvasScaling, MapsTheReferenceResolutionToTheScreen) {
  const ScaleCase& c = GetParam();
  Screen::SetSize(c.width, c.height);
  canvasObject->GetComponent<CanvasScaler>()->set_matchWidthOrHeight(c.match);
  // A full-screen child must cover the screen exactly, whatever the factor.
  RectTransform* full = Box("Full", canvasObject->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  Canvas::LayoutAll();
  EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f);
  Vector3 corners[4];
  full->GetWorldCorners(corners);
  // World corners are screen pixels here: corner 0 is the lower left and corner 2 the upper right.
  EXPECT_NEAR(corners[0].x, 0, 1e-2f);
  EXPECT_NEAR(corners[0].y, 0, 1e-2f);
  EXPECT_NEAR(corners[2].x, c.width, 1e-2f);
  EXPECT_NEAR(corners[2].y, c.height, 1e-2f);
  // A box of 192 reference units is a tenth of the width when matching width.
  RectTransform* box = Box("Box", canvasObject->transform(), {0, 0}, {0, 0}, {0, 0}, {}, {192, 108});
  Canvas::LayoutAll();
  box->GetWorldCorners(corners);
  EXPECT_NEAR(corners[2].x - corners[0].x, 192 * c.expected, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(Table, CanvasScaling,
                         ::testing::Values(ScaleCase{1920, 1080, 0, 1}, ScaleCase{960, 540, 0, 0.5f},
                                           ScaleCase{1280, 1080, 0, 1280.0f / 1920}, ScaleCase{1280, 1080, 1, 1},
                                           // Halfway in log space: the geometric mean of the two ratios.
                                           ScaleCase{960, 1080, 0.5f, 0.70710678f},
                                           ScaleCase{3840, 1080, 1, 1}));

TEST_F(UIScene, AZeroSizedScreenLeavesTheCanvasUsable) {
  Screen::SetSize(0, 0);  // the Screen keeps at least one pixel
  RectTransform* full = Box("Full", canvasObject->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  Canvas::LayoutAll();
  // The full child has to cover the screen after scaling, which no size could do with a factor of
  // zero.
  EXPECT_GT(canvas->scaleFactor(), 0.0f);
  EXPECT_GT(full->rect().width, 0.0f);
}

}  // namespace
}  // namespace uitest
