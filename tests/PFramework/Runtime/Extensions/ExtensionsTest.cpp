// List pickers and shuffles, template placements and subtree operations on
// the real headless engine, and the log wrappers' exact lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Render/RenderScene.h"
#include "PFramework/Runtime/Extensions/GameObjectExtensions.h"
#include "PFramework/Runtime/Extensions/ListExtensions.h"
#include "PFramework/Runtime/Extensions/PDebug.h"
#include "PFramework/Runtime/Extensions/RenderExtensions.h"
#include "PFramework/Runtime/Extensions/SpriteExtensions.h"
#include "PFramework/Runtime/Extensions/TransformExtensions.h"
#include "PFramework/Runtime/Extensions/VectorExtensions.h"
#include "Engine/UI/RectTransform.h"
#include "support/TempAssets.h"

namespace Game {
// Empty tag type for the log test. It sits in a named namespace because the expected prefix,
// "[Game.MotoEngine]", includes the namespace joined with a dot.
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
  // With three items, index 7 clamps to the last item, 30, and wraps to 7 % 3 = 1, which is 20;
  // 100 wraps to 1 as well. The -1 in the first row is no result but a mark that skips the
  // wrapping check for a negative index.
  for (const Case& c : std::vector<Case>{{-5, 10, -1}, {0, 10, 10}, {2, 30, 30}, {7, 30, 20}, {100, 30, 20}}) {
    SCOPED_TRACE(c.index);
    EXPECT_EQ(ListExtensions::GetClamp(list, c.index), c.clamped);
    if (c.looped >= 0) {
      EXPECT_EQ(ListExtensions::GetLoop(list, c.index), c.looped);
    }
  }
  EXPECT_EQ(ListExtensions::First(list), 10);
  EXPECT_EQ(ListExtensions::Last(list), 30);
  // The element type is spelled out because it cannot be deduced from `nullptr`.
  EXPECT_TRUE(ListExtensions::IsNullOrEmpty<int>(nullptr));
  EXPECT_TRUE(ListExtensions::IsOutOfBounds(&list, 3));
  EXPECT_TRUE(ListExtensions::IsOutOfBounds(&list, -1));
  EXPECT_FALSE(ListExtensions::IsOutOfBounds(&list, 2));
}

TEST(ListExtensions, ShuffleKeepsEveryItemAtAnySize) {
  // 0 and 1 leave nothing to swap, 255 and 256 lie at the limit of what a single byte can index,
  // and 1000 is well past it.
  for (int size : {0, 1, 2, 255, 256, 1000}) {
    SCOPED_TRACE(size);
    std::vector<int> items(static_cast<size_t>(size));
    std::iota(items.begin(), items.end(), 0);
    std::vector<int> shuffled = items;
    ListExtensions::Shuffle(shuffled);
    // Short lists can come back unchanged by chance, a pair about half the time, so only the long
    // ones are required to differ.
    if (size >= 255) {
      EXPECT_NE(shuffled, items);  // a fixed order would be a broken source
    }
    // The items were 0 to size - 1 in order, so sorting gives back the original exactly when
    // nothing was lost or duplicated.
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, items);
  }
  int fixed[4] = {1, 2, 3, 4};
  ArrayExtensions::Shuffle(fixed);
  EXPECT_EQ(fixed[0] + fixed[1] + fixed[2] + fixed[3], 10);
}

TEST(ListExtensions, ShuffleReachesEveryOrderOfThree) {
  std::vector<std::vector<int>> seen;
  // Three items have 3! = 6 orders, and the loop stops once it has met them. With a fair shuffle
  // the chance that 300 tries miss one is negligible.
  for (int i = 0; i < 300 && seen.size() < 6; ++i) {
    std::vector<int> v{1, 2, 3};
    ListExtensions::Shuffle(v);
    if (std::find(seen.begin(), seen.end(), v) == seen.end()) seen.push_back(v);
  }
  EXPECT_EQ(seen.size(), 6u);
}

