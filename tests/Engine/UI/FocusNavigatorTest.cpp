// Keyboard and gamepad focus: the first button, steps along rows and
// columns, buttons that cannot be reached (disabled, covered by a popup)
// skipped, Enter pressing the focused button, and suspension.
#include <gtest/gtest.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/FocusNavigator.h"
#include "UITestScene.h"

namespace uitest {
namespace {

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
    FocusNavigator::Reset();
    UIScene::TearDown();
  }
  Button* Make(const std::string& name, Vector2 at, Vector2 size, Transform* parent = nullptr) {
    return Picture(name, parent ? parent : canvasObject->transform(), at, size)->gameObject()->AddComponent<Button>();
  }
  static std::string Focused() {
    Button* current = FocusNavigator::current();
    return current ? current->gameObject()->name() : "";
  }
};

TEST_F(Focus, TheFirstKeyShowsTheTopLeftButtonAndArrowsStepAlongRowsAndColumns) {
  const Vector2 up{0, 1}, down{0, -1}, left{-1, 0}, right{1, 0};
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
  FocusNavigator::SetCurrent(b);
  FocusNavigator::Submit();
  EXPECT_EQ(presses, 0) << "the first key only shows the focus";
  FocusNavigator::Submit();
  EXPECT_EQ(presses, 1);
  b->set_interactable(false);
  FocusNavigator::Submit();
  EXPECT_EQ(presses, 1) << "a disabled button is never pressed";
  EXPECT_EQ(Focused(), "A") << "the focus went to a button that can be pressed";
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

TEST_F(Focus, ASuspendedNavigatorKeepsItsFocusUntilResumed) {
  int owner = 0;
  FocusNavigator::Move({0, 1});
  FocusNavigator::Suspend(&owner);
  EXPECT_TRUE(FocusNavigator::suspended());
  FocusNavigator::Resume(&owner);
  EXPECT_FALSE(FocusNavigator::suspended());
  EXPECT_EQ(Focused(), "A");
}

}  // namespace
}  // namespace uitest
