// Ground is one outline that both the wheels and the eye see: the chain
// collider gets it as a closed loop and the renderer draws the same points.
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Physics2D/ChainCollider2D.h"
#include "Engine/Physics2D/CircleCollider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Render/PolygonRenderer.h"
#include "Game/Gameplay/Terrain.h"
#include "Game/Types/GameTypes.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;

struct TerrainTest : ::testing::Test {
  Engine::HeadlessHost host;
  TerrainTest() { Game::RegisterGameTypes(); }

  static GameObject* Ground(const std::vector<Vector2>& outline) {
    GameObject* g = GameObject::Create("Ground");
    g->AddComponent<Engine::ChainCollider2D>();
    g->AddComponent<Engine::PolygonRenderer>();
    g->AddComponent<Game::Terrain>()->SetOutline(outline);
    return g;
  }
};

TEST_F(TerrainTest, TheOutlineBecomesAClosedChainAndTheDrawnShape) {
  // A hill: flat, up to 2, down again, then the body below.
  const std::vector<Vector2> hill = {{-10, 0}, {0, 0}, {5, 2}, {10, 0}, {20, 0}, {20, -10}, {-10, -10}};
  GameObject* g = Ground(hill);
  const auto* chain = g->GetComponent<Engine::ChainCollider2D>();
  EXPECT_TRUE(chain->loop());
  EXPECT_EQ(chain->points(), hill);
  EXPECT_EQ(g->GetComponent<Engine::PolygonRenderer>()->points(), hill);

  // A ball dropped on the crest comes to rest on the drawn top, not inside the body.
  GameObject* ball = GameObject::Create("Ball");
  ball->transform()->set_position({5, 4, 0});
  ball->AddComponent<Engine::Rigidbody2D>();
  ball->AddComponent<Engine::CircleCollider2D>()->set_radius(0.5f);
  host.StepSeconds(0.5f);
  EXPECT_GT(ball->transform()->position().y, 2.0f);
}

TEST_F(TerrainTest, TooShortAnOutlineIsRefusedWithAMessageAndLeavesTheShapesAlone) {
  const std::vector<Vector2> box = {{0, 0}, {4, 0}, {4, -2}, {0, -2}};
  GameObject* g = Ground(box);
  g->GetComponent<Game::Terrain>()->SetOutline({{0, 0}, {1, 0}});
  EXPECT_EQ(g->GetComponent<Engine::ChainCollider2D>()->points(), box);
  EXPECT_EQ(g->GetComponent<Engine::PolygonRenderer>()->points(), box);
}

}  // namespace
