// A window's start: its first scene loads beside the making of the window and
// its renderer, and the first frame shown already has the scene's art, drawn
// from pictures rasterised on the workers. On SDL's dummy video driver (a
// real window system is not needed), with its software renderer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Host/WindowHost.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/Sprite.h"
#include "support/TempAssets.h"

namespace Engine {
namespace {

TEST(WindowStart, TheFirstFrameShownHasTheFirstScenesArt) {
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  if (!driver || std::string(driver) != "dummy") GTEST_SKIP() << "needs SDL_VIDEODRIVER=dummy";
  test::TempAssets assets;
  assets.Write("scenes/build.json", R"(["Shown"])");
  assets.Write("Red.sprite.json", R"({"size": [20, 20], "pixelsPerUnit": 8,
    "shapes": [{"type": "rect", "min": [0, 0], "size": [20, 20], "fill": "#FF0000"}]})");
  assets.Write("scenes/Shown.scene.json", R"({"objects": [
    {"name": "Camera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "orthographicSize": 5, "backgroundColor": "#0000FF"}]},
    {"name": "Board", "components": [{"type": "SpriteRenderer", "sprite": "Red"}]}]})");
  WindowOptions options;
  options.host.assets = assets.root();
  options.width = 320;
  options.height = 200;
  options.vsync = false;
  options.rememberSize = false;
  WindowHost host(options);
  ASSERT_TRUE(host.LoadScene(0));
  Sprite* red = AssetDatabase::Load<Sprite>("Red");
  EXPECT_TRUE(red->rasterizeStarted()) << "the waking sprite was not sent to the workers";
  ASSERT_EQ(RenderDevice::current(), &host.device());
  host.RunFrame();
  EXPECT_EQ(host.framesShown(), 1);
  Image frame = host.device().ReadPixels();
  ASSERT_FALSE(frame.empty());
  const Rgba8 middle = frame.at(frame.width() / 2, frame.height() / 2);
  EXPECT_EQ(middle, (Rgba8{255, 0, 0, 255})) << "the sprite covering the view is not drawn";
}

}  // namespace
}  // namespace Engine
