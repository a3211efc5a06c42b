// The shipped scene-change cover, drawn by the software renderer at two window
// shapes while it reloads the demonstration scene: half-way in it wipes across
// the old scene, fully in it hides every pixel of it, and once idle it is gone.
// Set FLIP_UI_SHOTS to a folder to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Assets/Instantiate.h"
#include "Engine/Assets/Template.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/RenderSystem.h"
#include "PFramework/Runtime/SceneTransition/SceneTransition.h"
#include "PFramework/Runtime/SceneTransition/SceneTransitionHelper.h"
#include "PFramework/Runtime/Singletons/FrameworkTypes.h"

using namespace PFramework::Runtime;
using Engine::Rgba8;

namespace {

constexpr int kDemoScene = 3;

struct Size {
  int width, height;
};
// Test names read "1280x720", not a dump of bytes.
void PrintTo(const Size& s, std::ostream* out) { *out << s.width << 'x' << s.height; }

class CoverTemplate : public ::testing::TestWithParam<Size> {
 protected:
  void SetUp() override {
    RegisterFrameworkTypes();
    // Every frame is drawn, as in the game (layout runs with drawing).
    device = Engine::RenderDevice::Software(GetParam().width, GetParam().height);
    Engine::RenderDevice::SetCurrent(device.get());
    ASSERT_TRUE(host.LoadScene(kDemoScene));
    // The framework's settings, as every scene of the game registers them.
    registry = std::make_unique<Engine::Template>(
        Engine::Json{{"name", "Registry"},
                     {"components", {{{"type", "ScriptableObjectManager"}, {"_scriptableObjects", {"PFactory"}}}}}},
        "test");
    Engine::SceneManager::DontDestroyOnLoad(Engine::Instantiate(*registry));
    host.Step(10);
  }
  void TearDown() override {
    Engine::RenderDevice::SetCurrent(nullptr);
    device.reset();
  }

  Engine::Image Draw(const std::string& shot) {
    Engine::RenderSystem::RenderFrame(*device);
    Engine::Image frame = device->ReadPixels();
    if (const char* folder = std::getenv("FLIP_UI_SHOTS")) {
      std::string error;
      auto name = shot + "-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
      EXPECT_TRUE(frame.WritePng(std::filesystem::path(folder) / name, error)) << error;
    }
    return frame;
  }
  // The cover's navy, its orange and yellow bands, its wheel and caption: none of them the scene's sky or grass.
  static bool CoverColoured(Rgba8 p) {
    const bool navy = p.b > p.r + 25 && p.b > p.g + 10 && p.b < 150;
    const bool band = p.r > 200 && p.g > 110 && p.b < 110;
    const bool light = p.r > 150 && p.g > 150 && p.b > 180;  // caption, hub
    return navy || band || light || (p.r < 40 && p.g < 40 && p.b < 60);  // tyre
  }

  Engine::HeadlessHost host;
  std::unique_ptr<Engine::RenderDevice> device;
  std::unique_ptr<Engine::Template> registry;
};

TEST_P(CoverTemplate, WipesAcrossCoversEverythingThenLeavesTheNewScene) {
  ASSERT_FALSE(CoverColoured(Draw("transition-before").at(4, GetParam().height / 2)));
  SceneTransitionHelper::Load(kDemoScene);
  SceneTransition* cover = SceneTransitionHelper::Instance();
  ASSERT_NE(cover, nullptr);
  EXPECT_GT(cover->FadeInAnimSpeed(), 0.0f);
  EXPECT_GT(cover->FadeOutAnimSpeed(), 0.0f);

  host.StepSeconds(0.1f);  // half-way in: the left of the screen is covered, the right still shows the scene
  const Engine::Image half = Draw("transition-half");
  const int w = half.width(), h = half.height();
  EXPECT_TRUE(CoverColoured(half.at(4, h / 2)));
  EXPECT_FALSE(CoverColoured(half.at(w - 4, h / 2)));

  host.StepSeconds(0.12f);  // fully in, the new scene loading underneath
  EXPECT_EQ(cover->CurrentState(), SceneTransition::State::FadeIn);
  const Engine::Image full = Draw("transition-full");
  for (int y = 2; y < h; y += h / 9)
    for (int x = 2; x < w; x += w / 16) EXPECT_TRUE(CoverColoured(full.at(x, y))) << "uncovered at " << x << ", " << y;

  host.StepSeconds(0.6f);
  EXPECT_EQ(cover->CurrentState(), SceneTransition::State::Idle);
  const Engine::Image after = Draw("transition-after");
  EXPECT_FALSE(CoverColoured(after.at(4, h / 2)));
  EXPECT_FALSE(CoverColoured(after.at(w / 2, 4)));
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, CoverTemplate, ::testing::Values(Size{1280, 720}, Size{1024, 768}),
                         [](const auto& shape) {
                           return std::to_string(shape.param.width) + "x" + std::to_string(shape.param.height);
                         });

}  // namespace