TEST(ListExtensions, ShuffleIsUnbiased) {
  // Every order of three items equally often: a swap with any index at each
  // step (not just the unshuffled ones) favours some orders by a quarter.
  std::map<std::vector<int>, int> orders;
  constexpr int kRuns = 6000;
  for (int i = 0; i < kRuns; ++i) {
    std::vector<int> v{1, 2, 3};
    ListExtensions::Shuffle(v);
    ++orders[v];
  }
  ASSERT_EQ(orders.size(), 6u);
  // A fair shuffle gives about 1000 runs per order with a standard deviation near 29, so a margin
  // of 150 leaves over five deviations before chance alone fails the test.
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, kRuns / 6, 150) << order[0] << order[1] << order[2];

  // With 200 items a raw byte modulo 200 picks indices below 56 twice as often;
  // the item that ends up last came from such an index 28% of the time when fair.
  constexpr int kLongRuns = 3000;
  int low = 0;
  for (int i = 0; i < kLongRuns; ++i) {
    std::vector<int> v(200);
    std::iota(v.begin(), v.end(), 0);
    ListExtensions::Shuffle(v);
    // Items equal their starting index, so the last value tells where it came from. Fair picks
    // give 56 / 200 = 0.28; a raw byte modulo 200 would give 112 / 256, about 0.44, far outside
    // the margin of 0.05.
    if (v.back() < 56) ++low;
  }
  EXPECT_NEAR(static_cast<double>(low) / kLongRuns, 0.28, 0.05);
}

TEST(ListExtensions, ResizeListsInPlaceAndArraysByCopy) {
  std::vector<int> list{1, 2, 3};
  // Growing from three to five appends the fill value twice, and shrinking below cuts from the end
  // without needing one.
  ListExtensions::Resize(list, 5, 9);
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 9, 9}));
  ListExtensions::Resize(list, 2);
  EXPECT_EQ(list, (std::vector<int>{1, 2}));
  std::vector<int> array{1, 2, 3};
  // The array form returns a new vector, so the result must be used; the source is compared
  // afterwards to show that it still has its three items.
  EXPECT_EQ(ArrayExtensions::Resize(array, 4, 7), (std::vector<int>{1, 2, 3, 7}));
  EXPECT_EQ(ArrayExtensions::Resize(array, 1), std::vector<int>{1});
  EXPECT_EQ(array, (std::vector<int>{1, 2, 3}));
  ArrayExtensions::SwapElements(array, 0, 2);
  EXPECT_EQ(array, (std::vector<int>{3, 2, 1}));
}

// Builds a one-scene project on disk and starts a headless host on it. The files are written
// before the host is created and the template is loaded last. A failed scene load is fatal in
// `SetUp`, so the test body does not run on a half-built fixture.
struct Placements : ::testing::Test {
  // Declared before `host` so that it is destroyed after it; members go in reverse order, and the
  // host was given this object's root.
  test::TempAssets assets;
  std::unique_ptr<Engine::HeadlessHost> host;
  const Engine::Template* mark = nullptr;
  void SetUp() override {
    assets.Write("scenes/build.json", R"(["Only"])");
    assets.Write("scenes/Only.scene.json", R"({"objects": []})");
    assets.Write("Mark.template.json",
                 R"({"name": "Mark", "position": [1, 2, 0], "rotation": [0, 0, 30], "scale": [2, 2, 1]})");
    // Position, scale, anchors and size all differ from a stretched layout, so a fitted copy that
    // kept one of them would show it.
    assets.Write("Panel.template.json", R"({"name": "Panel", "position": [5, 5, 0], "scale": [2, 2, 1],
      "components": [{"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                      "anchoredPosition": [30, 40], "sizeDelta": [100, 50]}]})");
    host = std::make_unique<Engine::HeadlessHost>(Engine::HostOptions{assets.root()});
    ASSERT_TRUE(host->LoadScene(0));
    mark = Engine::AssetDatabase::Load<Engine::Template>("Mark");
  }
};

// Compares by component with a small tolerance, because positions that pass through rotated and
// scaled parents pick up rounding errors.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(Placements, CopiesLandWhereEachFormSays) {
  // The target is moved, turned and scaled at once, so that forms which treat the parent
  // differently give different numbers.
  GameObject* target = GameObject::Create("target");
  target->transform()->set_position({10, 0, 0});
  target->transform()->set_eulerAngles({0, 0, 15});
  target->transform()->set_localScale({3, 3, 1});

  GameObject* own = GameObjectExtensions::CreateRelative(*mark);
  ExpectNear(own->transform()->position(), {1, 2, 0});
  EXPECT_NEAR(own->transform()->eulerAngles().z, 30.0f, 1e-3f);

  // Positions and angles are added: 10 + 1 = 11 and 15 + 30 = 45. The template's offset is neither
  // turned nor scaled by the target; a scale of 3 would have put x at 13 or nearby.
  GameObject* relative = GameObjectExtensions::CreateRelative(*mark, target->transform());
  ExpectNear(relative->transform()->position(), {11, 2, 0});
  EXPECT_NEAR(relative->transform()->eulerAngles().z, 45.0f, 1e-3f);

  GameObject* offset = GameObjectExtensions::CreateRelative(*mark, Vector3{5, 5, 0});
  ExpectNear(offset->transform()->position(), {6, 7, 0});

  // Here the template's numbers are taken as local ones, so the target's rotation and scale do
  // apply to where the copy ends up in the world.
  GameObject* local = GameObjectExtensions::CreateRelativeLocal(*mark, target->transform());
  ExpectNear(local->transform()->localPosition(), {1, 2, 0});
  ExpectNear(local->transform()->localScale(), {2, 2, 1});

  // The last argument chooses what survives parenting: true keeps the template's position in the
  // world, false keeps its numbers as local values below the target.
  GameObject* kept = GameObjectExtensions::Create(*mark, target->transform(), true);
  ExpectNear(kept->transform()->position(), {1, 2, 0});
  GameObject* layout = GameObjectExtensions::Create(*mark, target->transform(), false);
  ExpectNear(layout->transform()->localPosition(), {1, 2, 0});

  // An explicit position replaces the template's instead of adding to it, and the template's
  // rotation of 30 degrees is dropped too.
  GameObject* placed = GameObjectExtensions::Create(*mark, Vector3{-1, -1, 0});
  ExpectNear(placed->transform()->position(), {-1, -1, 0});
  EXPECT_NEAR(placed->transform()->eulerAngles().z, 0.0f, 1e-3f);
}

// The tree is root with children a and b, and deep below a. Switching b off first gives the layer
// change an inactive branch to pass over.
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
  // Only x and y take the factor; z keeps its 1.
  TransformExtensions::SetScaleXY(root->transform(), 2);
  ExpectNear(root->transform()->localScale(), {2, 2, 1});
  TransformExtensions::SetLocalRotationZ(root->transform(), 90);
  EXPECT_NEAR(root->transform()->localEulerAngles().z, 90.0f, 1e-3f);

