// The popup stack, its opening and closing sequences, the back key and the
// confirmation, in the real headless host with popups made from templates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Assets/Template.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Popups/PopupConfirm.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"
#include "PFramework/Runtime/Popups/PopupRootSetter.h"
#include "PFramework/Runtime/Popups/PopupTransitionBackground.h"
#include "PFramework/Runtime/Singletons/FrameworkTypes.h"

using namespace PFramework::Runtime;
using Engine::Json;

namespace {

// A popup with a fade, a scale and a dimming background.
Json PopupJson(Json popupFields = Json::object(), const std::string& kind = "PopupBehaviour") {
  Json popup = {{"type", kind}};
  // Fields from the caller are added to the popup component or replace those already there,
  // including its type if given.
  popup.update(popupFields);
  return {{"name", "Popup"},
          {"components",
           {{{"type", "RectTransform"}, {"sizeDelta", {600, 400}}},
            {{"type", "CanvasGroup"}},
            {{"type", "Image"}},
            popup,
            {{"type", "PopupTransitionFade"}},
            {{"type", "PopupTransitionScale"}},
            {{"type", "PopupTransitionBackground"}}}}};
}

Json ButtonJson(const std::string& name) {
  return {{"name", name},
          {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}, {{"type", "Button"}}}}};
}

Json ConfirmJson() {
  // The field values are names of child objects, so they must match the names given to the
  // children below.
  Json root = PopupJson({{"_txtHeader", "Header"}, {"_txtContent", "Content"}, {"_btnYes", "Yes"}, {"_btnNo", "No"}},
                        "PopupConfirm");
  root["children"] = {{{"name", "Header"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}},
                      {{"name", "Content"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}}}}},
                      ButtonJson("Yes"),
                      ButtonJson("No")};
  return root;
}

class PopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterFrameworkTypes();
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::RectTransform>();
    canvas->AddComponent<Engine::UI::Canvas>();
    Engine::GameObject* root = Engine::GameObject::Create("Popups", canvas->transform());
    root->AddComponent<Engine::UI::RectTransform>();
    root->AddComponent<PopupRootSetter>();
  }
  // The time scale is global and one test sets it to zero, so it is restored here for whatever
  // runs next.
  void TearDown() override { Engine::Time::set_timeScale(1.0f); }

  PopupBehaviour* Open(Json json) {
    // The fixture keeps each template until the test ends. Holding them by unique_ptr keeps their
    // addresses fixed while the vector grows.
    templates.push_back(std::make_unique<Engine::Template>(std::move(json), "test"));
    // Null when there is no popup root.
    return PopupHelper::Create(*templates.back());
  }
  // Runs one step with the key down, so the popup has already reacted when this returns. The
  // release is only injected, and the caller's next step carries it on.
  void PressBack() {
    Engine::Input::InjectKeyByName("Escape", true);
    host.Step();
    Engine::Input::InjectKeyByName("Escape", false);
  }
  // True only for a popup that is fully open: input is blocked from the moment closing starts.
  static bool Interactable(PopupBehaviour* p) { return p->CanvasGroup()->interactable(); }

  Engine::HeadlessHost host;
  std::vector<std::unique_ptr<Engine::Template>> templates;
};

TEST_F(PopupTest, TheBackKeyClosesOnlyTheTopPopupAndThenTheOneBelow) {
  Engine::Ref<PopupBehaviour> lower = Open(PopupJson());
  host.StepSeconds(0.5f);
  Engine::Ref<PopupBehaviour> upper = Open(PopupJson());
  host.StepSeconds(0.5f);
  ASSERT_EQ(PopupBehaviour::PopupCount(), 2);
  // Opening a second popup disables the component of the one below, and that is what stops it from
  // hearing the back key.
  EXPECT_FALSE(lower->enabled());
  EXPECT_TRUE(Interactable(lower.get()));  // still visible and interactable, but deaf to the back key

  PressBack();
  EXPECT_FALSE(Interactable(upper.get()));
  EXPECT_TRUE(Interactable(lower.get()));
  // Longer than the default closing time of 0.2 s, so the popup is destroyed within it.
  host.StepSeconds(0.3f);
  EXPECT_FALSE(upper);
  EXPECT_TRUE(lower);
  EXPECT_EQ(PopupBehaviour::PopupCount(), 1);
  // The destruction of the upper popup hands the back key to the lower one again.
  EXPECT_TRUE(lower->enabled());

  PressBack();
  host.StepSeconds(0.3f);
  EXPECT_FALSE(lower);
  EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
}

