// The button and text bases and the ready-made buttons, driven by real
// pointer events through the interface toolkit in the headless host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Platform/UrlOpener.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Button.h"
#include "PFramework/Runtime/Audio/AudioManager.h"
#include "PFramework/Runtime/Audio/AudioScript.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Singletons/FrameworkTypes.h"
#include "PFramework/Runtime/Widgets/UIButtonOpenPopup.h"
#include "PFramework/Runtime/Widgets/UIGraphicsScale.h"
#include "PFramework/Runtime/Widgets/UITextBase.h"

using namespace PFramework::Runtime;
using Engine::Json;

namespace {

// A text widget, as the screens derive them.
class UITextProbe : public UITextBase {};

// Hears the popup after the listeners, as screens that open popups do.
class UIButtonOpenPopupProbe : public UIButtonOpenPopup {
 public:
  // Borrowed from the test and null until it is set, in which case nothing is recorded.
  std::vector<std::string>* order = nullptr;
  void HandleSpawnPopup(PopupBehaviour* popup) override {
    if (order && popup) order->push_back("handled");
  }
};

// Builds each scene from JSON templates in a headless host. Tests either inject pointer events and
// step frames so the toolkit handles them, or invoke a button's click event directly when the
// pointer is not the point.
class Widgets : public ::testing::Test {
 protected:
  void SetUp() override {
    // Templates name their components by string, so the types must be registered before the first
    // Make, which comes at the end of this method.
    RegisterFrameworkTypes();
    Engine::TypeRegistry::Register<UIButtonOpenPopupProbe>("UIButtonOpenPopupProbe");
    Engine::TypeRegistry::Register<UITextProbe>("UITextProbe");
    // Fixes the button's centre at (400, 300), which the press test relies on.
    Engine::Screen::SetSize(800, 600);
    registry = Make({{"name", "Registry"},
                     {"components", {{{"type", "ScriptableObjectManager"}, {"_scriptableObjects", {"PFactory"}}}}}});
  }
  void TearDown() override {
    // Time scale and the opener back-end are process-wide. The press test leaves time stopped, and
    // the web tests leave the back-end pointing at a local that is gone by now.
    Engine::Time::set_timeScale(1.0f);
    Engine::UrlOpener::SetBackend(nullptr);
  }

  Engine::GameObject* Make(Json json) {
    // The template is kept for the rest of the test. Holding it by unique_ptr keeps its address
    // fixed when the vector grows.
    templates.push_back(std::make_unique<Engine::Template>(std::move(json), "test"));
    return Engine::Instantiate(*templates.back());
  }
  // A 200 x 100 button in the middle of an 800 x 600 canvas, with `extra` components.
  Engine::GameObject* Button(Json extra, Json children = Json::array()) {
    // The extra components are appended after these three, so a widget under test comes after the
    // Button on the same object.
    Json components = {{{"type", "RectTransform"}, {"sizeDelta", {200, 100}}}, {{"type", "Image"}}, {{"type", "Button"}}};
    for (auto& c : extra) components.push_back(c);
    Json button = {{"name", "Button"}, {"components", components}, {"children", children}};
    // The second child carries the PopupRootSetter, so each canvas made here also has a place for
    // popups.
    Engine::GameObject* canvas =
        Make({{"name", "Canvas"},
              {"components", {{{"type", "RectTransform"}}, {{"type", "Canvas"}}}},
              {"children", {button,
                            {{"name", "Popups"},
                             {"components", {{{"type", "RectTransform"}}, {{"type", "PopupRootSetter"}}}}}}}});
    // One frame passes before the button is handed out, so tests do not work on a scene in the
    // very frame it was built.
    host.Step();
    return canvas->transform()->Find("Button")->gameObject();
  }
  static float Scale(Engine::GameObject* go) { return go->transform()->localScale().x; }
  // Counts the click sounds found in the scene at this moment, not those played so far: a finished
  // one drops out, which lets a test expect 0 again later. Sources without a config or clip are
  // skipped.
  static int ClicksPlaying() {
    std::vector<AudioScript*> sources;
    Engine::GameObject::FindObjectsOfType(sources);
    int n = 0;
    for (AudioScript* s : sources)
      if (s->Config() && s->Config()->Clip() && s->Config()->Clip()->assetName() == "sfx_click") ++n;
    return n;
  }

