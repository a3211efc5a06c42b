// Orthographic cameras: world and screen points, zoom, aspect and roll.
#include <gtest/gtest.h>

#include "RenderScene.h"

namespace rendertest {
namespace {

using CameraTransforms = RenderScene;

TEST_F(CameraTransforms, MapsWorldToScreenWithTheOriginBottomLeft) {
  camera->transform()->set_position({3, 1, -10});
  struct Case {
    Vector3 world, screen;
  } cases[] = {
      {{3, 1, 0}, {100, 50, 10}},       // the camera's centre is the screen's centre
      {{-2, -1.5f, 0}, {0, 0, 10}},     // lower-left corner of the view
      {{8, 3.5f, 0}, {200, 100, 10}},   // upper-right corner
      {{4, 1, 5}, {120, 50, 15}},       // 20 pixels per unit; z is the distance along the view
  };
  for (const Case& c : cases) {
    Vector3 s = camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
    EXPECT_NEAR(s.z, c.screen.z, 1e-3f);
    Vector3 back = camera->ScreenToWorldPoint(s);
    EXPECT_NEAR(back.x, c.world.x, 1e-4f);
    EXPECT_NEAR(back.y, c.world.y, 1e-4f);
  }
}

TEST_F(CameraTransforms, ZoomAndAspectFollowSizeAndTarget) {
  camera->set_orthographicSize(5.0f);  // 10 units tall
  EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
  EXPECT_FLOAT_EQ(camera->pixelsPerUnit(), 10.0f);
  EXPECT_NEAR(camera->WorldToViewportPoint({10, 5, 0}).x, 1.0f, 1e-5f);
  camera->SetTargetSize(100, 100);  // square target: the width shrinks to the height
  EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
  EXPECT_NEAR(camera->WorldToViewportPoint({5, 5, 0}).x, 1.0f, 1e-5f);
  camera->set_orthographicSize(0.0f);  // never zero: no division by zero downstream
  EXPECT_GT(camera->orthographicSize(), 0.0f);
}

TEST_F(CameraTransforms, RollTurnsTheViewAndDrawingAgreesWithScreenPoints) {
  camera->transform()->set_position({1, 2, -10});
  camera->transform()->set_eulerAngles({0, 0, 90});
  // Rolled a quarter turn counter-clockwise, the camera's right is the world's +y:
  // a point above the camera shows right of centre.
  Vector3 s = camera->WorldToScreenPoint({1, 3, 0});
  EXPECT_NEAR(s.x, 120.0f, 1e-3f);
  EXPECT_NEAR(s.y, 50.0f, 1e-3f);
  // Device pixels are the same point with y flipped.
  Vector2 px = camera->WorldToPixels().Apply({1, 3});
  EXPECT_NEAR(px.x, s.x, 1e-3f);
  EXPECT_NEAR(px.y, 100.0f - s.y, 1e-3f);
}

TEST_F(CameraTransforms, MainPrefersTheTaggedCamera) {
  GameObject* other = GameObject::Create("Other");
  Camera* second = other->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), camera);
  other->set_tag("MainCamera");
  EXPECT_EQ(Camera::main(), second);
  other->SetActive(false);
  EXPECT_EQ(Camera::main(), camera);
}

}  // namespace
}  // namespace rendertest
