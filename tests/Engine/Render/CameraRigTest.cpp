// The camera rig follows its targets by their influences and blend times,
// and shakes from its presets on top of the follow.
#include <gtest/gtest.h>

#include "Engine/Render/CameraRig.h"
#include "Engine/Render/CameraRigShake.h"
#include "RenderScene.h"

namespace rendertest {
namespace {

struct CameraRigFollow : RenderScene {
  CameraRig* rig = nullptr;
  Transform* bike = nullptr;
  void SetUp() override {
    RenderScene::SetUp();
    rig = camera->gameObject()->AddComponent<CameraRig>();
    rig->SetSmoothness(0.0f, 0.0f);
    bike = GameObject::Create("Bike")->transform();
    host->Step();
  }
  Vector3 CameraAt() const { return camera->transform()->position(); }
};

TEST_F(CameraRigFollow, InfluencesAndOffsetDecideTheFollowedPoint) {
  struct Case {
    float h, v;
    Vector2 offset, expected;
  } cases[] = {
      {1, 1, {4, 0}, {14, 3}},      // the riding setup: four units ahead of the bike
      {1, 0, {0, 0}, {10, 0}},      // no vertical pull: the camera keeps its height
      {0.5f, 1, {0, 0}, {5, 3}},    // half the pull: half way from where it was
  };
  for (const Case& c : cases) {
    camera->transform()->set_position({0, 0, -10});
    rig->RemoveAllCameraTargets();
    rig->CenterOnTargets();
    bike->set_position({10, 3, 0});
    rig->AddCameraTarget(bike, c.h, c.v, 0.0f, c.offset);
    rig->Step(1.0f / 60.0f);
    EXPECT_NEAR(CameraAt().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(CameraAt().y, c.expected.y, 1e-4f);
    EXPECT_EQ(CameraAt().z, -10.0f);  // the camera keeps its depth
  }
}

TEST_F(CameraRigFollow, BlendTimeBringsATargetInGraduallyAndSmoothingEases) {
  bike->set_position({10, 0, 0});
  rig->AddCameraTarget(bike, 1, 1, 1.0f);
  rig->Step(0.5f);  // half blended: half way
  EXPECT_NEAR(CameraAt().x, 5.0f, 1e-3f);
  rig->Step(0.6f);
  EXPECT_NEAR(CameraAt().x, 10.0f, 1e-3f);

  rig->SetSmoothness(0.2f, 0.2f);
  bike->set_position({20, 0, 0});
  rig->Step(0.2f);  // one time constant closes 63 % of the gap
  EXPECT_NEAR(CameraAt().x, 10.0f + 10.0f * (1.0f - std::exp(-1.0f)), 1e-3f);
  // A destroyed target is let go of.
  Object::DestroyImmediate(bike->gameObject());
  rig->Step(0.1f);
  EXPECT_TRUE(rig->cameraTargets().empty());
}

TEST_F(CameraRigFollow, ShakePresetsPlayByIndexOnTopOfTheFollowAndSettle) {
  auto* shake = camera->gameObject()->AddComponent<CameraRigShake>();
  ShakePreset strong;
  strong.name = "Strong";
  strong.strength = {0.5f, 0.5f};
  strong.duration = 0.4f;
  shake->SetShakePresets({strong});
  bike->set_position({2, 1, 0});
  rig->AddCameraTarget(bike);
  host->Step();
  EXPECT_FALSE(shake->Shake(1));  // no such preset: nothing plays
  EXPECT_FALSE(shake->isShaking());
  ASSERT_TRUE(shake->Shake(0));
  ASSERT_TRUE(shake->Shake("Strong"));  // two at once add up
  EXPECT_EQ(shake->activeShakeCount(), 2);
  float moved = 0;
  for (int i = 0; i < 12; ++i) {
    host->Step();
    moved = std::max(moved, Vector2::Distance(CameraAt(), {2, 1}));
    EXPECT_LE(Vector2::Distance(CameraAt(), {2, 1}), 2.0f * 0.5f * 1.4143f);
  }
  EXPECT_GT(moved, 0.05f);
  host->StepSeconds(0.5f);
  EXPECT_FALSE(shake->isShaking());
  EXPECT_NEAR(CameraAt().x, 2.0f, 1e-5f);
  EXPECT_NEAR(CameraAt().y, 1.0f, 1e-5f);
}

TEST_F(CameraRigFollow, ShakeWithoutARigPutsTheObjectBack) {
  GameObject* lone = GameObject::Create("Lone");
  lone->transform()->set_position({1, 1, 0});
  auto* shake = lone->AddComponent<CameraRigShake>();
  host->Step();
  shake->Shake(0);
  host->Step(5);
  EXPECT_NE(Vector2(lone->transform()->position()), (Vector2{1, 1}));
  host->StepSeconds(1.0f);
  EXPECT_NEAR(lone->transform()->position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(lone->transform()->position().y, 1.0f, 1e-5f);
}

}  // namespace
}  // namespace rendertest
