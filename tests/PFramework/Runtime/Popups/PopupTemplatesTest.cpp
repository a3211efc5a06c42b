// The shipped confirmation and message popups, opened over the demonstration
// scene and drawn by the software renderer: they show their texts and
// buttons where a player expects them, and answer real taps.
// Set FLIP_UI_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"
#include "PFramework/Runtime/Popups/PopupConfirm.h"
#include "PFramework/Runtime/Popups/PopupHelper.h"
#include "PFramework/Runtime/Popups/PopupMessage.h"
#include "PFramework/Runtime/Popups/PopupRootSetter.h"
#include "PFramework/Runtime/Singletons/FrameworkTypes.h"

using namespace PFramework::Runtime;
using Engine::Rgba8;

namespace {

// Opens popups from their templates over a loaded scene, then checks both the object tree and the
// drawn pixels. The fixture loads the scene, lets it run, and adds a canvas with a popup root that
// fills it. Each test creates a popup, steps the host until the opening has finished, draws a
// frame, and taps the centre of a child found by its path. Closing is seen through the Ref, which
// turns false once the popup has been destroyed.
constexpr int kDemoScene = 3;

class PopupTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes first, so the component names in templates and scenes can be resolved when they are
    // loaded.
    RegisterFrameworkTypes();
    device = Engine::RenderDevice::Software(1280, 720);
    ASSERT_TRUE(host.LoadScene(kDemoScene));
    host.Step(30);
    Engine::GameObject* canvas = Engine::GameObject::Create("Canvas");
    canvas->AddComponent<Engine::UI::RectTransform>();
    canvas->AddComponent<Engine::UI::Canvas>();
    // Gives the width and the height of the window equal weight in the canvas scale.
    canvas->AddComponent<Engine::UI::CanvasScaler>()->set_matchWidthOrHeight(0.5f);
    Engine::GameObject* root = Engine::GameObject::Create("Popups", canvas->transform());
    auto* rt = root->AddComponent<Engine::UI::RectTransform>();
    // Anchors at opposite corners with a zero size delta make the root fill the canvas at whatever
    // size it has.
    rt->set_anchorMin({0, 0});
    rt->set_anchorMax({1, 1});
    rt->set_sizeDelta({0, 0});
    // Makes this object the parent for new popups. PopupHelper cannot open one without a root.
    root->AddComponent<PopupRootSetter>();
  }
  void TearDown() override { device.reset(); }

  static const Engine::Template& Template(const std::string& name) {
    auto* t = Engine::AssetDatabase::Load<Engine::Template>(name);
    EXPECT_NE(t, nullptr) << name;
    return *t;
  }
  Engine::Image Draw(const std::string& shot) {
    Engine::RenderSystem::RenderFrame(*device);
    // Reads back the frame just rendered, so the order of these two calls matters.
    Engine::Image frame = device->ReadPixels();
    if (const char* folder = std::getenv("FLIP_UI_SHOTS")) {
      std::string error;
      EXPECT_TRUE(frame.WritePng(std::filesystem::path(folder) / (shot + ".png"), error)) << error;
    }
    return frame;
  }
  // The centre of a child's rectangle in screen pixels (y up).
  static Engine::Vector2 CentreOf(PopupBehaviour* popup, const std::string& path) {
    Engine::Transform* t = popup->transform()->Find(path);
    EXPECT_NE(t, nullptr) << path;
    // EXPECT_NE does not stop the function, so a missing child returns the zero vector here and is
    // not dereferenced below.
    if (!t) return {};
    Engine::Vector3 c[4];
    t->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(c);
    // Corners 0 and 2 lie diagonally opposite, so their mean is the centre: (100, 40) and (300,
    // 100) give (200, 70).
    return {(c[0].x + c[2].x) * 0.5f, (c[0].y + c[2].y) * 0.5f};
  }
  static Rgba8 PixelAt(const Engine::Image& frame, Engine::Vector2 screen) {
    // Screen y grows upwards while image rows count down from the top. At height 720, y 0 is row
    // 719 and y 719 is row 0.
    return frame.at(static_cast<int>(screen.x), frame.height() - 1 - static_cast<int>(screen.y));
  }
  void Tap(Engine::Vector2 at) {
    Engine::Input::InjectPointerDown(0, at);
    // Press and release fall in separate steps, so the UI sees a pointer go down in one frame and
    // up in a later one.
    host.Step();
    Engine::Input::InjectPointerUp(0, at);
    host.Step();
  }

  Engine::HeadlessHost host;
  std::unique_ptr<Engine::RenderDevice> device;
};

