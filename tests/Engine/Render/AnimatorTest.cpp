// The animator: states by name, clip lengths and playback, and how layer
// weights blend what the clips write.
#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/Render/Animator.h"
#include "RenderScene.h"
#include "support/TempAssets.h"

namespace rendertest {
namespace {

// Each key is a pair of time in seconds and value. The path names a child below the animator's
// object, and an empty one means that object itself.
ClipCurve Curve(std::string path, std::string property, std::vector<Vector2> keys) {
  ClipCurve c;
  c.path = std::move(path);
  c.property = std::move(property);
  c.keys = std::move(keys);
  return c;
}

AnimationClip* Clip(const std::string& name, float length, bool loop, std::vector<ClipCurve> curves) {
  auto c = AnimationClip::Create(name, length, loop, std::move(curves));
  // Taken before the move empties `c`; the asset database owns the clip from then on, so the
  // pointer is only good while the clip stays there.
  AnimationClip* raw = c.get();
  AssetDatabase::Add(std::move(c));
  return raw;
}

struct AnimatorLayers : RenderScene {
  GameObject* rider = nullptr;
  Transform* arm = nullptr;
  Animator* animator = nullptr;

  // A rider whose arm rests at 5 degrees: the base layer swings x, the lean
  // layer turns the arm to 40 degrees, the additive layer adds 0..10 to y.
  void SetUp() override {
    RenderScene::SetUp();
    rider = GameObject::Create("Rider");
    arm = GameObject::Create("Arm", rider->transform())->transform();
    arm->set_localEulerAngles({0, 0, 5});
    // Rises by 2 units per second, so within the first loop x is twice the time; the tests below
    // count on that.
    AnimationClip* idle = Clip("Idle", 2.0f, true, {Curve("", "localPosition.x", {{0, 0}, {2, 4}})});
    // Both keys hold 40, so the arm's angle depends on the layer's weight alone and not on the
    // time played.
    AnimationClip* lean = Clip("Lean", 0.5f, false, {Curve("Arm", "localEulerAngles.z", {{0, 40}, {0.5f, 40}})});
    AnimationClip* bob = Clip("Bob", 1.0f, true, {Curve("", "localPosition.y", {{0, 0}, {1, 10}})});
    AnimatorLayer base{"Base", 1.0f, "override", "", {{"Idle", idle, 1.0f}}};
    // This layer and the next start at weight 0, so a test sees the base layer alone until it
    // raises one of them.
    AnimatorLayer leanLayer{"LeanBack", 0.0f, "override", "", {{"Lean", lean, 1.0f}}};
    AnimatorLayer bobLayer{"Bob", 0.0f, "additive", "", {{"Bob", bob, 1.0f}}};
    auto controller = AnimatorController::Create("RiderAnimator", {base, leanLayer, bobLayer});
    AnimatorController* raw = controller.get();
    AssetDatabase::Add(std::move(controller));
    animator = rider->AddComponent<Animator>();
    animator->set_controller(raw);
  }
  float ArmAngle() const {
    float z = arm->localEulerAngles().z;
    // Maps 0..360 to -180..180, so that an angle just below zero reads as -1 and not as 359.
    return z > 180 ? z - 360 : z;
  }
};

TEST_F(AnimatorLayers, WeightsBlendOverrideLayersFromTheRestPose) {
  // The angle is 5 + 35 * weight, with the weight held to 0..1: 0.25 gives 5 + 8.75 = 13.75, while
  // 3 counts as 1 and -1 as 0.
  struct Case {
    float weight, angle;
  } cases[] = {{0.0f, 5.0f}, {0.25f, 13.75f}, {0.5f, 22.5f}, {1.0f, 40.0f}, {3.0f, 40.0f}, {-1.0f, 5.0f}};
  for (const Case& c : cases) {
    animator->SetLayerWeight(1, c.weight);
    // Zero seconds writes the pose without moving the clips on. Each pass must blend from the rest
    // angle and not from the last result: starting at 13.75, weight 0.5 would give 26.875 instead
    // of 22.5.
    animator->Update(0.0f);
    EXPECT_NEAR(ArmAngle(), c.angle, 1e-3f) << "weight " << c.weight;
  }
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);  // kept within 0..1
  animator->SetLayerWeight(0, 0.0f);                   // the base layer always counts fully
  EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
}

TEST_F(AnimatorLayers, AdditiveLayersAddTheirChangeScaledByWeight) {
  animator->SetLayerWeight(2, 0.5f);
  animator->Update(0.5f);  // bob at half: +5, halved: +2.5; idle at a quarter: x = 1
  EXPECT_NEAR(rider->transform()->localPosition().y, 2.5f, 1e-4f);
  EXPECT_NEAR(rider->transform()->localPosition().x, 1.0f, 1e-4f);
}

TEST_F(AnimatorLayers, StatesHaveTheirClipsLengthsAndAdvanceWithSpeed) {
  AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("Idle"));
  EXPECT_FLOAT_EQ(info.length, 2.0f);
  EXPECT_TRUE(info.loop);
  animator->set_speed(2.0f);
  animator->Update(1.5f);  // 3 s into a 2 s loop
  info = animator->GetCurrentAnimatorStateInfo(0);
  // Normalized time goes on counting past a loop's end: 3 s / 2 s = 1.5. Only the pose wraps.
  EXPECT_NEAR(info.normalizedTime, 1.5f, 1e-5f);
  EXPECT_NEAR(rider->transform()->localPosition().x, 2.0f, 1e-4f);  // wrapped to 1 s

