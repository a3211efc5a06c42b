// List pickers and shuffles, template placements and subtree operations on
// the real headless engine, and the log wrappers' exact lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Host/HeadlessHost.h"
#include "PFramework/Runtime/Extensions/GameObjectExtensions.h"
#include "PFramework/Runtime/Extensions/ListExtensions.h"
#include "PFramework/Runtime/Extensions/PDebug.h"
#include "PFramework/Runtime/Extensions/RenderExtensions.h"
#include "PFramework/Runtime/Extensions/TransformExtensions.h"
#include "support/TempAssets.h"

namespace Game {
struct MotoEngine {};
}  // namespace Game

namespace {

using namespace PFramework::Runtime;
using Engine::GameObject;
using Engine::Vector3;

TEST(ListExtensions, PickersClampAndWrap) {
  std::vector<int> list{10, 20, 30};
  struct Case {
    int index;
    int clamped;
    int looped;
  };
  for (const Case& c : std::vector<Case>{{-5, 10, -1}, {0, 10, 10}, {2, 30, 30}, {7, 30, 20}, {100, 30, 20}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(ListExtensions::GetClamp(list, c.index), c.clamped);
    if (c.looped >= 0) {
      EXPECT_EQ(ListExtensions::GetLoop(list, c.index), c.looped);
    }
  }
  EXPECT_EQ(ListExtensions::First(list), 10);
  EXPECT_EQ(ListExtensions::Last(list), 30);
  EXPECT_TRUE(ListExtensions::IsNullOrEmpty<int>(nullptr));
  EXPECT_TRUE(ListExtensions::IsOutOfBounds(&list, 3));
  EXPECT_TRUE(ListExtensions::IsOutOfBounds(&list, -1));
  EXPECT_FALSE(ListExtensions::IsOutOfBounds(&list, 2));
}

TEST(ListExtensions, ShuffleKeepsEveryItemAtAnySize) {
  for (int size : {0, 1, 2, 255, 256, 1000}) {
    SCOPED_TRACE(size);
    std::vector<int> items(static_cast<size_t>(size));
    std::iota(items.begin(), items.end(), 0);
    std::vector<int> shuffled = items;
    ListExtensions::Shuffle(shuffled);
    if (size >= 255) {
      EXPECT_NE(shuffled, items);  // a fixed order would be a broken source
    }
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, items);
  }
  int fixed[4] = {1, 2, 3, 4};
  ArrayExtensions::Shuffle(fixed);
  EXPECT_EQ(fixed[0] + fixed[1] + fixed[2] + fixed[3], 10);
}

TEST(ListExtensions, ShuffleReachesEveryOrderOfThree) {
  std::vector<std::vector<int>> seen;
  for (int i = 0; i < 300 && seen.size() < 6; ++i) {
    std::vector<int> v{1, 2, 3};
    ListExtensions::Shuffle(v);
    if (std::find(seen.begin(), seen.end(), v) == seen.end()) seen.push_back(v);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(ListExtensions, ResizeListsInPlaceAndArraysByCopy) {
  std::vector<int> list{1, 2, 3};
  ListExtensions::Resize(list, 5, 9);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 9, 9}));
  ListExtensions::Resize(list, 2);
  EXPECT_EQ(list, (std::vector<int>{1, 2}));
  std::vector<int> array{1, 2, 3};
  EXPECT_EQ(ArrayExtensions::Resize(array, 4, 7), (std::vector<int>{1, 2, 3, 7}));
  EXPECT_EQ(ArrayExtensions::Resize(array, 1), std::vector<int>{1});
  EXPECT_EQ(array, (std::vector<int>{1, 2, 3}));
  ArrayExtensions::SwapElements(array, 0, 2);
  EXPECT_EQ(array, (std::vector<int>{3, 2, 1}));
}

struct Placements : ::testing::Test {
  test::TempAssets assets;
  std::unique_ptr<Engine::HeadlessHost> host;
  const Engine::Template* mark = nullptr;
  void SetUp() override {
    assets.Write("scenes/build.json", R"(["Only"])");
    assets.Write("scenes/Only.scene.json", R"({"objects": []})");
    assets.Write("Mark.template.json",
                 R"({"name": "Mark", "position": [1, 2, 0], "rotation": [0, 0, 30], "scale": [2, 2, 1]})");
    host = std::make_unique<Engine::HeadlessHost>(Engine::HostOptions{assets.root()});
    ASSERT_TRUE(host->LoadScene(0));
    mark = Engine::AssetDatabase::Load<Engine::Template>("Mark");
  }
};

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Placements, CopiesLandWhereEachFormSays) {
  GameObject* target = GameObject::Create("target");
  target->transform()->set_position({10, 0, 0});
  target->transform()->set_eulerAngles({0, 0, 15});
  target->transform()->set_localScale({3, 3, 1});

  GameObject* own = GameObjectExtensions::CreateRelative(*mark);
  ExpectNear(own->transform()->position(), {1, 2, 0});
  EXPECT_NEAR(own->transform()->eulerAngles().z, 30.0f, 1e-3f);

  GameObject* relative = GameObjectExtensions::CreateRelative(*mark, target->transform());
  ExpectNear(relative->transform()->position(), {11, 2, 0});
  EXPECT_NEAR(relative->transform()->eulerAngles().z, 45.0f, 1e-3f);

  GameObject* offset = GameObjectExtensions::CreateRelative(*mark, Vector3{5, 5, 0});
  ExpectNear(offset->transform()->position(), {6, 7, 0});

  GameObject* local = GameObjectExtensions::CreateRelativeLocal(*mark, target->transform());
  ExpectNear(local->transform()->localPosition(), {1, 2, 0});
  ExpectNear(local->transform()->localScale(), {2, 2, 1});

  GameObject* kept = GameObjectExtensions::Create(*mark, target->transform(), true);
  ExpectNear(kept->transform()->position(), {1, 2, 0});
  GameObject* layout = GameObjectExtensions::Create(*mark, target->transform(), false);
  ExpectNear(layout->transform()->localPosition(), {1, 2, 0});

  GameObject* placed = GameObjectExtensions::Create(*mark, Vector3{-1, -1, 0});
  ExpectNear(placed->transform()->position(), {-1, -1, 0});
  EXPECT_NEAR(placed->transform()->eulerAngles().z, 0.0f, 1e-3f);
}