  // Destruction is deferred, so code that runs later in the same frame still finds both children.
  // The step finishes the frame and empties the list.
  GameObjectExtensions::DestroyChildren(root);
  EXPECT_EQ(root->children().size(), 2u);  // at the end of the frame
  host->Step();
  EXPECT_TRUE(root->children().empty());
}

TEST_F(Placements, CameraMeasuresAndEmptyBounds) {
  auto* camera = GameObject::Create("cam")->AddComponent<Engine::Camera>();
  camera->SetTargetSize(200, 100);  // aspect 2
  camera->transform()->set_position({3, 1, -10});
  // The orthographic size is half the visible height, so 10 becomes 5, and the width is 10 times
  // the aspect of 2. The edges follow from the camera's position: 1 + 5 = 6 at the top and 3 - 10
  // = -7 on the left.
  CameraExtensions::SetHeight(camera, 10);
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 5.0f);
  EXPECT_FLOAT_EQ(CameraExtensions::GetWidth(camera), 20.0f);
  EXPECT_FLOAT_EQ(CameraExtensions::Top(camera), 6.0f);
  EXPECT_FLOAT_EQ(CameraExtensions::Bottom(camera), -4.0f);
  EXPECT_FLOAT_EQ(CameraExtensions::Right(camera), 13.0f);
  EXPECT_FLOAT_EQ(CameraExtensions::Left(camera), -7.0f);
  // Width is set through the height: 40 divided by the aspect of 2 gives 20.
  CameraExtensions::SetWidth(camera, 40);
  EXPECT_FLOAT_EQ(CameraExtensions::GetHeight(camera), 20.0f);

  // An object without renderers yields default bounds, so callers get a value and no error, but
  // cannot tell it from a real empty box at the origin.
  Engine::Bounds none = RendererBounds::GetRendererBounds(GameObject::Create("bare"));
  EXPECT_EQ(none, Engine::Bounds{});
}