  animator->Play("Lean");  // found on the layer that has it
  info = animator->GetCurrentAnimatorStateInfo(1);
  EXPECT_TRUE(info.IsName("Lean"));
  EXPECT_FLOAT_EQ(info.length, 0.5f);
  animator->Update(5.0f);  // a one-shot clip holds its last pose
  // The speed is still 2, so 5 s play 10 s of a 0.5 s clip: 10 / 0.5 = 20. The count runs on
  // although the pose is held.
  EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 20.0f);

  EXPECT_FLOAT_EQ(animator->ClipLength("Idle"), 2.0f);
  EXPECT_FLOAT_EQ(animator->ClipLength("Lean"), 0.5f);
  EXPECT_FLOAT_EQ(animator->ClipLength("Missing"), 0.0f);
  EXPECT_EQ(animator->GetLayerIndex("LeanBack"), 1);
}

TEST_F(AnimatorLayers, UnknownStateIsIgnoredAndDisabledAnimatorStopsWriting) {
  animator->Update(1.0f);
  animator->Play("NoSuchState");
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  animator->set_enabled(false);
  // Idle keeps x within 0..4, so a 9 that stays shows that nothing was written, and a value below
  // 4 shows that writing began again.
  rider->transform()->set_localPosition({9, 9, 0});
  host->Step(3);
  EXPECT_EQ(rider->transform()->localPosition().x, 9.0f);
  animator->set_enabled(true);
  host->Step(1);  // the loop drives enabled animators every frame
  EXPECT_LT(rider->transform()->localPosition().x, 4.0f);
}

TEST_F(AnimatorLayers, AnimatingWithThePhysicsAdvancesByTheStepNotTheFrame) {
  animator->set_animatePhysics(true);
  const float step = Time::fixedDeltaTime();
  // Both clocks are compared by how far they move from here, so neither has to start at zero.
  const float stepsBefore = Time::fixedTime();
  auto animated = [&] { return animator->GetCurrentAnimatorStateInfo(0).normalizedTime * 2.0f; };  // Idle lasts 2 s
  const float before = animated();
  // Frames a quarter of a step long: only every fourth runs a step.
  for (int frame = 0; frame < 40; ++frame) {
    // Over 40 frames this makes 10 steps. On frames without a step neither side may move; an
    // animator driven by frame time would creep ahead by a quarter step each time.
    host->StepFrame(step / 4.0f);
    EXPECT_NEAR(animated() - before, Time::fixedTime() - stepsBefore, 1e-4f) << "frame " << frame;
  }
  EXPECT_NEAR(Time::fixedTime() - stepsBefore, 10.0f * step, 1e-4f);
  // Idle's slope of 2 per second again, which holds as long as the clip has not wrapped at 2 s.
  EXPECT_NEAR(rider->transform()->localPosition().x, 2.0f * animated(), 1e-3f) << "the pose is the step's";
}

TEST(AnimatorFiles, BrokenClipsAndControllersNameTheProblem) {
  // Each file has one mistake, and the error has to contain both the words for it and the file's
  // name.
  struct Case {
    const char* file;
    const char* text;
    const char* message;
  } cases[] = {
      {"Bad.anim.json", R"({"length": 1, "curves": [{"path": "", "property": "wobble", "keys": [[0, 1]]}]})",
       "unknown property 'wobble'"},
      {"Keyless.anim.json", R"({"length": 1, "curves": [{"property": "active", "keys": []}]})", "no keys"},
      {"Bad.controller.json", R"({"layers": [{"name": "Base", "blending": "mix", "states": []}]})", "blending"},
      {"Lost.controller.json", R"({"layers": [{"name": "Base", "states": [{"name": "A", "clip": "Nowhere"}]}]})",
       "Nowhere"},
  };
  for (const Case& c : cases) {
    // New assets and a new host for each case, so no broken file is there for the next one.
    // Declared before the host, the folder also outlives it.
    test::TempAssets assets;
    assets.Write("scenes/build.json", R"(["Empty"])");
    assets.Write("scenes/Empty.scene.json", R"({"objects": []})");
    assets.Write(c.file, c.text);
    // Outside the try block on purpose: the bad file must fail when it is loaded by name, not when
    // the host starts.
    HeadlessHost host({assets.root()});
    // The asset's name is the part before the first dot: "Lost.controller.json" gives "Lost".
    std::string name = std::string(c.file).substr(0, std::string(c.file).find('.'));
    try {
      // Asking for the base type lets one call serve clips and controllers alike.
      AssetDatabase::Load<Asset>(name);
      ADD_FAILURE() << c.file << " loaded";
    } catch (const LoadError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace rendertest
