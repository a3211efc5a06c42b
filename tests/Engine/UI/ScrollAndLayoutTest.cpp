// Scroll views keep their content covering the viewport; layout groups place
// children in rows, columns and grids and size their content to fit.
#include <gtest/gtest.h>

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "UITestScene.h"

namespace uitest {
namespace {

// A 400 x 300 vertical list whose content, anchored to the top, is 1000 high.
struct ScrollList : UIScene {
  ScrollRect* scroll = nullptr;
  // Hangs from the view's top by its upper pivot, so its anchored y is the distance scrolled: 0 at
  // the top, 1000 - 300 = 700 at the bottom.
  RectTransform* content = nullptr;
  void SetUp() override {
    UIScene::SetUp();
    RectTransform* view = Box("View", canvasObject->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 300});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask2D>();
    content = Box("Content", view->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 1000});
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->set_content(content);
    scroll->set_horizontal(false);
    // Clamped and without inertia, a drag moves the content by just the pointer's path, so tests
    // can expect exact numbers; the spring and fling tests change these settings themselves.
    scroll->set_movementType(ScrollRect::MovementType::Clamped);
    scroll->set_inertia(false);
    // Gives the view and content their sizes before a test reads or drags them.
    Canvas::LayoutAll();
  }
  // Plays one press, two moves and a release without running a frame, so what shows afterwards
  // comes from the events alone. The points are in canvas units, which ScreenOf turns into screen
  // positions.
  void Drag(Vector2 from, Vector2 to) {
    EventSystem::Process({0, PointerPhase::Down, ScreenOf(from), {}});
    EventSystem::Process({0, PointerPhase::Move, ScreenOf((from + to) * 0.5f), {}});
    EventSystem::Process({0, PointerPhase::Move, ScreenOf(to), {}});
    EventSystem::Process({0, PointerPhase::Up, ScreenOf(to), {}});
  }
};

TEST_F(ScrollList, DraggingIsClampedAtBothEnds) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // starts at the top
  Drag({0, -100}, {0, 100});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 200);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 200.0f / 700.0f, 1e-5f);
  // Each drag adds 280: from 200 to 480, then to 760, which is held at 700, and the third pushes
  // against the end.
  Drag({0, -140}, {0, 140});
  Drag({0, -140}, {0, 140});
  Drag({0, -140}, {0, 140});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 700);  // the bottom of the list meets the bottom of the view
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
  // Three drags back make 840, more than the 700 there is.
  Drag({0, 140}, {0, -140});
  Drag({0, 140}, {0, -140});
  Drag({0, 140}, {0, -140});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  // Sideways drags do nothing to a vertical list.
  Drag({-100, 0}, {100, 0});
  EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0);
}

TEST_F(ScrollList, TheWheelScrollsDownAndStopsAtTheEnd) {
  EventSystem::Scroll(ScreenOf({0, 0}), {0, -1});  // wheel towards the user: further down the list
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 40);
  // One notch moved 40, so 100 would ask for 4000 and stop at the end; three back up then take 120
  // off 700.
  EventSystem::Scroll(ScreenOf({0, 0}), {0, -100});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 700);
  EventSystem::Scroll(ScreenOf({0, 0}), {0, 3});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 580);
  EventSystem::Scroll(ScreenOf({0, 500}), {0, 3});  // outside the view: not ours
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 580);
  scroll->ScrollToTop();
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ScrollList, ContentShorterThanTheViewDoesNotMove) {
  content->set_sizeDelta({0, 120});
  Drag({0, -100}, {0, 100});
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
  // The content is 180 shorter than the view, so there is no range to place it in and asking for
  // the bottom must leave it at the top.
  scroll->set_verticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0);
}

TEST_F(ScrollList, ElasticContentPulledPastTheEndSpringsBack) {
  scroll->set_movementType(ScrollRect::MovementType::Elastic);
  EventSystem::Process({0, PointerPhase::Down, ScreenOf({0, 0}), {}});
  EventSystem::Process({0, PointerPhase::Move, ScreenOf({0, -200}), {}});  // pull the top down
  // Read before the release and before a frame runs, so it shows the resistance alone and not the
  // spring.
  float pulled = content->anchoredPosition().y;
  EXPECT_LT(pulled, 0.0f);
  EXPECT_GT(pulled, -200.0f);  // it resists
  EventSystem::Process({0, PointerPhase::Up, ScreenOf({0, -200}), {}});
  // The spring works over frames; these make one second.
  for (int i = 0; i < 60; ++i) PlayerLoop::Frame(1.0f / 60.0f);
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.01f);
}