TEST_F(Placements, SubtreeOperations) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root->transform());
  GameObject* b = GameObject::Create("b", root->transform());
  GameObject* deep = GameObject::Create("deep", a->transform());
  b->SetActive(false);
  GameObjectExtensions::SetLayerRecursively(root, 5);
  EXPECT_EQ(root->layer(), 5);
  EXPECT_EQ(a->layer(), 5);
  EXPECT_EQ(deep->layer(), 5);
  EXPECT_EQ(b->layer(), 0);  // inactive: left alone

  GameObjectExtensions::SetActiveChildren(root, true);
  EXPECT_TRUE(b->activeSelf());
  TransformExtensions::SetXY(root->transform(), 3, 4);
  TransformExtensions::TranslateX(root->transform(), 1);
  ExpectNear(root->transform()->position(), {4, 4, 0});
  TransformExtensions::SetScaleXY(root->transform(), 2);
  ExpectNear(root->transform()->localScale(), {2, 2, 1});
  TransformExtensions::SetLocalRotationZ(root->transform(), 90);
  EXPECT_NEAR(root->transform()->localEulerAngles().z, 90.0f, 1e-3f);

  GameObjectExtensions::DestroyChildren(root);
  EXPECT_EQ(root->children().size(), 2u);  // at the end of the frame
  host->Step();
  EXPECT_TRUE(root->children().empty());
}

TEST_F(Placements, CameraMeasuresAndEmptyBounds) {
  auto* camera = GameObject::Create("cam")->AddComponent<Engine::Camera>();
  camera->SetTargetSize(200, 100);  // aspect 2
  camera->transform()->set_position({3, 1, -10});
  CameraExtensions::SetHeight(camera, 10);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
  EXPECT_FLOAT_EQ(CameraExtensions::GetWidth(camera), 20.0f);
  EXPECT_FLOAT_EQ(CameraExtensions::Top(camera), 6.0f);
  EXPECT_FLOAT_EQ(CameraExtensions::Bottom(camera), -4.0f);
  EXPECT_FLOAT_EQ(CameraExtensions::Right(camera), 13.0f);
  EXPECT_FLOAT_EQ(CameraExtensions::Left(camera), -7.0f);
  CameraExtensions::SetWidth(camera, 40);
  EXPECT_FLOAT_EQ(CameraExtensions::GetHeight(camera), 20.0f);

  Engine::Bounds none = RendererBounds::GetRendererBounds(GameObject::Create("bare"));
  EXPECT_EQ(none, Engine::Bounds{});
}

struct LogLines {
  std::vector<std::string> lines;
  void Add(Engine::LogType type, std::string_view text) {
    lines.push_back((type == Engine::LogType::Error ? "E:" : type == Engine::LogType::Warning ? "W:" : "") +
                    std::string(text));
  }
};

TEST(PDebug, LinesAsWritten) {
  LogLines log;
  Engine::Debug::messageLogged().Add(&log, &LogLines::Add);
  Engine::Debug::set_printLevel(Engine::LogType::Error);
  PDebug::Log("plain {0}");  // no arguments: not formatted
  PDebug::Log("red", Engine::Color(1, 0, 0));
  PDebug::Log("level {0} of {1}", 3, 10);
  PDebug::Log("{0:0.00}s", Engine::Color::Hex(0x12AB9F), 1.5f);
  PDebug::Log<Game::MotoEngine>("torque {0}", 7);
  PDebug::LogWarning("warn {0}", "x");
  PDebug::AssertIfTrue(true, "true {0}", 1);
  PDebug::AssertIfTrue(false, "never");
  PDebug::AssertIfFalse(false, "false {0}", 2);
  Engine::Debug::messageLogged().Remove(&log, &LogLines::Add);
  Engine::Debug::set_printLevel(Engine::LogType::Log);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"plain {0}", "<color=#FF0000>red</color>", "level 3 of 10",
                                                 "<color=#12AB9F>1.50s</color>", "[Game.MotoEngine]:torque 7",
                                                 "W:warn x", "E:true 1", "E:false 2"}));
}

TEST(PDebug, CircleIsAClosedPolygon) {
  size_t before = PDebug::Lines().size();
  PDebug::DrawCircle({1, 1, 0}, 2, 90);
  const auto& lines = PDebug::Lines();
  ASSERT_EQ(lines.size() - before, 4u);
  ExpectNear(lines[before].start, {3, 1, 0});
  ExpectNear(lines[before].end, {1, 3, 0});
  ExpectNear(lines.back().end, {3, 1, 0});
}

}  // namespace