TEST_F(Placements, FitCopiesFillTheirParentAndRectangleSettersKeepTheOtherValues) {
  const auto* panel = Engine::AssetDatabase::Load<Engine::Template>("Panel");
  GameObject* parent = GameObject::Create("parent");
  auto* parentRect = parent->AddComponent<Engine::UI::RectTransform>();
  parentRect->set_sizeDelta({400, 200});

  // The copy must drop the template's scale of 2 and its offset and take on the parent's whole 400
  // by 200 rectangle.
  GameObject* fit = GameObjectExtensions::CreateFitUI(*panel, parent->transform());
  auto* rect = fit->GetComponent<Engine::UI::RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(fit->transform()->parent(), parent->transform());
  ExpectNear(fit->transform()->localScale(), {1, 1, 1});
  ExpectNear(fit->transform()->localPosition(), {0, 0, 0});
  EXPECT_EQ(rect->rect(), parentRect->rect());

  // Stretched across a 400-wide parent, a width of 300 is 100 less than the anchors' span.
  TransformExtensions::SetXY(fit->transform(), 0, 0);
  RectTransformExtensions::SetWidth(rect, 300);
  EXPECT_FLOAT_EQ(rect->rect().width, 300.0f);
  EXPECT_FLOAT_EQ(rect->rect().height, 200.0f);
  rect->set_anchoredPosition({12, 0});
  // Setting one axis has to read the other back first; x stays 12.
  RectTransformExtensions::SetAnchoredPositionY(rect, -7);
  EXPECT_EQ(rect->anchoredPosition(), (Engine::Vector2{12, -7}));
}