TEST_F(ScrollList, AReleasedFlingCoastsAndStopsAtTheEdge) {
  scroll->set_inertia(true);
  EventSystem::Process({0, PointerPhase::Down, ScreenOf({0, -100}), {}});
  // A frame follows each move, so the pointer travels 40 units per 60th of a second, or 2400 a
  // second, up to the release.
  for (int i = 1; i <= 5; ++i) {
    EventSystem::Process({0, PointerPhase::Move, ScreenOf({0, -100.0f + 40.0f * i}), {}});
    PlayerLoop::Frame(1.0f / 60.0f);
  }
  EventSystem::Process({0, PointerPhase::Up, ScreenOf({0, 100}), {}});
  float released = content->anchoredPosition().y;
  PlayerLoop::Frame(1.0f / 60.0f);
  EXPECT_GT(content->anchoredPosition().y, released);
  // Ten seconds of frames. The coast may end before the edge or at it, but the speed must reach
  // zero instead of only fading.
  for (int i = 0; i < 600; ++i) PlayerLoop::Frame(1.0f / 60.0f);
  EXPECT_LE(content->anchoredPosition().y, 700.0f);
  EXPECT_FLOAT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollList, AGridWithAFitterSetsTheScrollRange) {
  auto* grid = content->gameObject()->AddComponent<GridLayoutGroup>();
  grid->set_cellSize({100, 50});
  grid->set_spacing({10, 20});
  grid->set_padding({5, 5, 10, 10});
  grid->set_constraint(GridLayoutGroup::Constraint::FixedColumnCount);
  grid->set_constraintCount(3);
  auto* fitter = content->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->set_verticalFit(ContentSizeFitter::FitMode::PreferredSize);
  std::vector<RectTransform*> cells;
  // The grid replaces the size of 1 by 1 with its own cell size.
  for (int i = 0; i < 8; ++i) cells.push_back(Box("Cell", content->transform(), {}, {}, {0.5f, 0.5f}, {}, {1, 1}));
  Canvas::LayoutAll();
  // Three rows: 10 + 3 * 50 + 2 * 20 + 10.
  EXPECT_FLOAT_EQ(content->rect().height, 210);
  // The 5th cell is in row 1, column 1, measured from the content's upper left corner.
  Rect r = cells[4]->rect();
  Vector3 p = cells[4]->transform()->localPosition();
  Rect cr = content->rect();
  // Both positions are measured from the content's pivot, so subtracting its left edge gives the
  // distance from that edge: 5 of padding, then one cell and gap of 100 + 10.
  EXPECT_FLOAT_EQ(p.x + r.x - cr.x, 5 + 110);
  EXPECT_FLOAT_EQ(cr.y + cr.height - (p.y + r.y + r.height), 10 + 70);
  EXPECT_EQ(r.size(), Vector2(100, 50));
  // A hidden cell leaves the layout and the list shrinks to two rows.
  cells[7]->gameObject()->SetActive(false);
  // Six cells are left: 10 + 2 * 50 + 20 + 10 = 140.
  cells[6]->gameObject()->SetActive(false);
  Canvas::LayoutAll();
  EXPECT_FLOAT_EQ(content->rect().height, 140);
}

struct RowCase {
  const char* what;
  bool vertical;
  // Each flag is applied to width and height alike.
  bool control, expand;
  TextAnchor alignment;
  std::vector<Rect> expected;  // children in the group's local space; the group is 300 x 100, centred
};
void PrintTo(const RowCase& c, std::ostream* out) { *out << c.what; }

class RowLayout : public UIScene, public ::testing::WithParamInterface<RowCase> {};

TEST_P(RowLayout, PlacesChildrenInOrder) {
  const RowCase& c = GetParam();
  RectTransform* group = Box("Group", canvasObject->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {300, 100});
  HorizontalOrVerticalLayoutGroup* layout = nullptr;
  if (c.vertical)
    layout = group->gameObject()->AddComponent<VerticalLayoutGroup>();
  else
    layout = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
  layout->set_spacing(10);
  // Left and right 10, top and bottom 5: the children share x -140..140 and y -45..45.
  layout->set_padding({10, 10, 5, 5});
  layout->set_childControlWidth(c.control);
  layout->set_childControlHeight(c.control);
  layout->set_childForceExpandWidth(c.expand);
  layout->set_childForceExpandHeight(c.expand);
  layout->set_childAlignment(c.alignment);
  // The pivots differ, centre and upper left, so the placing has to allow for each child's own
  // pivot.
  std::vector<RectTransform*> children = {
      Box("A", group->transform(), {}, {}, {0.5f, 0.5f}, {}, {40, 20}),
      Box("B", group->transform(), {}, {}, {0, 1}, {}, {60, 30}),
  };
  Canvas::LayoutAll();
  for (size_t i = 0; i < children.size(); ++i) {
    Rect r = children[i]->rect();
    Vector3 p = children[i]->transform()->localPosition();
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    EXPECT_EQ((Rect{p.x + r.x, p.y + r.y, r.width, r.height}), c.expected[i]) << c.what << " child " << i;
  }
}

// Centred, the row is 40 + 10 + 60 = 110 long and starts at -55. Controlled and expanded, two
// children share 280 - 10, which is 135 each; in a column 90 - 10 gives 40 each. With their own
// sizes they stay packed even though expand is set.
INSTANTIATE_TEST_SUITE_P(
    Table, RowLayout,
    ::testing::Values(
        RowCase{"row, own sizes, upper left", false, false, true, TextAnchor::UpperLeft,
                {{-140, 25, 40, 20}, {-90, 15, 60, 30}}},
        RowCase{"row, own sizes, centred", false, false, true, TextAnchor::MiddleCenter,
                {{-55, -10, 40, 20}, {-5, -15, 60, 30}}},
        RowCase{"row, own sizes, lower right", false, false, true, TextAnchor::LowerRight,
                {{30, -45, 40, 20}, {80, -45, 60, 30}}},
        RowCase{"row, controlled and expanded", false, true, true, TextAnchor::UpperLeft,
                {{-140, -45, 135, 90}, {5, -45, 135, 90}}},
        RowCase{"column, own sizes, upper left", true, false, true, TextAnchor::UpperLeft,
                {{-140, 25, 40, 20}, {-140, -15, 60, 30}}},
        RowCase{"column, controlled and expanded", true, true, true, TextAnchor::UpperLeft,
                {{-140, 5, 280, 40}, {-140, -45, 280, 40}}}));

}  // namespace
}  // namespace uitest
