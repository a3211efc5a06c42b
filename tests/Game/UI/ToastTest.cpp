// The toast as shipped, in the menu scene: one object reused, replaced text
// and restarted animation, real time, and its place above every popup.
#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/PrefabFactory.h"
#include "Engine/Core/Application.h"
#include "Game/Data/DataGame.h"
#include "Game/Toast/SaveProblemToast.h"
#include "Game/Toast/UINotificationText.h"
#include "MenuFixture.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Data/PDataHelper.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"
#include "support/FullDisk.h"

namespace menu {
namespace {

using Game::UINotificationText;
using PFramework::Runtime::PopupHelper;

struct Toast : MenuFixture {
  void SetUp() override { LoadMenu(); }
  static float Alpha(UINotificationText* t) { return t->GetComponent<Engine::UI::CanvasGroup>()->alpha(); }
  static float MessageY(UINotificationText* t) {
    return t->transform()->GetChild(0)->gameObject()->GetComponent<Engine::UI::RectTransform>()->anchoredPosition().y;
  }
};

TEST_F(Toast, ASecondPushReplacesTheTextAndRestartsTheAnimation) {
  UINotificationText* first = UINotificationText::Push("first");
  ASSERT_NE(first, nullptr);
  host_.StepSeconds(0.2f);
  const float risenAfterFirst = MessageY(first);
  UINotificationText* second = UINotificationText::Push("second");
  EXPECT_EQ(second, first) << "one toast object, reused";
  EXPECT_EQ(second->text(), "second");
  EXPECT_LT(second->sequence().Elapsed(), 0.02f) << "the animation starts again";
  EXPECT_LT(Alpha(second), 0.05f) << "from invisible";
  host_.Step();
  EXPECT_LT(MessageY(second), risenAfterFirst) << "and from its low start";
  std::vector<UINotificationText*> toasts;
  Engine::GameObject::FindObjectsOfType(toasts, true);
  EXPECT_EQ(toasts.size(), 1u);
}

TEST_F(Toast, PlaysOnRealTimeWhilePausedThenHides) {
  Engine::Time::set_timeScale(0.0f);
  UINotificationText* toast = UINotificationText::Push("paused");
  host_.StepSeconds(0.6f);
  EXPECT_NEAR(Alpha(toast), 1.0f, 1e-3f) << "faded in";
  EXPECT_NEAR(toast->transform()->GetChild(0)->localScale().x, 1.0f, 1e-3f) << "grown in";
  const float height = toast->GetComponent<Engine::UI::RectTransform>()->rect().height;
  EXPECT_NEAR(MessageY(toast), 0.75f * height, 1.0f) << "risen to three quarters of its height";
  EXPECT_TRUE(toast->gameObject()->activeSelf());
  host_.StepSeconds(1.3f);
  EXPECT_FALSE(toast->gameObject()->activeSelf()) << "0.4 + 0.5 + 0.9 s later it is gone";
  UINotificationText::Push("again");
  EXPECT_TRUE(toast->gameObject()->activeSelf()) << "and shows again for the next message";
}

TEST_F(Toast, ASaveThatFailsIsToldOnceASession) {
  Game::SaveProblemToast::Install();
  Game::DataGame::SetResourceCoin(Game::DataGame::ResourceCoin() + 1);  // something to save
  host_.Step();
  std::vector<UINotificationText*> toasts;
  Engine::GameObject::FindObjectsOfType(toasts, true);
  EXPECT_TRUE(toasts.empty()) << "nothing to tell while saves work";

  for (int pause = 0; pause < 2; ++pause) {
    {
      test::FullDisk full;
      Engine::Application::NotifyPause(true);
    }
    Engine::Application::NotifyPause(false);
    host_.Step();
    UINotificationText* toast = Find<UINotificationText>();
    ASSERT_NE(toast, nullptr);
    if (pause == 0) {
      EXPECT_EQ(toast->text(), "Cannot save progress: File too large");
      UINotificationText::Push("something else");
    } else {
      EXPECT_EQ(toast->text(), "something else") << "told once, not at every failed save";
    }
  }
  Engine::Application::NotifyPause(true);  // saves again: the problem is gone
  EXPECT_EQ(PFramework::Runtime::PDataHelper::SaveProblem(), "");
}

TEST_F(Toast, SitsUnderThePopupRootAndDrawsAboveEveryPopup) {
  UINotificationText* toast = UINotificationText::Push("on top");
  EXPECT_EQ(toast->transform()->parent(), PopupHelper::PopupRoot());
  // A popup opened after the toast is its later sibling, yet the toast's own canvas sorts above it.
  auto* popup = PopupHelper::Create(*Engine::AssetDatabase::Load<Engine::Template>("UIPopupConfirm"));
  ASSERT_NE(popup, nullptr);
  host_.Step();
  const auto canvases = Engine::UI::Canvas::SortingCanvases();
  ASSERT_FALSE(canvases.empty());
  EXPECT_EQ(canvases.back()->gameObject(), toast->gameObject());
}

TEST_F(Toast, ANewSceneGetsANewToast) {
  UINotificationText* before = UINotificationText::Push("before");
  Engine::Ref<UINotificationText> kept(before);
  LoadMenu();
  EXPECT_FALSE(kept) << "the toast went with its scene";
  UINotificationText* after = UINotificationText::Push("after");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->transform()->parent(), PopupHelper::PopupRoot());
  EXPECT_EQ(after->text(), "after");
}

}  // namespace
}  // namespace menu