TEST(VectorExtensions, RandomWithinStaysInItsHalfOpenRange) {
  struct Case {
    Engine::Vector2Int range;
    int lowest, highest;
  };
  // The upper bound is exclusive, so {4, 5} can only give 4. The widest range has 101 values, and
  // 5000 draws make missing either end practically impossible.
  for (const Case& c : std::vector<Case>{{{0, 101}, 0, 100}, {{-3, -1}, -3, -2}, {{4, 5}, 4, 4}}) {
    SCOPED_TRACE(c.range.x);
    // Both start outside the valid range, `lo` at the excluded upper bound and `hi` one below the
    // lower bound, so the checks can pass only on values that were really drawn.
    int lo = c.range.y, hi = c.range.x - 1;
    for (int i = 0; i < 5000; ++i) {
      int v = Vector2IntExtensions::RandomWithin(c.range);
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    EXPECT_EQ(lo, c.lowest);  // both ends are reached, the upper bound never
    EXPECT_EQ(hi, c.highest);
  }
}

struct SpriteMeasures : ::testing::Test {
  // 2 x 1 units with the pivot a quarter in from the left, on the bottom edge.
  std::unique_ptr<Engine::Sprite> sprite =
      Engine::Sprite::FromShapes("bar", {}, {2, 1}, {0.25f, 0.0f}, 16.0f);
};

TEST_F(SpriteMeasures, SizesAndScales) {
  const Engine::Sprite* s = sprite.get();
  EXPECT_FLOAT_EQ(SpriteExtensions::GetWidth(s), 2.0f);
  EXPECT_FLOAT_EQ(SpriteExtensions::GetHeight(s), 1.0f);
  // Keeps the 2 to 1 proportions: a width of 4 asks for a height of 2, and in the next check a
  // height of 3 asks for a width of 6.
  EXPECT_FLOAT_EQ(SpriteExtensions::GetFixedHeight(s, 4.0f), 2.0f);
  EXPECT_FLOAT_EQ(SpriteExtensions::GetFixedWidth(s, 3.0f), 6.0f);
  // The factors are 4 / 2 = 2 and 3 / 1 = 3, taken per axis here. With the flag set, the larger
  // one is used for both axes, also when shrinking: 0.5 wins over 0.25.
  ExpectNear(SpriteExtensions::GetScale(s, 4.0f, 3.0f), {2, 3, 1});
  ExpectNear(SpriteExtensions::GetScale(s, {4.0f, 3.0f}, true), {3, 3, 1});  // the larger factor covers
  ExpectNear(SpriteExtensions::GetScale(s, {1.0f, 0.25f}, true), {0.5f, 0.5f, 1});
  Engine::Vector2 pivot = SpriteExtensions::NormalizedPivot(s);
  EXPECT_NEAR(pivot.x, 0.25f, 1e-6f);
  EXPECT_NEAR(pivot.y, 0.0f, 1e-6f);
}

TEST_F(SpriteMeasures, TextureCoordinatesAndFlips) {
  struct Case {
    bool flipX, flipY;
    float left, top, right, bottom;
  };
  for (const Case& c : std::vector<Case>{{false, false, 0, 1, 1, 0}, {true, false, 1, 1, 0, 0},
                                         {false, true, 0, 0, 1, 1}, {true, true, 1, 0, 0, 1}}) {
    SCOPED_TRACE(testing::Message() << c.flipX << c.flipY);
    // No correct result is -1, so an output that was left unwritten shows up in the comparison.
    float l = -1, t = -1, r = -1, b = -1;
    SpriteExtensions::GetUVs(sprite.get(), l, t, r, b, c.flipX, c.flipY);
    EXPECT_EQ((std::vector<float>{l, t, r, b}), (std::vector<float>{c.left, c.top, c.right, c.bottom}));
  }
  Engine::Vector2 uv0, uv1, uv2, uv3;
  // The four corners come as bottom left, top left, bottom right, top right.
  SpriteExtensions::GetUVs(sprite.get(), uv0, uv1, uv2, uv3);
  EXPECT_EQ((std::vector<Engine::Vector2>{uv0, uv1, uv2, uv3}),
            (std::vector<Engine::Vector2>{{0, 0}, {0, 1}, {1, 0}, {1, 1}}));
  Engine::Vector2 corner{-1, -1}, size{-1, -1};
  SpriteExtensions::GetUVs(sprite.get(), corner, size);
  EXPECT_EQ(corner, (Engine::Vector2{0, 0}));
  EXPECT_EQ(size, (Engine::Vector2{1, 1}));

  float l = -1, t = -1, r = -1, b = -1;
  // The overloads differ on a null sprite: this one sets the edges to zero, while the one with
  // corner and size leaves its arguments as they were.
  SpriteExtensions::GetUVs(nullptr, l, t, r, b);
  EXPECT_EQ((std::vector<float>{l, t, r, b}), (std::vector<float>{0, 0, 0, 0}));
  SpriteExtensions::GetUVs(nullptr, corner, size);  // nothing written
  EXPECT_EQ(size, (Engine::Vector2{1, 1}));
}

TEST_F(SpriteMeasures, EdgesMoveFromTheCentreToThePivot) {
  struct Case {
    bool flipX, flipY;
    float left, top, right, bottom;
  };
  // Edges laid out round the centre: 2 wide, 1 high.
  for (const Case& c : std::vector<Case>{{false, false, -0.5f, 1.0f, 1.5f, 0.0f},
                                         {true, false, -1.5f, 1.0f, 0.5f, 0.0f},
                                         {false, true, -0.5f, 0.0f, 1.5f, -1.0f}}) {
    SCOPED_TRACE(testing::Message() << c.flipX << c.flipY);
    float l = -1, t = 0.5f, r = 1, b = -0.5f;
    // The pivot lies 0.5 from the left, the centre 1.0, so x shifts by 0.5 and -1..1 becomes
    // -0.5..1.5. The pivot on the bottom edge lifts y by 0.5. A flip mirrors the result about the
    // pivot, which gives -1.5..0.5 for x.
    SpriteExtensions::FixPosByPivot(sprite.get(), l, t, r, b, c.flipX, c.flipY);
    EXPECT_NEAR(l, c.left, 1e-6f);
    EXPECT_NEAR(t, c.top, 1e-6f);
    EXPECT_NEAR(r, c.right, 1e-6f);
    EXPECT_NEAR(b, c.bottom, 1e-6f);
  }
  float a = 1, z = 2;
  SpriteExtensions::Swap(a, z);
  EXPECT_EQ((std::vector<float>{a, z}), (std::vector<float>{2, 1}));
}

// Collects messages as text with the level as a prefix, "E:" or "W:", so that one list comparison
// covers level, wording and order.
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
  // The print level does not filter the event: ordinary lines still reach the listener and are
  // expected below. It is set back to `Log` at the end because the setting is shared by the whole
  // process.
  Engine::Debug::set_printLevel(Engine::LogType::Error);
  PDebug::Log("plain {0}");  // no arguments: not formatted
  PDebug::Log("red", Engine::Color(1, 0, 0));
  PDebug::Log("level {0} of {1}", 3, 10);
  PDebug::Log("{0:0.00}s", Engine::Color::Hex(0x12AB9F), 1.5f);
  PDebug::Log<Game::MotoEngine>("torque {0}", 7);
  PDebug::LogWarning("warn {0}", "x");
  // The condition in the name is the one that logs, as an error. The next call has the opposite
  // condition and must add nothing, so nine calls leave eight lines.
  PDebug::AssertIfTrue(true, "true {0}", 1);
  PDebug::AssertIfTrue(false, "never");
  PDebug::AssertIfFalse(false, "false {0}", 2);
  // `log` is a local variable, so the listener has to be removed before the test returns.
  Engine::Debug::messageLogged().Remove(&log, &LogLines::Add);
  Engine::Debug::set_printLevel(Engine::LogType::Log);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"plain {0}", "<color=#FF0000>red</color>", "level 3 of 10",
                                                 "<color=#12AB9F>1.50s</color>", "[Game.MotoEngine]:torque 7",
                                                 "W:warn x", "E:true 1", "E:false 2"}));
}

