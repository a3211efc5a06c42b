// The demonstration scene loads from the real assets and draws: sky above,
// ground below, the bike where the camera follows it. Set FLIP_SCREENSHOTS to
// a folder to keep the frames for a look.
#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Core/Time.h"
#include "Engine/Render/CameraRig.h"
#include "Engine/Render/Screenshot.h"
#include "RenderScene.h"

namespace rendertest {
namespace {

TEST(DemoScene, DrawsSkyGroundAndTheFollowedBike) {
  HeadlessHost host;
  auto device = RenderDevice::Software(640, 360);
  RenderDevice::SetCurrent(device.get());
  const char* keep = std::getenv("FLIP_SCREENSHOTS");
  ASSERT_TRUE(host.LoadScene(3));
  for (float at : {0.5f, 3.0f}) {
    if (keep) Screenshot::Request(std::filesystem::path(keep) / ("RenderDemo-" + std::to_string(int(at * 10)) + ".png"), at);
    while (Time::time() + 1e-4f < at) host.Step();
    if (keep) {
      EXPECT_TRUE(Screenshot::written()) << Screenshot::error();
    }
    Image frame = device->ReadPixels();
    ASSERT_EQ(frame.width(), 640);
    Rgba8 sky = frame.at(40, 10), ground = frame.at(320, 350);
    EXPECT_GT(sky.b, sky.r) << "sky at " << at;
    EXPECT_GT(ground.r, ground.b) << "ground at " << at;
    // The camera follows the bike: it stays in the view's left half, away from the edges.
    GameObject* bike = host.Find("Bike");
    ASSERT_NE(bike, nullptr);
    Vector3 s = Camera::main()->WorldToScreenPoint(bike->transform()->position());
    EXPECT_GT(s.x, 60.0f);
    EXPECT_LT(s.x, 340.0f);
    EXPECT_GT(RenderSystem::lastFrame().renderers, 15);
  }
  RenderDevice::SetCurrent(nullptr);
}

}  // namespace
}  // namespace rendertest
