// Pointer events: what a pointer hits, the order of notifications through a
// press, a drag off and back and a release, and several fingers at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectMask2D.h"
#include "UITestScene.h"

namespace uitest {
namespace {

// Writes every notification it receives, as "<object> <event>", into a shared log.
class TapRecorder : public Behaviour,
                    public IPointerEnterHandler,
                    public IPointerExitHandler,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public IPointerClickHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void Note(const char* what) { log->push_back(gameObject()->name() + " " + what); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData&) override { Note("click"); }
};

// The same, for something that can also be dragged.
class DragRecorder : public TapRecorder, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  void OnBeginDrag(PointerEventData&) override { Note("beginDrag"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("endDrag"); }
};

struct Pointers : UIScene {
  std::vector<std::string> log;
  template <class R = TapRecorder>
  R* Record(GameObject* go) {
    auto* r = go->AddComponent<R>();
    r->log = &log;
    return r;
  }
  void Send(int id, PointerPhase phase, Vector2 canvasPoint) { EventSystem::Process({id, phase, ScreenOf(canvasPoint), {}}); }
  std::string HitAt(Vector2 canvasPoint) {
    GameObject* go = EventSystem::RaycastAt(ScreenOf(canvasPoint));
    return go ? go->name() : "nothing";
  }
};

TEST_F(Pointers, TheLastSiblingIsOnTopAndSetAsLastSiblingReordersHits) {
  Image* a = Picture("A", canvasObject->transform(), {0, 0}, {200, 200});
  Image* b = Picture("B", canvasObject->transform(), {100, 0}, {200, 200});
  EXPECT_EQ(HitAt({50, 0}), "B");     // both cover it: the later sibling wins
  EXPECT_EQ(HitAt({-50, 0}), "A");    // only A
  EXPECT_EQ(HitAt({500, 0}), "nothing");
  a->rectTransform()->SetAsLastSibling();
  EXPECT_EQ(HitAt({50, 0}), "A");
  b->set_raycastTarget(false);  // a graphic that takes no hits lets them through
  a->rectTransform()->transform()->SetAsFirstSibling();
  EXPECT_EQ(HitAt({50, 0}), "A");
}

TEST_F(Pointers, CanvasGroupsThatDoNotBlockRaycastsLetHitsThroughNestedOrNot) {
  Picture("Below", canvasObject->transform(), {0, 0}, {400, 400});
  RectTransform* panel = Box("Panel", canvasObject->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  Image* top = Picture("Top", panel->transform(), {0, 0}, {100, 100});
  EXPECT_EQ(HitAt({0, 0}), "Top");
  auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
  outer->set_blocksRaycasts(false);
  EXPECT_EQ(HitAt({0, 0}), "Below");
  // A group below an off one cannot switch it back on, unless it ignores its parents.
  auto* inner = top->gameObject()->AddComponent<CanvasGroup>();
  EXPECT_EQ(HitAt({0, 0}), "Below");
  inner->set_ignoreParentGroups(true);
  EXPECT_EQ(HitAt({0, 0}), "Top");
  // A deactivated object is not hit at all.
  top->gameObject()->SetActive(false);
  EXPECT_EQ(HitAt({0, 0}), "Below");
}

TEST_F(Pointers, ANestedCanvasWithAHigherSortingOrderIsHitFirst) {
  RectTransform* overlay = Box("Overlay", canvasObject->transform(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  auto* nested = overlay->gameObject()->AddComponent<Canvas>();
  nested->set_overrideSorting(true);
  nested->set_sortingOrder(5);
  Picture("OnOverlay", overlay->transform(), {0, 0}, {100, 100});
  Picture("LaterSibling", canvasObject->transform(), {0, 0}, {100, 100});
  EXPECT_EQ(HitAt({0, 0}), "OnOverlay");
  nested->set_sortingOrder(-1);
  EXPECT_EQ(HitAt({0, 0}), "LaterSibling");
}

TEST_F(Pointers, AMaskClipsHitsToItsRectangle) {
  RectTransform* view = Box("View", canvasObject->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
  view->gameObject()->AddComponent<RectMask2D>();
  Picture("Row", view->transform(), {0, 0}, {300, 50});
  EXPECT_EQ(HitAt({40, 0}), "Row");
  EXPECT_EQ(HitAt({120, 0}), "nothing");  // on the row, but outside the view
}

TEST_F(Pointers, PressDragOffDragBackAndReleaseClicks) {
  Image* button = Picture("Button", canvasObject->transform(), {0, 0}, {200, 100});
  Record(button->gameObject());
  Picture("Label", button->transform(), {0, 0}, {50, 20});  // hit first, handles nothing

  Send(0, PointerPhase::Down, {0, 0});    // on the label, inside the button
  Send(0, PointerPhase::Move, {500, 0});  // off
  Send(0, PointerPhase::Move, {60, 0});   // back on the button, beside the label
  Send(0, PointerPhase::Up, {60, 0});
  // The press goes up the hierarchy to the button; release back over it clicks;
  // a lifted finger then leaves.
  const std::vector<std::string> expected = {"Button enter", "Button down", "Button exit", "Button enter",
                                             "Button up",    "Button click", "Button exit"};
  EXPECT_EQ(log, expected);
}

TEST_F(Pointers, AReleaseOverAnotherObjectIsNoClick) {
  Image* first = Picture("First", canvasObject->transform(), {-300, 0}, {200, 100});
  Image* second = Picture("Second", canvasObject->transform(), {300, 0}, {200, 100});
  Record(first->gameObject());
  Record(second->gameObject());
  Send(0, PointerPhase::Down, {-300, 0});
  Send(0, PointerPhase::Move, {300, 0});
  Send(0, PointerPhase::Up, {300, 0});
  const std::vector<std::string> expected = {"First enter", "First down", "First exit", "Second enter",
                                             "First up",    "Second exit"};
  EXPECT_EQ(log, expected);
}

TEST_F(Pointers, ADraggedObjectGetsItsDragAndStillClicksWhenReleasedOverIt) {
  Image* handle = Picture("Handle", canvasObject->transform(), {0, 0}, {200, 100});
  Record<DragRecorder>(handle->gameObject());
  Send(0, PointerPhase::Down, {0, 0});
  Send(0, PointerPhase::Move, {500, 0});
  Send(0, PointerPhase::Move, {10, 0});
  Send(0, PointerPhase::Up, {10, 0});
  // Crossings are reported before the drag step of the same move.
  const std::vector<std::string> expected = {"Handle enter", "Handle down",  "Handle exit",  "Handle beginDrag",
                                             "Handle drag",  "Handle enter", "Handle drag",  "Handle up",
                                             "Handle click", "Handle endDrag", "Handle exit"};
  EXPECT_EQ(log, expected);
}

TEST_F(Pointers, ADragTakenOverByAParentListReleasesTheButtonWithoutAClick) {
  RectTransform* list = Box("List", canvasObject->transform(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {600, 600});
  Record<DragRecorder>(list->gameObject());
  auto* item = Picture("Item", list->transform(), {0, 0}, {200, 100})->gameObject()->AddComponent<Button>();
  int clicks = 0;
  item->onClick().Add([&] { ++clicks; });
  Send(0, PointerPhase::Down, {0, 0});
  EXPECT_TRUE(item->isPointerDown());
  Send(0, PointerPhase::Move, {0, 3});  // under the drag threshold: still a press
  EXPECT_TRUE(item->isPointerDown());
  Send(0, PointerPhase::Move, {0, 40});
  EXPECT_FALSE(item->isPointerDown());
  Send(0, PointerPhase::Up, {0, 40});
  EXPECT_EQ(clicks, 0);
  const std::vector<std::string> expected = {"List enter", "List beginDrag", "List drag", "List endDrag", "List exit"};
  EXPECT_EQ(log, expected);
}

TEST_F(Pointers, TwoFingersPressTwoButtonsAtOnceAndEachClicksOnItsOwnRelease) {
  auto* left = Picture("Left", canvasObject->transform(), {-400, 0}, {200, 200})->gameObject()->AddComponent<Button>();
  auto* right = Picture("Right", canvasObject->transform(), {400, 0}, {200, 200})->gameObject()->AddComponent<Button>();
  int leftClicks = 0, rightClicks = 0;
  left->onClick().Add([&] { ++leftClicks; });
  right->onClick().Add([&] { ++rightClicks; });
  // Through the Input facility, as the window's touch events arrive.
  Input::Install();
  EventSystem::Install();
  Input::InjectPointerDown(0, ScreenOf({-400, 0}));
  Input::InjectPointerDown(1, ScreenOf({400, 0}));
  Input::ProcessQueued();
  EXPECT_TRUE(left->isPointerDown());
  EXPECT_TRUE(right->isPointerDown());
  EXPECT_EQ(left->currentState(), Selectable::State::Pressed);
  Input::InjectPointerMove(1, ScreenOf({420, 10}));  // the second finger wiggles: not a drag
  Input::InjectPointerUp(0, ScreenOf({-400, 0}));
  Input::ProcessQueued();
  EXPECT_EQ(leftClicks, 1);
  EXPECT_EQ(rightClicks, 0);
  EXPECT_TRUE(right->isPointerDown());
  Input::InjectPointerUp(1, ScreenOf({420, 10}));
  Input::ProcessQueued();
  EXPECT_EQ(rightClicks, 1);
  EXPECT_EQ(EventSystem::PointerData(0), nullptr);  // lifted fingers are forgotten
  Input::Reset();
}

TEST_F(Pointers, NonInteractableButtonsStillBlockButDoNotClick) {
  Record(Picture("Below", canvasObject->transform(), {0, 0}, {400, 400})->gameObject());
  auto* button = Picture("Button", canvasObject->transform(), {0, 0}, {200, 200})->gameObject()->AddComponent<Button>();
  int clicks = 0;
  button->onClick().Add([&] { ++clicks; });
  auto* group = button->gameObject()->AddComponent<CanvasGroup>();
  group->set_interactable(false);  // a popup still opening
  EXPECT_FALSE(button->IsInteractable());
  Send(0, PointerPhase::Down, {0, 0});
  Send(0, PointerPhase::Up, {0, 0});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(log.empty());  // nothing reached the picture under the button
  group->set_interactable(true);
  Send(0, PointerPhase::Down, {0, 0});
  Send(0, PointerPhase::Up, {0, 0});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointers, AButtonDestroyedByItsOwnClickLeavesThePointerSafe) {
  auto* button = Picture("Button", canvasObject->transform(), {0, 0}, {200, 200})->gameObject()->AddComponent<Button>();
  GameObject* go = button->gameObject();
  button->onClick().Add([go] { Object::DestroyImmediate(go); });
  Send(0, PointerPhase::Down, {0, 0});
  Send(0, PointerPhase::Up, {0, 0});
  Send(0, PointerPhase::Down, {0, 0});  // nothing left to hit; must not touch the dead button
  Send(0, PointerPhase::Up, {0, 0});
  EXPECT_EQ(EventSystem::RaycastAt(ScreenOf({0, 0})), nullptr);
}

}  // namespace
}  // namespace uitest
