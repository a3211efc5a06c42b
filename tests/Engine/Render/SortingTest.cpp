// Draw order: sorting layer, then order in layer, then depth, then joining;
// what is off camera is not drawn; what is drawn last shows on top.
#include <gtest/gtest.h>

#include "Engine/Render/SortingLayers.h"
#include "RenderScene.h"

namespace rendertest {
namespace {

using SortingOrder = RenderScene;

TEST_F(SortingOrder, LayerThenOrderThenDepthThenJoining) {
  Sprite* s = SquareSprite("Square", Color::white());
  struct Case {
    const char* name;
    const char* layer;
    int order;
    float z;
  } cases[] = {
      // Listed in the order they must draw, but created shuffled below.
      {"background", "Background", 50, 0},  {"default far", "Default", 0, 5},   {"default near", "Default", 0, -1},
      {"default near later", "Default", 0, -1}, {"default order 1", "Default", 1, 9}, {"unknown layer order 2", "NoSuchLayer", 2, 0},
      {"effects", "Effects", -100, 0},
  };
  // Shuffled, except that the tie "default near" joins before "default near later".
  const int creation[] = {6, 2, 0, 5, 1, 3, 4};
  for (int idx : creation) Place(cases[idx].name, s, {0, 0, cases[idx].z}, cases[idx].order, cases[idx].layer);

  std::vector<Renderer*> drawn;
  RenderSystem::CollectVisible(*camera, drawn);
  ASSERT_EQ(drawn.size(), std::size(cases));
  for (size_t i = 0; i < drawn.size(); ++i) EXPECT_EQ(drawn[i]->gameObject()->name(), cases[i].name) << "place " << i;
}

TEST_F(SortingOrder, CullsWhatTheCameraCannotSeeAndSkipsDisabled) {
  Sprite* s = SquareSprite("Square", Color::white());
  Place("inside", s, {4.4f, 2.0f, 0});
  Place("overlapping the edge", s, {5.4f, 0, 0});
  Place("outside", s, {5.6f, 0, 0});
  SpriteRenderer* off = Place("disabled", s, {0, 0, 0});
  off->set_enabled(false);
  std::vector<Renderer*> drawn;
  RenderSystem::CollectVisible(*camera, drawn);
  std::vector<std::string> names;
  for (Renderer* r : drawn) names.push_back(r->gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"inside", "overlapping the edge"}));
}

TEST_F(SortingOrder, LaterInOrderCoversEarlierOnScreen) {
  Sprite* red = SquareSprite("Red", Color(1, 0, 0));
  Sprite* blue = SquareSprite("Blue", Color(0, 0, 1));
  SpriteRenderer* front = Place("red", red, {0, 0, 0}, 5);
  Place("blue", blue, {0, 0, 0}, 1);
  EXPECT_EQ(PixelAt({0, 0}), (Rgba8{255, 0, 0, 255}));
  front->set_sortingOrder(0);
  EXPECT_EQ(PixelAt({0, 0}), (Rgba8{0, 0, 255, 255}));
  front->set_color(Color(1, 0, 0, 0.5f));
  front->set_sortingOrder(9);  // half-transparent red over blue
  Rgba8 mixed = PixelAt({0, 0});
  EXPECT_NEAR(mixed.r, 128, 3);
  EXPECT_NEAR(mixed.b, 127, 3);
  EXPECT_EQ(PixelAt({3, 2}), (Rgba8{0, 0, 0, 255}));  // background where nothing is
}

TEST_F(SortingOrder, LayerListIsReplaceableAndKeepsDefault) {
  std::vector<std::string> saved = SortingLayers::names();
  SortingLayers::Set({"Back", "Front"});
  EXPECT_TRUE(SortingLayers::Exists("Default"));
  EXPECT_LT(SortingLayers::ValueOf("Default"), SortingLayers::ValueOf("Back"));
  EXPECT_EQ(SortingLayers::ValueOf("Missing"), SortingLayers::ValueOf("Default"));
  SortingLayers::Set(saved);
}

}  // namespace
}  // namespace rendertest