  // Declared first, so the engine is up before the other members and is destroyed after them.
  Engine::HeadlessHost host;
  Engine::GameObject* registry = nullptr;
  std::vector<std::unique_ptr<Engine::Template>> templates;
};

TEST_F(Widgets, PressFeedbackShrinksWhileHeldOverTheGraphicEvenWhenPaused) {
  Engine::GameObject* button = Button({{{"type", "UIGraphicsScale"}}});
  int clicks = 0;
  button->GetComponent<Engine::UI::Button>()->onClick().Add([&] { ++clicks; });
  // Game time stands still from here on, so the scale can change only if the feedback runs on
  // unscaled time.
  Engine::Time::set_timeScale(0.0f);
  // The button covers x 300 to 500 and y 250 to 350, so the first point is its centre and the
  // second is well outside.
  const Engine::Vector2 on{400, 300}, off{50, 50};

  Engine::Input::InjectPointerDown(0, on);
  host.Step();
  EXPECT_EQ(ClicksPlaying(), 1);  // the sound is the press, before any click is known
  // Long enough for the whole shrink to 0.9; the 0.05 s step further down catches it on the way.
  host.StepSeconds(0.15f);
  EXPECT_NEAR(Scale(button), 0.9f, 1e-3f);
  Engine::Input::InjectPointerMove(0, off);
  host.StepSeconds(0.15f);
  EXPECT_NEAR(Scale(button), 1.0f, 1e-3f);
  // The pointer is still held, so coming back shrinks the button again without a new press.
  Engine::Input::InjectPointerMove(0, on);
  host.StepSeconds(0.05f);
  EXPECT_LT(Scale(button), 0.98f);  // on its way down again
  Engine::Input::InjectPointerMove(0, off);
  Engine::Input::InjectPointerUp(0, off);
  host.Step();
  EXPECT_EQ(ClicksPlaying(), 0);  // the press's click is over and the release plays none
  host.StepSeconds(0.15f);
  EXPECT_NEAR(Scale(button), 1.0f, 1e-3f);
  EXPECT_EQ(clicks, 0);  // released off the button
}

TEST_F(Widgets, OpeningAPopupTellsTheListenersAndThenTheButtonItself) {
  Json popup = {{"name", "Popup"},
                {"components", {{{"type", "RectTransform"}}, {{"type", "CanvasGroup"}}, {{"type", "PopupBehaviour"}}}}};
  templates.push_back(std::make_unique<Engine::Template>(popup, "test"));
  // Stays valid when Button adds another template, because the vector moves the unique_ptr and not
  // the template.
  Engine::Template* popupTemplate = templates.back().get();
  Engine::GameObject* button = Button({{{"type", "UIButtonOpenPopupProbe"}}});
  auto* opener = button->GetComponent<UIButtonOpenPopupProbe>();
  opener->SetPopup(popupTemplate);
  std::vector<std::string> order;
  opener->order = &order;
  // Listener and probe write to the same vector, so its contents show which of them ran first.
  opener->OnSpawnPopup().Add([&](PopupBehaviour* p) { order.push_back(p ? "listener" : "none"); });
  button->GetComponent<Engine::UI::Button>()->onClick().Invoke();
  EXPECT_EQ(order, (std::vector<std::string>{"listener", "handled"}));
  EXPECT_EQ(PopupBehaviour::PopupCount(), 1);
}

TEST_F(Widgets, TheWebButtonHandsTheAddressOverWhole) {
  Engine::RecordingUrlOpener opener;
  // Must be in place before the click, so that the address is recorded instead of opened.
  Engine::UrlOpener::SetBackend(&opener);
  // Spaces, an ampersand, a semicolon, a command substitution and backticks would all mean
  // something to a shell. Finding the same string at the back-end shows that nothing split,
  // escaped or ran it on the way.
  const std::string address = "https://example.com/app?id=1&ref=menu;$(rm -rf ~) `x`";
  Engine::GameObject* button = Button({{{"type", "UIButtonOpenURL"}, {"_strURL", address}}});
  button->GetComponent<Engine::UI::Button>()->onClick().Invoke();
  ASSERT_EQ(opener.opened.size(), 1u);
  EXPECT_EQ(opener.opened[0], address);
  EXPECT_FALSE(Engine::UrlOpener::Open("--help"));  // would read as an option of the opener
  // The count is unchanged, so the refused text did not reach the back-end.
  EXPECT_EQ(opener.opened.size(), 1u);
}

TEST_F(Widgets, AButtonOrATextOnAChildIsFoundAndHeard) {
  Engine::RecordingUrlOpener opener;
  Engine::UrlOpener::SetBackend(&opener);
  Json label = {{"name", "Label"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Text"}, {"text", "Go"}}}}};
  Json holder = {{"name", "Holder"},
                 {"components", {{{"type", "RectTransform"}}, {{"type", "UITextProbe"}}}},
                 {"children", {label}}};
  // The probe sits on Holder, which has no Text itself; the Text is on Holder's child.
  Engine::GameObject* button = Button(Json::array(), {holder});
  auto* text = button->transform()->Find("Holder")->GetComponent<UITextProbe>();
  ASSERT_NE(text->Text(), nullptr);
  EXPECT_EQ(text->Text()->text(), "Go");
  // A button base without a Button of its own listens to the one on its child.
  Json inner = {{"name", "Inner"}, {"components", {{{"type", "RectTransform"}}, {{"type", "Image"}}, {{"type", "Button"}}}}};
  // There is no canvas here, so the click is raised through the event rather than with the
  // pointer.
  Engine::GameObject* outer = Make({{"name", "Outer"},
                                    {"components", {{{"type", "RectTransform"}}, {{"type", "UIButtonOpenURL"}, {"_strURL", "https://example.com/a"}}}},
                                    {"children", {inner}}});
  outer->transform()->Find("Inner")->GetComponent<Engine::UI::Button>()->onClick().Invoke();
  EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://example.com/a"}));
}

}  // namespace
