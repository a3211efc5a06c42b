// Pointer hit testing in the world: the front-most drawn thing under the
// pointer, by its visible pixels.
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/Render/PolygonRenderer.h"
#include "RenderScene.h"

namespace rendertest {
namespace {

using PointerPick = RenderScene;

TEST_F(PointerPick, FrontMostVisibleRendererUnderThePointer) {
  VectorShape disc;
  disc.type = "circle";
  disc.center = {1, 1};
  disc.radius = 1;
  auto ball = Sprite::FromShapes("Ball", {disc}, {2, 2}, {0.5f, 0.5f}, 32);
  SpriteRenderer* back = Place("back", SquareSprite("Board", Color::white(), 2.0f), {0, 0, 0}, 0);
  SpriteRenderer* front = Place("front", ball.get(), {0, 0, 0}, 1);
  GameObject* ground = GameObject::Create("ground");
  auto* poly = ground->AddComponent<PolygonRenderer>();
  poly->set_points({{-5, -2.5f}, {5, -2.5f}, {5, -1.5f}, {-5, -2.0f}});

  struct Case {
    Vector2 world;
    Renderer* expected;
  } cases[] = {
      {{0, 0}, front},       // the ball's centre
      {{0.9f, 0.9f}, back},  // the ball's transparent corner: the board beneath
      {{3, 0}, nullptr},     // nothing there
      {{4, -1.8f}, poly},    // inside the sloped ground
      {{-4, -1.8f}, nullptr},  // above the ground's low end
  };
  for (const Case& c : cases) {
    Vector3 s = camera->WorldToScreenPoint({c.world.x, c.world.y, 0});
    EXPECT_EQ(RenderSystem::Pick(*camera, {s.x, s.y}), c.expected) << c.world.x << "," << c.world.y;
  }
  // Turned a quarter, a long thin sprite is hit along its new direction.
  SpriteRenderer* bar = Place("bar", SquareSprite("Dot", Color::white(), 0.2f), {3, 0, 0}, 5);
  bar->transform()->set_localScale({10, 1, 1});
  bar->transform()->set_eulerAngles({0, 0, 90});
  Vector3 above = camera->WorldToScreenPoint({3, 0.8f, 0});
  EXPECT_EQ(RenderSystem::Pick(*camera, {above.x, above.y}), bar);
  Vector3 beside = camera->WorldToScreenPoint({3.8f, 0, 0});
  EXPECT_EQ(RenderSystem::Pick(*camera, {beside.x, beside.y}), nullptr);
}

TEST_F(PointerPick, AnInjectedTapFindsWhatItTouched) {
  SpriteRenderer* target = Place("target", SquareSprite("Square", Color::white()), {-2, 1, 0});
  Renderer* picked = nullptr;
  Event<const PointerEvent&>::Listener onTap = [&](const PointerEvent& e) {
    if (e.phase == PointerPhase::Down) picked = RenderSystem::Pick(*camera, e.position);
  };
  Input::onPointer.Add(onTap);
  Vector3 s = camera->WorldToScreenPoint({-2, 1, 0});
  Input::InjectPointerDown(0, {s.x, s.y});
  host->Step();
  Input::onPointer.Remove(onTap);
  EXPECT_EQ(picked, target);
}

}  // namespace
}  // namespace rendertest