TEST(PDebug, CircleIsAClosedPolygon) {
  // Earlier tests may have left lines in the shared list, so the circle's own are found by
  // counting from here.
  size_t before = PDebug::Lines().size();
  // The last argument is the step in degrees: 360 / 90 = 4 segments. They start at the right, (1 +
  // 2, 1), go first to the top, (1, 3), and the last one returns to the start.
  PDebug::DrawCircle({1, 1, 0}, 2, 90);
  const auto& lines = PDebug::Lines();
  ASSERT_EQ(lines.size() - before, 4u);
  ExpectNear(lines[before].start, {3, 1, 0});
  ExpectNear(lines[before].end, {1, 3, 0});
  ExpectNear(lines.back().end, {3, 1, 0});
}

TEST(PDebug, LinesLastTheirDurationInRealTimeThenGoAndNothingPilesUp) {
  Engine::HeadlessHost host;  // 60 frames a second
  PDebug::Install();
  host.Step(2);  // lines other tests drew between frames have had their frame
  ASSERT_TRUE(PDebug::Lines().empty());
  PDebug::DrawLine({0, 0, 0}, {1, 0, 0}, Engine::Color(1, 0, 0), 0.5f);
  // The second vector of a ray is a direction, so the line ends at origin plus direction. No
  // duration is given, which limits it to one frame.
  PDebug::DrawRay({{0, 0, 0}, {0, 2, 0}}, Engine::Color(0, 1, 0));
  ASSERT_EQ(PDebug::Lines().size(), 2u);
  ExpectNear(PDebug::Lines().back().end, {0, 2, 0});

  host.Step();  // both drawn in this frame
  EXPECT_EQ(PDebug::Lines().size(), 2u);
  host.Step();  // the line without a duration showed for that one frame only
  ASSERT_EQ(PDebug::Lines().size(), 1u);
  EXPECT_FLOAT_EQ(PDebug::Lines()[0].end.x, 1.0f);
  Engine::Time::set_timeScale(0.0f);  // a paused game does not hold lines on screen
  // Two frames have taken about 0.03 s, so 0.4 s more stays under the duration of 0.5 and the next
  // 0.2 s goes past it. With the time scale at 0, a lifetime counted in game time would not end.
  host.StepSeconds(0.4f);
  EXPECT_EQ(PDebug::Lines().size(), 1u);
  host.StepSeconds(0.2f);
  EXPECT_TRUE(PDebug::Lines().empty());
  // The time scale is global, and the later frames and tests need it running again.
  Engine::Time::set_timeScale(1.0f);

  for (int frame = 0; frame < 300; ++frame) {
    PDebug::DrawCircle({0, 0, 0}, 1.0f, 90.0f);
    host.Step();
  }
  // Keeping them would have given 300 * 4 = 1200 lines.
  EXPECT_EQ(PDebug::Lines().size(), 4u);  // the last frame's circle only
}

// Takes its scene, host and pixel reading from the shared render fixture.
struct PDebugOverlay : rendertest::RenderScene {};

TEST_F(PDebugOverlay, ALineIsDrawnThroughTheMainCameraForItsDuration) {
  PDebug::Install();
  PDebug::DrawLine({-4, 1, 0}, {4, 1, 0}, Engine::Color(1, 0, 0), 0.25f);
  host->Step();
  // Two points along the line must be red, while a point below it stays black, which rules out a
  // fill of the whole picture.
  EXPECT_EQ(PixelAt({0, 1}), (Engine::Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt({3, 1}), (Engine::Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt({0, -1}), (Engine::Rgba8{0, 0, 0, 255}));
  // 0.3 s is longer than the line's 0.25 s, so the picture must be black again where the line was.
  host->StepSeconds(0.3f);
  EXPECT_EQ(PixelAt({0, 1}), (Engine::Rgba8{0, 0, 0, 255}));
}

}  // namespace
