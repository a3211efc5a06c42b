// Keyboard and gamepad focus: the first button, steps along rows and
// columns, buttons that cannot be reached (disabled, covered by a popup)
// skipped, Enter pressing the focused button, and suspension.
#include <gtest/gtest.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/FocusNavigator.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/ScrollRect.h"
#include "UITestScene.h"

namespace uitest {
namespace {

// Drives the focus through Move, Submit and SetCurrent over a handful of buttons and reads the
// result back as the name of the focused object. The navigator is reached through static calls, so
// its focus could outlive a scene and is reset on both sides of a test. The opening key press
// shows the focus without stepping or pressing, so tests spend one call before the step they
// check. Some tests disable or cover buttons between calls and expect the next call to notice.
struct Focus : UIScene {
  // A 2x2 grid and a wide button under it:  A B
  //                                         C D
  //                                         Wide
  Button *a, *b, *c, *d, *wide;
  void SetUp() override {
    UIScene::SetUp();
    FocusNavigator::Reset();
    a = Make("A", {-200, 200}, {200, 100});
    b = Make("B", {200, 200}, {200, 100});
    c = Make("C", {-200, 0}, {200, 100});
    d = Make("D", {200, 0}, {200, 100});
    wide = Make("Wide", {0, -200}, {600, 100});
  }
  void TearDown() override {
    // Before the scene goes, so that the navigator does not carry a button of this test into the
    // next.
    FocusNavigator::Reset();
    UIScene::TearDown();
  }
  // A null parent means the canvas itself; the popup test passes its backdrop instead, so that the
  // button sits on top of it.
  Button* Make(const std::string& name, Vector2 at, Vector2 size, Transform* parent = nullptr) {
    return Picture(name, parent ? parent : canvasObject->transform(), at, size)->gameObject()->AddComponent<Button>();
  }
  // No focus reads as an empty name, so a comparison fails with a message instead of following
  // null.
  static std::string Focused() {
    Button* current = FocusNavigator::current();
    return current ? current->gameObject()->name() : "";
  }
};

TEST_F(Focus, TheFirstKeyShowsTheTopLeftButtonAndArrowsStepAlongRowsAndColumns) {
  const Vector2 up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
  // The steps run in order on one navigator, so each starts where the one before it ended. Up from
  // Wide expects C, although D lies just as far to the other side.
  struct Step {
    Vector2 direction;
    const char* focused;
  } steps[] = {
      {right, "A"},  // only shows where the focus is
      {right, "B"}, {right, "B"},  // nothing further right: it stays
      {down, "D"},  {left, "C"},   {down, "Wide"}, {down, "Wide"},
      {up, "C"},    {up, "A"},     {up, "A"},
  };
  for (const Step& s : steps) {
    FocusNavigator::Move(s.direction);
    EXPECT_EQ(Focused(), s.focused) << "after a step (" << s.direction.x << ", " << s.direction.y << ")";
  }
}

TEST_F(Focus, EnterPressesTheFocusedButtonOnceTheFocusShows) {
  int presses = 0;
  Event<>::Listener pressed = [&] { ++presses; };
  b->onClick().Add(pressed);
  // Choosing the button from code does not show the focus, so the next Submit still counts as the
  // first key.
  FocusNavigator::SetCurrent(b);
  FocusNavigator::Submit();
  EXPECT_EQ(presses, 0) << "the first key only shows the focus";
  FocusNavigator::Submit();
  EXPECT_EQ(presses, 1);
  b->set_interactable(false);
  FocusNavigator::Submit();
  EXPECT_EQ(presses, 1) << "a disabled button is never pressed";
  EXPECT_EQ(Focused(), "A") << "the focus went to a button that can be pressed";
  // The listener holds a reference to the local counter, so it is taken off while both still
  // exist.
  b->onClick().Remove(pressed);
}

TEST_F(Focus, ButtonsThatCannotBeReachedAreSkipped) {
  FocusNavigator::Move({0, 1});
  b->set_interactable(false);
  FocusNavigator::Move({1, 0});
  EXPECT_EQ(Focused(), "D") << "B is disabled: the nearest ahead is a row lower";
  d->gameObject()->AddComponent<CanvasGroup>()->set_interactable(false);
  FocusNavigator::Move({0, -1});
  EXPECT_EQ(Focused(), "A") << "a focus that can no longer be pressed starts again at the first button";
  FocusNavigator::Move({0, -1});
  EXPECT_EQ(Focused(), "C");

  // A popup over everything: a blocking backdrop with two buttons of its own.
  Image* backdrop = Picture("Backdrop", canvasObject->transform(), {0, 0}, {1920, 1080});
  // No lies left of Yes, so it comes first when the focus has to start again from the covered C.
  Button* no = Make("No", {-150, 0}, {200, 100}, backdrop->transform());
  Make("Yes", {150, 0}, {200, 100}, backdrop->transform());
  FocusNavigator::Move({1, 0});
  EXPECT_EQ(Focused(), "No") << "the focus moved into the popup";
  FocusNavigator::Move({1, 0});
  EXPECT_EQ(Focused(), "Yes");
  FocusNavigator::Move({0, 1});
  EXPECT_EQ(Focused(), "Yes") << "nothing under the popup can be reached";
  (void)no;
}

// Items of a list count while the list can be reached, and focusing one
// scrolls it just into view.
TEST_F(Focus, StepsThroughAListScrollEachItemIntoView) {
  for (Button* button : {a, b, c, d, wide}) button->gameObject()->SetActive(false);
  RectTransform* view = Box("List", canvasObject->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
  view->gameObject()->AddComponent<Image>();
  view->gameObject()->AddComponent<RectMask2D>();
  auto* list = view->gameObject()->AddComponent<ScrollRect>();
  // Six items of 100 fill the 600 of content while the view shows 300, so three fit at a time.
  RectTransform* content = Box("Content", view->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 600});
  list->set_content(content);
  list->set_horizontal(false);
  std::vector<Button*> items;
  for (int i = 0; i < 6; ++i)
    items.push_back(Box("Item" + std::to_string(i), content->transform(), {0, 1}, {1, 1}, {0.5f, 1},
                        {0, -100.0f * static_cast<float>(i)}, {0, 100})
                        ->gameObject()->AddComponent<Image>()->gameObject()->AddComponent<Button>());
  // Lays out first so that the corners include the last scroll, then asks what a pointer at the
  // item's centre would hit; for an item cut off by the view the answer must be something else.
  auto visible = [&](int i) {
    Canvas::LayoutAll();
    Vector3 corners[4];
    items[i]->GetComponent<RectTransform>()->GetWorldCorners(corners);
    const Vector2 centre{(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    GameObject* hit = EventSystem::RaycastAt(centre);
    return hit == items[i]->gameObject();
  };
  ASSERT_FALSE(visible(5)) << "the last item starts out of view";
  FocusNavigator::Move({0, -1});
  EXPECT_EQ(Focused(), "Item0");
  for (int i = 1; i < 6; ++i) {
    FocusNavigator::Move({0, -1});
    EXPECT_EQ(Focused(), "Item" + std::to_string(i));
    EXPECT_TRUE(visible(i)) << i;
  }
  EXPECT_FALSE(visible(0)) << "scrolled past the first";
  for (int i = 4; i >= 0; --i) FocusNavigator::Move({0, 1});
  EXPECT_EQ(Focused(), "Item0");
  EXPECT_TRUE(visible(0)) << "and back";
}

TEST_F(Focus, ASuspendedNavigatorKeepsItsFocusUntilResumed) {
  int owner = 0;
  FocusNavigator::Move({0, 1});
  // The address serves as a token: Resume is given the same one.
  FocusNavigator::Suspend(&owner);
  EXPECT_TRUE(FocusNavigator::suspended());
  FocusNavigator::Resume(&owner);
  EXPECT_FALSE(FocusNavigator::suspended());
  EXPECT_EQ(Focused(), "A");
}

}  // namespace
}  // namespace uitest
