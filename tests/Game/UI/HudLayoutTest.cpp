// The HUD in the real game scene, drawn by the software renderer at a phone,
// a laptop and a tablet shape: the hold buttons sit inside the screen within
// thumb reach, and each screen of a run draws. Set FLIP_UI_SHOTS to a folder
// to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Game/Data/DataGame.h"
#include "Game/Events/EventPlayerFlip.h"
#include "Game/Events/EventTutorial.h"
#include "Game/Gameplay/GameResult.h"
#include "Game/Moto/ControlManager.h"
#include "Game/Moto/MotoCollision.h"
#include "Game/Types/GameTypes.h"
#include "Game/UI/UIGame.h"
#include "Game/UI/UIRidingButtons.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/Popups/PopupBehaviour.h"

namespace {

using namespace Engine;

struct Shape {
  int width, height;
};
// Test names read "1280x720", not a dump of bytes.
void PrintTo(const Shape& s, std::ostream* out) { *out << s.width << 'x' << s.height; }

// Runs each test once per screen shape, in the real game scene, with a software device of that
// size.
class HudLayout : public ::testing::TestWithParam<Shape> {
 protected:
  // The first game-scene load of a process finds no catalogues (the scene
  // builds its level before its registry wakes); load it once beforehand.
  static void SetUpTestSuite() {
    Game::RegisterGameTypes();
    // Local on purpose: this host is gone before the first test makes its own.
    HeadlessHost warmUp;
    warmUp.LoadScene(2);
    warmUp.Step(3);
  }

  void SetUp() override {
    Game::RegisterGameTypes();
    host = std::make_unique<HeadlessHost>();
    // The saved fields choose the level and whether the lesson runs, so they are set before the
    // scene loads. Level index 1 with the tutorial done gives a plain ride.
    Game::DataGame::SetTutorialDone(true);
    Game::DataGame::SetLevelIndex(1);
    Game::DataGame::SetLevelChallenge(false);
    Game::DataGame::SetLevelCheckpointIndex(0);
    Game::DataGame::SetLevelReviveCount(0);
    device = RenderDevice::Software(GetParam().width, GetParam().height);
    ASSERT_TRUE(host->LoadScene(2));
    host->Step(3);
    hud = GameObject::FindObjectOfType<Game::UIGame>();
    ASSERT_NE(hud, nullptr) << "the game scene makes the HUD";
  }

  // Draws on every run, so a screen that cannot be drawn fails even when no folder is set. With a
  // folder, "riding" at 1280 by 720 becomes "hud-riding-1280x720.png".
  void Shot(const std::string& name) {
    RenderSystem::RenderFrame(*device);
    if (const char* folder = std::getenv("FLIP_UI_SHOTS")) {
      std::string error;
      auto file = std::filesystem::path(folder) /
                  ("hud-" + name + "-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png");
      EXPECT_TRUE(device->ReadPixels().WritePng(file, error)) << error;
    }
  }
  // The object's rectangle in screen pixels: min x, min y, max x, max y.
  std::array<float, 4> Rect(const char* path) const {
    RenderSystem::RenderFrame(*device);  // lays the canvas out
    Vector3 c[4];
    hud->transform()->Find(path)->GetComponent<UI::RectTransform>()->GetWorldCorners(c);
    // Corner 0 is the bottom left and corner 2 the top right, with y growing upwards from the
    // bottom of the screen.
    return {c[0].x, c[0].y, c[2].x, c[2].y};
  }

  std::unique_ptr<HeadlessHost> host;
  std::unique_ptr<RenderDevice> device;
  // Belongs to the scene, so it is only good until that HUD is destroyed or another scene takes
  // over.
  Game::UIGame* hud = nullptr;