TEST_F(PopupTest, APopupOpenedWhileTheOneBelowClosesStaysOnTheStack) {
  Engine::Ref<PopupBehaviour> lower = Open(PopupJson());
  host.StepSeconds(0.5f);
  // Only starts the closing sequence. The lower popup is still on the stack when the upper one is
  // created.
  lower->ForceClose();
  Engine::Ref<PopupBehaviour> upper = Open(PopupJson());  // a reward popup opened as the offer goes
  host.StepSeconds(0.6f);
  EXPECT_FALSE(lower);
  ASSERT_TRUE(upper);
  // The lower popup goes while it is not on top, so it must remove its own entry. Taking off the
  // last one would lose the upper popup.
  ASSERT_EQ(PopupBehaviour::PopupCount(), 1);
  EXPECT_EQ(PopupBehaviour::PopupStack().back().get(), upper.get());
  EXPECT_TRUE(upper->enabled()) << "it hears the back key";
  PressBack();
  host.StepSeconds(0.3f);
  EXPECT_FALSE(upper);
  EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
}

TEST_F(PopupTest, APopupThatRefusesToCloseStillYieldsToForceClose) {
  Engine::Ref<PopupBehaviour> popup = Open(PopupJson({{"_allowClose", false}}));
  host.StepSeconds(0.5f);
  int closing = 0;
  popup->OnClose().Add([&] { ++closing; });

  PressBack();
  popup->Close();
  auto* background = popup->GetComponent<PopupTransitionBackground>()->Background();
  // Runs the click handler directly, without a pointer or a hit test. This is the third way of
  // closing tried here, after the back key and Close.
  background->GetComponent<Engine::UI::Button>()->onClick().Invoke();
  host.StepSeconds(0.5f);
  ASSERT_TRUE(popup);
  // A refused request must not even announce a closing, so OnClose stays silent until ForceClose.
  EXPECT_EQ(closing, 0);

  popup->ForceClose();
  host.StepSeconds(0.3f);
  EXPECT_FALSE(popup);
  EXPECT_EQ(closing, 1);
}

TEST_F(PopupTest, CloseRequestsWhileTheSequencePlaysAreDropped) {
  Engine::Ref<PopupBehaviour> popup = Open(PopupJson());
  int closing = 0, shown = 0, closed = 0;
  popup->OnClose().Add([&] { ++closing; });
  popup->OnShow().Add([&] { ++shown; });
  popup->OnClosed().Add([&] { ++closed; });

  // The opening takes 0.4 s, so both requests below arrive in the middle of it.
  host.StepSeconds(0.1f);
  PressBack();  // opening
  popup->Close();
  host.StepSeconds(0.4f);
  ASSERT_TRUE(popup);
  // The early requests are not remembered either: once open, the popup stays open.
  EXPECT_EQ(closing, 0);
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(Interactable(popup.get()));

  PressBack();  // open: starts closing
  // OnClose fires at the start of the closing sequence, within the step made by PressBack, while
  // OnClosed waits for the end.
  EXPECT_EQ(closing, 1);
  // Lets the key release pass through a frame, so the next PressBack is a new press during the
  // closing.
  host.Step();
  PressBack();  // closing
  popup->Close();
  EXPECT_EQ(closing, 1);
  host.StepSeconds(0.3f);
  EXPECT_FALSE(popup);
  EXPECT_EQ(closed, 1);
}

