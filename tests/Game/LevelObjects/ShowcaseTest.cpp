// Every object template on a small stretch of ground with the bike riding
// through; with FLIP_SCREENSHOTS set, the frames are kept for a look. Each
// body that can move is drawn between physics steps.
#include <filesystem>

#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "LevelObjectWorld.h"

namespace levelobjects {
namespace {

// Builds the shipped object templates, first one by one in empty air and then together in three
// riding scenes. The first test walks the objects folder, so a new template is covered without a
// change here. The scenes lay the ground, add the bike and the objects, then alternate riding with
// Shot calls; they hold no expectations of their own and serve for the frames they take.
class Showcase : public LevelObjectWorld {};

TEST_F(Showcase, EveryObjectTemplateBuildsAndStaysPutUntilRidden) {
  // Placed in the air with nothing around, no part may fall before the bike
  // sets it off: level designers rely on objects standing where placed.
  namespace fs = std::filesystem;
  int checked = 0;
  // The directory order is unspecified, which does no harm because each template is built, checked
  // and destroyed before the next.
  for (const auto& entry : fs::directory_iterator(Engine::AssetDatabase::root() / "objects")) {
    std::string file = entry.path().filename().string();
    const std::string suffix = ".template.json";
    // Requiring more characters than the suffix keeps the subtraction from wrapping and the name
    // from being empty: "Saw.template.json" has 17, the suffix 14, which leaves "Saw".
    if (file.size() <= suffix.size() || file.compare(file.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
    std::string name = file.substr(0, file.size() - suffix.size());
    if (name.rfind("Fx", 0) == 0 || name == "BoxOnWater" || name == "RaftOnWater") continue;  // effects and floaters
    SCOPED_TRACE(name);
    Engine::GameObject* object = Place(name, {0, 50, 0});
    Engine::Vector3 before = object->transform()->position();
    std::vector<Engine::Rigidbody2D*> bodies;
    object->GetComponentsInChildren(bodies, true);
    for (auto* b : bodies)
      EXPECT_TRUE(b->bodyType() == Engine::RigidbodyType2D::Static ||
                  b->interpolation() == Engine::RigidbodyInterpolation2D::Interpolate)
          << b->gameObject()->name() << " moves but is drawn at its last step, so it stutters at high refresh rates";
    Seconds(0.5f);
    // A dynamic body passes if it is not simulated, as with ice fragments waiting for their plank
    // to break.
    for (auto* b : bodies)
      EXPECT_FALSE(b->simulated() && b->bodyType() == Engine::RigidbodyType2D::Dynamic)
          << b->gameObject()->name() << " falls free before anything set it off";
    // Compared exactly on purpose: an object nobody has touched should not drift even slightly.
    EXPECT_EQ(object->transform()->position().y, before.y);
    // Removed at once, since the next template is placed at the same spot and needs empty air
    // around it.
    Engine::Object::DestroyImmediate(object);
    ++checked;
  }
  // Without this, a filter that matched nothing would let the test pass with no template checked.
  EXPECT_GT(checked, 20);
}

TEST_F(Showcase, Hazards) {
  Ground();
  Bike({-3, 0, 0});
  Place("Saw", {2, -0.42f, 0});
  Place("TNT", {6, -0.42f, 0});
  Place("BallFalling", {12, -0.42f, 0});
  Place("Fan", {16, -0.42f, 0});
  Place("SawLauncher", {21, -0.42f, 0});
  Seconds(0.5f);
  Shot("hazards-0", {9, 2.5f}, 6.0f);
  Ride(1.0f);
  Shot("hazards-1", {9, 2.5f}, 6.0f);
  Ride(0.6f, 0.0f);
  Shot("hazards-2", {9, 2.5f}, 6.0f);
}

TEST_F(Showcase, PlatformsAndWater) {
  Ground(-0.42f, -100.0f, 8.5f);
  Ground(-0.42f, 11.5f, 14.0f);
  // The floor of the pool: the water at -0.8 stands 2.7 above it and 0.38 below the banks at
  // -0.42.
  Ground(-3.5f, 14.0f, 30.0f);
  Ground(-0.42f, 30.0f, 100.0f);
  Bike({-2, 0, 0});
  Place("PlankIce", {3, -0.1f, 0});
  Place("PlankWood", {10, -0.42f, 0});
  Place("Water", {22, -0.8f, 0});
  Place("BoxOnWater", {19, 0, 0});
  Place("RaftOnWater", {24, 0, 0});
  Place("Swing", {33, -0.42f, 0});
  Seconds(1.0f);
  Shot("platforms-0", {16, 1.5f}, 7.0f);
  Ride(1.2f);
  Shot("platforms-1", {16, 1.5f}, 7.0f);
  Ride(1.5f);
  Shot("platforms-2", {16, 1.5f}, 7.0f);
  Ride(1.5f);
  Shot("platforms-3", {22, 1.5f}, 7.0f);
}

TEST_F(Showcase, MoversSwitchesAndPickups) {
  Ground(-0.42f, -100.0f, 30.0f);
  // Leaves a gap from x 30 to 34, with the drawbridge placed at its far edge.
  Ground(-0.42f, 34.0f, 100.0f);
  Bike({-3, 0, 0});
  Place("ItemRocket", {1, 0.6f, 0});
  Place("PlatformLift", {5, -0.42f, 0});
  Place("SwitchButton", {9, -0.42f, 0});
  Place("PlatformShuttle", {12, 3, 0});
  Place("RisingRamp", {24, -0.42f, 0});
  Place("Drawbridge", {34, -0.42f, 0});
  Place("SplinePlatform", {14, -0.42f, 0});
  Place("ItemCollectable", {3, 1.5f, 0});
  Seconds(0.5f);
  Shot("movers-0", {14, 3}, 8.0f);
  Ride(0.5f);
  Shot("movers-1", {4, 1}, 4.0f);
  Ride(2.0f);
  Shot("movers-2", {14, 3}, 8.0f);
  Ride(2.0f);
  Shot("movers-3", {26, 3}, 8.0f);
}

}  // namespace
}  // namespace levelobjects