 public:
  void TearDown() override {
    // The device goes before the host whose scene it has been drawing.
    device.reset();
    host.reset();
  }
};

TEST_P(HudLayout, HoldButtonsSitInTheBottomCornersForThumbs) {
  const float w = static_cast<float>(GetParam().width), h = static_cast<float>(GetParam().height);
  struct Case {
    const char* path;
    bool right;
  };
  for (const Case c : {Case{"Gameplay/Controls/LeanLeft", false}, Case{"Gameplay/Controls/LeanRight", false},
                       Case{"Gameplay/Controls/Brake", true}, Case{"Gameplay/Controls/Throttle", true}}) {
    SCOPED_TRACE(c.path);
    auto r = Rect(c.path);
    EXPECT_GT(r[0], 0.0f);
    EXPECT_LT(r[2], w);
    EXPECT_GT(r[1], 0.0f) << "a safe margin below";
    EXPECT_LT(r[3], h * 0.5f) << "in the lower half";
    // The width is measured against the screen's height, so a wider screen does not ask for wider
    // buttons: at 720 pixels high the least is 108, at 768 about 115.
    EXPECT_GE(r[2] - r[0], h * 0.15f) << "large enough for a thumb";
    // Each button must lie wholly on its own side. On a 1280 wide screen the right-hand ones start
    // beyond 640 and the left-hand ones end before it.
    if (c.right)
      EXPECT_GT(r[0], w * 0.5f);
    else
      EXPECT_LT(r[2], w * 0.5f);
  }
  auto pause = Rect("Gameplay/TopBar/Pause");
  EXPECT_GT(pause[0], 0.0f);
  EXPECT_LT(pause[3], h);
}

TEST_P(HudLayout, EachScreenOfARunDraws) {
  auto* buttons = Game::UIRidingButtons::Find();
  // Never released in this test, so the throttle is down from here on.
  ASSERT_TRUE(buttons->Press("Throttle"));
  host->StepSeconds(2.5f);
  Shot("riding");

  PFramework::Runtime::StaticBus<Game::EventPlayerFlip>::Post(Game::EventPlayerFlip(2));
  host->StepSeconds(0.4f);
  Shot("flip");

  hud->transform()->Find("Gameplay/TopBar/Pause")->GetComponent<UI::Button>()->onClick().Invoke();
  host->StepSeconds(0.6f);
  Shot("pause");
  EXPECT_EQ(Time::timeScale(), 0.0f);
  // The back of the stack is the popup opened last, here the pause.
  PFramework::Runtime::PopupBehaviour* pause = PFramework::Runtime::PopupBehaviour::PopupStack().back().get();
  pause->transform()->Find("Card/Resume")->GetComponent<UI::Button>()->onClick().Invoke();
  host->StepSeconds(0.4f);
  EXPECT_EQ(Time::timeScale(), 1.0f) << "resumed";

  GameObject::FindObjectOfType<Game::MotoCollision>()->Crash();
  // The revive panel comes about half a second after the crash, so it is still hidden at 0.3 s and
  // there at 1.0 s.
  host->StepSeconds(0.3f);
  Shot("crash");
  EXPECT_FALSE(hud->transform()->Find("Revive")->gameObject()->activeInHierarchy());
  host->StepSeconds(0.7f);
  EXPECT_TRUE(hud->transform()->Find("Revive")->gameObject()->activeInHierarchy());
  Shot("revive");

  // This run ended in a crash, so the results are filled in by hand before the result screen is
  // made.
  Game::GameResult::Available = true;
  Game::GameResult::StarCount = 2;
  Game::GameResult::CoinReward = 100;
  Game::GameResult::FinishTime = 21.37f;
  Instantiate(*AssetDatabase::Load<Template>("UIResult"));
  host->Step(2);
  Shot("result");
}

TEST_P(HudLayout, TwoThumbsHoldTwoButtonsAndLiftThemApart) {
  // The middle of a button in screen pixels, the same space the injected pointers use.
  auto centre = [&](const char* path) {
    auto r = Rect(path);
    return Vector2{(r[0] + r[2]) / 2, (r[1] + r[3]) / 2};
  };
  auto* buttons = Game::UIRidingButtons::Find();
  // The first argument is the pointer's number: 0 is the thumb on the throttle and 1 the one on
  // the lean button.
  Input::InjectPointerDown(0, centre("Gameplay/Controls/Throttle"));
  Input::InjectPointerDown(1, centre("Gameplay/Controls/LeanLeft"));
  host->Step(2);
  EXPECT_TRUE(buttons->IsHeld("Throttle"));
  EXPECT_TRUE(buttons->IsHeld("LeanLeft"));
  EXPECT_TRUE(hud->GetComponent<Game::ControlManager>()->Left());
  // Sliding onto Brake neither lets the throttle go nor presses Brake, because a hold belongs to
  // the pointer that began it.
  Input::InjectPointerMove(0, centre("Gameplay/Controls/Brake"));
  host->Step();
  EXPECT_TRUE(buttons->IsHeld("Throttle")) << "sliding off does not let go";
  EXPECT_FALSE(buttons->IsHeld("Brake"));
  Input::InjectPointerUp(1, centre("Gameplay/Controls/LeanLeft"));
  host->Step();
  EXPECT_FALSE(buttons->IsHeld("LeanLeft"));
  EXPECT_TRUE(buttons->IsHeld("Throttle"));
  // Lifted over Brake, yet it is Throttle that is released, the button this pointer first pressed.
  Input::InjectPointerUp(0, centre("Gameplay/Controls/Brake"));
  host->Step();
  EXPECT_FALSE(buttons->IsHeld("Throttle"));
}

TEST_P(HudLayout, TheSpinLessonLightsOnlyTheLeanButton) {
  // SetUp has already loaded a level with its own HUD. Removing that one first means the search
  // after the reload can only find the new HUD.
  Object::DestroyImmediate(hud->gameObject());
  Game::DataGame::SetLevelIndex(0);
  Game::DataGame::SetTutorialDone(false);
  ASSERT_TRUE(host->LoadScene(2));
  host->Step(3);
  hud = GameObject::FindObjectOfType<Game::UIGame>();
  ASSERT_NE(hud, nullptr);
  Game::UIRidingButtons::Find()->Press("Throttle");
  host->StepSeconds(0.5f);
  PFramework::Runtime::StaticBus<Game::EventTutorial>::Post();
  host->Step(2);
  Shot("lesson");
  // Taken once, from the frame Shot has just drawn. Rect renders again below, but both colours are
  // read from this copy.
  const Engine::Image frame = device->ReadPixels();
  auto centre = [&](const char* path) {
    auto r = Rect(path);
    // Image rows count from the top and the rectangle's y from the bottom, so the row is flipped.
    // A button from y 100 to 200 on a 720 high screen is sampled at y 130, which is row 589.
    return frame.at(static_cast<int>((r[0] + r[2]) / 2), frame.height() - 1 - static_cast<int>(r[1] + (r[3] - r[1]) * 0.3f));
  };
  const Rgba8 lean = centre("Gameplay/Controls/LeanLeft"), throttle = centre("Gameplay/Controls/Throttle");
  EXPECT_GT(lean.b, 200) << "the lean button is lit above the cover";
  EXPECT_LT(throttle.g, 140) << "the throttle lies under the cover";
  // The lesson stops the game, and the time scale is static, so it is set running again for the
  // next test.
  Time::set_timeScale(1.0f);
}

// The three shapes are 16:9, 19.5:9 and 4:3. The size also ends each test's name, as in
// "1280x720"; letters and digits are all that GoogleTest needs to accept it.
INSTANTIATE_TEST_SUITE_P(Shapes, HudLayout, ::testing::Values(Shape{1280, 720}, Shape{1560, 720}, Shape{1024, 768}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