TEST_F(PopupTest, ClosingPlaysTheOpeningBackAtTheCloseSpeedEvenWhilePaused) {
  struct Case {
    float open, close;
    float aliveAfter;  // the popup is still there this long after Close
    float goneAfter;   // and gone this long after
  };
  const Case cases[] = {
      {0.4f, 0.2f, 0.15f, 0.25f},  // twice as fast as opening
      {0.4f, 0.4f, 0.35f, 0.45f},
      {0.2f, 0.4f, 0.35f, 0.45f},  // slower than opening
      {0.4f, 0.0f, -1.0f, 0.02f},  // no close time: at once
  };
  // With scaled time standing still, the sequences can finish only if they run on unscaled time.
  Engine::Time::set_timeScale(0.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "open " << c.open << " close " << c.close);
    Engine::Ref<PopupBehaviour> popup = Open(PopupJson({{"_openDuration", c.open}, {"_closeDuration", c.close}}));
    // The extra 0.05 s makes sure the opening is over, since Close would otherwise be dropped.
    host.StepSeconds(c.open + 0.05f);
    ASSERT_TRUE(Interactable(popup.get()));
    popup->Close();
    // A negative value marks the case with no moment at which the popup should still be there.
    if (c.aliveAfter >= 0.0f) {
      host.StepSeconds(c.aliveAfter);
      EXPECT_TRUE(popup);
      // Steps only the remainder: in the first case 0.15 s have passed, and 0.10 s more reach 0.25
      // s.
      host.StepSeconds(c.goneAfter - c.aliveAfter);
    } else {
      host.StepSeconds(c.goneAfter);
    }
    EXPECT_FALSE(popup);
  }
}

TEST_F(PopupTest, TheBackgroundDimsInHalfTheOpeningAndGoesWhenClosingHasFinished) {
  Engine::Ref<PopupBehaviour> popup = Open(PopupJson());
  // A Ref of its own, because the background is a separate object whose destruction is checked
  // apart from the popup's.
  Engine::Ref<Engine::GameObject> bg = popup->GetComponent<PopupTransitionBackground>()->Background();
  ASSERT_TRUE(bg);
  // The background sits directly before the popup among its siblings, and so behind it.
  EXPECT_EQ(bg->transform()->GetSiblingIndex() + 1, popup->transform()->GetSiblingIndex());
  auto alpha = [&] { return bg->GetComponent<Engine::UI::Image>()->color().a; };

  host.StepSeconds(0.1f);
  // The dimming takes half of the 0.4 s opening. After 0.1 s it is half done, which gives 0.3 of
  // the final 0.6.
  EXPECT_NEAR(alpha(), 0.3f, 0.02f);
  host.StepSeconds(0.15f);
  // At 0.25 s the dimming has been complete since 0.2 s, though the popup itself is still opening.
  EXPECT_NEAR(alpha(), 0.6f, 1e-4f);

  host.StepSeconds(0.3f);
  popup->Close();
  host.StepSeconds(0.15f);  // the opening played back to 0.1 s
  EXPECT_TRUE(bg);
  // Closing in 0.2 s plays the 0.4 s opening back at double speed: 0.4 - 2 x 0.15 = 0.1 s, where
  // the alpha was 0.3 on the way in.
  EXPECT_NEAR(alpha(), 0.3f, 0.02f);
  host.StepSeconds(0.15f);
  EXPECT_FALSE(popup);
  EXPECT_FALSE(bg);
}

TEST_F(PopupTest, AClickOnTheBackgroundCloses) {
  Engine::Ref<PopupBehaviour> popup = Open(PopupJson());
  host.StepSeconds(0.5f);
  popup->GetComponent<PopupTransitionBackground>()->Background()->GetComponent<Engine::UI::Button>()->onClick().Invoke();
  host.StepSeconds(0.3f);
  EXPECT_FALSE(popup);
}

