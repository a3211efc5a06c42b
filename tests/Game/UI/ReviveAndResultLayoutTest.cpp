// The revive panel in each of its three states, the result view and the coin popup, drawn by
// the software renderer at a laptop and a small window shape: every caption
// fits on one line inside its box. Set FLIP_UI_SHOTS to a folder to keep the
// pictures.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Game/Events/EventGameEnd.h"
#include "Game/UI/UIGetCoinx2.h"
#include "HudFixture.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace hud {
namespace {

using namespace Game;

struct Shape {
  int width, height;
};
// Test names read "1280x720", not a dump of bytes.
void PrintTo(const Shape& s, std::ostream* out) { *out << s.width << 'x' << s.height; }

class ReviveAndResultLayout : public HudFixture, public ::testing::WithParamInterface<Shape> {
 protected:
  ReviveAndResultLayout() : device(Engine::RenderDevice::Software(GetParam().width, GetParam().height)) {
    DataGame::SetTutorialDone(true);
  }

  // Draws the frame (which lays the canvases out), keeps the picture when
  // asked to, and checks that no caption under `root` wraps or spills.
  void Check(Engine::GameObject* root, const std::string& name) {
    Engine::RenderSystem::RenderFrame(*device);
    if (const char* folder = std::getenv("FLIP_UI_SHOTS")) {
      std::string error;
      auto file = std::filesystem::path(folder) / (name + "-" + std::to_string(GetParam().width) + "x" +
                                                   std::to_string(GetParam().height) + ".png");
      EXPECT_TRUE(device->ReadPixels().WritePng(file, error)) << error;
    }
    std::vector<Engine::UI::Text*> texts;
    root->GetComponentsInChildren<Engine::UI::Text>(texts);
    for (Engine::UI::Text* text : texts) {
      if (!text->gameObject()->activeInHierarchy()) continue;
      const Engine::Vector2 box = text->GetComponent<Engine::UI::RectTransform>()->rect().size();
      const Engine::Vector2 needs = text->PreferredSize();
      EXPECT_LE(needs.x, box.x) << name << ": '" << text->text() << "' is wider than its box";
      EXPECT_LE(needs.y, box.y) << name << ": '" << text->text() << "' is taller than its box";
    }
  }

  std::unique_ptr<Engine::RenderDevice> device;
};

TEST_P(ReviveAndResultLayout, EveryStateOfTheRevivePanelFits) {
  for (int loss = 1; loss <= 3; ++loss) {
    SCOPED_TRACE(loss);
    DataGame::SetLevelReviveCount(loss - 1);
    DataGame::SetLevelCheckpointIndex(loss - 1);
    MakeHud();
    PFramework::Runtime::StaticBus<EventGameEnd>::Post(EventGameEnd(false));
    host_.StepSeconds(2.5f);  // the replay button has popped in
    Check(hud_, "revive-" + std::to_string(loss));
    Engine::Object::DestroyImmediate(hud_);
  }
}

TEST_P(ReviveAndResultLayout, TheResultViewFitsWithAndWithoutTheExtraCoinsOffer) {
  DataLevel& level3 = DataGame::GetLevelData(2, false);
  const DataLevel saved = level3;
  for (bool offer : {false, true}) {
    SCOPED_TRACE(offer);
    level3 = saved;
    if (offer) level3.Unlock();
    GameResult::Available = true;
    GameResult::StarCount = 3;
    GameResult::CoinReward = 150;
    GameResult::FinishTime = 123.45f;
    GameResult::IsBestTime = true;
    hud_ = Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("UIResult"));
    host_.StepSeconds(2.0f);  // the stars have lit
    Check(hud_, offer ? "result-offer" : "result");
    Engine::Object::DestroyImmediate(hud_);
  }
  level3 = saved;
}

TEST_P(ReviveAndResultLayout, TheCoinPopupFits) {
  MakeHud();  // a scene with a popup root
  UIGetCoinx2* popup = UIGetCoinx2::Open(12500);
  ASSERT_NE(popup, nullptr);
  host_.StepSeconds(0.6f);
  Check(popup->gameObject(), "coins");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReviveAndResultLayout, ::testing::Values(Shape{1280, 720}, Shape{800, 600}),
                         [](const auto& p) {
                           return std::to_string(p.param.width) + "x" + std::to_string(p.param.height);
                         });

}  // namespace
}  // namespace hud