TEST_F(PopupTemplates, TheConfirmationShowsItsQuestionOverADimmedSceneAndYesAnswersTrue) {
  // Taken before the popup exists, as the reference for the dimming check.
  const Engine::Image before = Draw("scene-without-popup");
  int answers = 0;
  bool answer = false;
  Engine::Ref<PopupConfirm> popup = PopupHelper::CreateConfirm(Template("UIPopupConfirm"), "Leave the level?",
                                                               "Your progress on this run will be lost.", [&](bool yes) {
                                                                 ++answers;
                                                                 answer = yes;
                                                               });
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->transform()->Find("Card/Header/Title")->GetComponent<Engine::UI::Text>()->text(),
            "Leave the level?");
  EXPECT_EQ(popup->transform()->Find("Card/Content")->GetComponent<Engine::UI::Text>()->text(),
            "Your progress on this run will be lost.");
  // Lets the opening finish, because a popup drops close requests while its sequence plays.
  host.StepSeconds(0.5f);
  const Engine::Image frame = Draw("popup-confirm");

  // The scene behind is dimmed, not hidden; the buttons wear their colours (Yes green, No red).
  const Rgba8 corner = frame.at(8, 8), cornerBefore = before.at(8, 8);
  // The corner must fall below 60 percent of its former brightness: a channel sum of 500 has to
  // drop under 300.
  EXPECT_LT(corner.r + corner.g + corner.b, (cornerBefore.r + cornerBefore.g + cornerBefore.b) * 6 / 10);
  EXPECT_GT(corner.r + corner.g + corner.b, 0);
  const Rgba8 yes = PixelAt(frame, CentreOf(popup.get(), "Card/Yes") + Engine::Vector2{60, 0});
  const Rgba8 no = PixelAt(frame, CentreOf(popup.get(), "Card/No") + Engine::Vector2{60, 0});
  // Compares channels by a margin and not with an exact colour, so a small change of shade does
  // not fail the test.
  EXPECT_GT(yes.g, yes.r + 40);
  EXPECT_GT(no.r, no.g + 60);

  Tap(CentreOf(popup.get(), "Card/Yes"));
  host.StepSeconds(0.4f);
  EXPECT_FALSE(popup);
  // The callback must run exactly once, which the answer alone would not show.
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(answer);
  // The count is shared by all popups, so one left behind would show up here.
  EXPECT_EQ(PopupBehaviour::PopupCount(), 0);
}

TEST_F(PopupTemplates, ATapOnTheMessageCardClosesIt) {
  Engine::Ref<PopupMessage> popup = PopupHelper::CreateMessage(Template("UIPopupMessage"), "Level 5 unlocked!");
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->transform()->Find("Card/Content")->GetComponent<Engine::UI::Text>()->text(), "Level 5 unlocked!");
  host.StepSeconds(0.5f);
  // The picture is not inspected, but layout runs with drawing, so the card's corners are up to
  // date for the tap.
  Draw("popup-message");
  // The card lets taps through to the dimming background, which closes it.
  Tap(CentreOf(popup.get(), "Card"));
  host.StepSeconds(0.4f);
  EXPECT_FALSE(popup);
}

}  // namespace