TEST_F(PopupTest, TheConfirmationAnswersOnlyOnceClosed) {
  enum class Answer { Yes, No, Back };
  const struct {
    Answer answer;
    bool expected;
  } cases[] = {{Answer::Yes, true}, {Answer::No, false}, {Answer::Back, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    templates.push_back(std::make_unique<Engine::Template>(ConfirmJson(), "test"));
    int calls = 0;
    // Starts as the opposite of the expected answer, so a callback that never sets it cannot pass.
    bool got = !c.expected;
    Engine::Ref<PopupConfirm> confirm = PopupHelper::CreateConfirm(*templates.back(), "Quit", "Leave the level?",
                                                                   [&](bool yes) {
                                                                     ++calls;
                                                                     got = yes;
                                                                   });
    ASSERT_TRUE(confirm);
    EXPECT_EQ(confirm->transform()->Find("Header")->gameObject()->GetComponent<Engine::UI::Text>()->text(), "Quit");
    host.StepSeconds(0.5f);
    if (c.answer == Answer::Back) {
      // The back key counts as a No.
      PressBack();
    } else {
      const char* button = c.answer == Answer::Yes ? "Yes" : "No";
      confirm->transform()->Find(button)->gameObject()->GetComponent<Engine::UI::Button>()->onClick().Invoke();
      // Matches the step that PressBack makes, so all three cases are equally far into the closing
      // below.
      host.Step();
    }
    // The choice is made but the popup is still closing, and the answer is held back until it has
    // gone.
    EXPECT_EQ(calls, 0);
    host.StepSeconds(0.3f);
    EXPECT_FALSE(confirm);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(PopupTest, TheConfirmButtonsCloseEvenWhenClosingIsNotAllowed) {
  Json json = ConfirmJson();
  // Index 3 is the popup component in the list built by PopupJson, after RectTransform,
  // CanvasGroup and Image. Reordering that list would put the field on the wrong component.
  json["components"][3]["_allowClose"] = false;
  templates.push_back(std::make_unique<Engine::Template>(json, "test"));
  bool got = false;
  Engine::Ref<PopupConfirm> confirm = PopupHelper::CreateConfirm(*templates.back(), "", "", [&](bool yes) { got = yes; });
  host.StepSeconds(0.5f);
  PressBack();
  host.StepSeconds(0.3f);
  // The back key was refused, which proves that the setting is in force before the button is
  // tried.
  ASSERT_TRUE(confirm);
  confirm->transform()->Find("Yes")->gameObject()->GetComponent<Engine::UI::Button>()->onClick().Invoke();
  host.StepSeconds(0.3f);
  EXPECT_FALSE(confirm);
  EXPECT_TRUE(got);
}

TEST_F(PopupTest, TheCountRisesDuringCreateAndFallsOnDestruction) {
  EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
  Engine::Ref<PopupBehaviour> popup = Open(PopupJson());
  // No step has run yet, so the popup must be counted before Create returns.
  EXPECT_EQ(PopupBehaviour::PopupCount(), 1);
  // The popup is the last child of its parent, so it is drawn over its siblings: with the
  // background at 0 and the popup at 1, there are 2 children.
  EXPECT_EQ(popup->transform()->GetSiblingIndex() + 1,
            static_cast<int>(popup->transform()->parent()->gameObject()->children().size()));
  Engine::Object::Destroy(popup->gameObject());
  // Destroy takes effect during the step, so the count is checked only after it.
  host.Step();
  EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
}

TEST_F(PopupTest, WithoutAPopupRootNothingOpens) {
  // Removes the canvas and its popup root at once, without waiting for a step.
  Engine::Object::DestroyImmediate(Engine::GameObject::Find("Canvas"));
  PopupHelper::SetPopupRoot(nullptr);
  // Creation reports the missing root by returning null, and the count must not have risen.
  EXPECT_EQ(Open(PopupJson()), nullptr);
  EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
}

}  // namespace
