// Every level the catalogue lists, normal and challenge, builds from the shipped
// assets and is sound to ride: a start above the ground, a finish standing on
// it, closed terrain outlines, checkpoints in riding order, star times that
// rise from three stars to one, a background that exists, scenery standing on
// the ground and no solid object buried in the terrain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/ChainCollider2D.h"
#include "Engine/Physics2D/CircleCollider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Render/PolygonRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/Data/GameFactory.h"
#include "Game/Data/PrefabFactory.h"
#include "Game/Gameplay/Checkpoint.h"
#include "Game/Gameplay/Finish.h"
#include "Game/Gameplay/Level.h"
#include "Game/Gameplay/Terrain.h"
#include "Game/LevelObjects/Moving/ObjectTriggerMove.h"
#include "Game/Types/GameTypes.h"

namespace {

using Engine::Vector2;

// Turns each level's terrain into world-space polygons and tests points and shapes against them.
// CatalogueLevels lists the level names under a host of its own, and for every test case the
// LevelSet constructor registers the types, creates the manager object and then builds the named
// level, in that order. It fills terrain_ and terrainObjects_ together, so an index means the same
// terrain in both. The free functions do the geometry, and the tests combine them with the level's
// own data.
struct Outline {
  std::vector<Vector2> points;  // world space, closed (last joins first)
};

// Each segment's ends must lie strictly on opposite sides of the other, so touching or collinear
// segments do not count. For (0,0)-(2,2) and (0,2)-(2,0) the four values are -4, 4, 4 and -4,
// which is a crossing.
bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
  auto cross = [](Vector2 o, Vector2 p, Vector2 q) { return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x); };
  float d1 = cross(c, d, a), d2 = cross(c, d, b), d3 = cross(a, b, c), d4 = cross(a, b, d);
  return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

// Counts the edges to the right of p at its height; an odd number means inside. An empty outline
// gives false, since the loop body never runs.
bool Inside(const Outline& o, Vector2 p) {
  bool in = false;
  for (size_t i = 0, j = o.points.size() - 1; i < o.points.size(); j = i++) {
    Vector2 a = o.points[i], b = o.points[j];
    // Treating a.y and b.y with the same strict comparison counts a shared corner once and skips
    // level edges, so the division never has a zero divisor.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// The highest terrain surface at x that lies no higher than `below`.
std::optional<float> GroundUnder(const std::vector<Outline>& terrain, float x, float below) {
  std::optional<float> best;
  for (const Outline& o : terrain)
    for (size_t i = 0; i < o.points.size(); ++i) {
      Vector2 a = o.points[i], b = o.points[(i + 1) % o.points.size()];
      // Vertical edges are skipped, as interpolating along them would divide by zero; the edges
      // that meet them still supply the corner heights.
      if (a.x == b.x || x < std::min(a.x, b.x) || x > std::max(a.x, b.x)) continue;
      float y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
      // Every edge is a candidate, undersides included, and the highest one within the limit wins.
      // With surfaces at 0 and 3, a limit of 2 gives 0.
      if (y <= below && (!best || y > *best)) best = y;
    }
  return best;
}

struct CatalogueLevel {
  std::string name;
  bool challenge;
};

std::vector<CatalogueLevel> CatalogueLevels() {
  // Called to produce the test parameters, before any LevelSet fixture exists, so it does the
  // whole setup itself. Only names and flags are returned, which stay valid after the local host
  // is gone.
  Game::RegisterGameTypes();
  std::vector<CatalogueLevel> out;
  Engine::HeadlessHost host;
  Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("ScriptableObjectManager"));
  for (const auto& t : Game::GameFactory::LevelPrefabs()) out.push_back({t.name(), false});
  for (const auto& t : Game::GameFactory::LevelChallengePrefabs()) out.push_back({t.name(), true});
  return out;
}

class LevelSet : public ::testing::TestWithParam<CatalogueLevel> {
 protected:
  LevelSet() {
    Game::RegisterGameTypes();
    Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("ScriptableObjectManager"));
    auto* tpl = Engine::AssetDatabase::Load<Engine::Template>(GetParam().name);
    level_ = Engine::Instantiate(*tpl);
    std::vector<Game::Terrain*> terrains;
    level_->GetComponentsInChildren(terrains);
    for (Game::Terrain* t : terrains) {
      Outline o;
      // Outline points are relative to the terrain object, so they are moved to world space to be
      // comparable with positions elsewhere in the level.
      for (Vector2 p : t->Outline()) {
        Engine::Vector3 w = t->transform()->TransformPoint({p.x, p.y, 0});
        o.points.push_back({w.x, w.y});
      }
      terrain_.push_back(std::move(o));
      terrainObjects_.push_back(t->gameObject());
    }
  }

  // A point that should rest on the ground: the surface lies from `sunk` below to `lift` above it.
  void ExpectOnGround(const std::string& what, Engine::Vector3 p, float sunk, float lift) {
    // Adding sunk lets the surface lie slightly above the point. With sunk 0.05 and lift 1.5, a
    // point at y 2 accepts ground from 0.5 to 2.05.
    std::optional<float> g = GroundUnder(terrain_, p.x, p.y + sunk);
    // A failed ASSERT leaves only this helper; the calling test carries on.
    ASSERT_TRUE(g) << what << " at x " << p.x << " has no ground below it";
    EXPECT_LE(p.y - *g, lift) << what << " at x " << p.x << " floats " << p.y - *g << " above the ground";
  }

  bool IsTerrain(const Engine::GameObject* go) const {
    for (const Engine::GameObject* t : terrainObjects_)
      if (go == t) return true;
    return false;
  }

  // A member, so it is already constructed when the constructor body instantiates the manager and
  // the level.
  Engine::HeadlessHost host_;
  Engine::GameObject* level_ = nullptr;
  std::vector<Outline> terrain_;
  std::vector<Engine::GameObject*> terrainObjects_;
};

TEST_P(LevelSet, HasAStartAFinishAndFairStarTimes) {
  auto* level = level_->GetComponent<Game::Level>();
  ASSERT_NE(level, nullptr) << "the template's root carries no Level";
  ExpectOnGround("the start", level->StartPos(), 0.05f, 1.5f);

  std::vector<Game::Finish*> finishes;
  level_->GetComponentsInChildren(finishes);
  ASSERT_EQ(finishes.size(), 1u) << "a level has exactly one finish";
  auto* trigger = finishes[0]->GetComponent<Engine::BoxCollider2D>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->isTrigger());
  Engine::Vector3 finish = finishes[0]->transform()->position();
  ExpectOnGround("the finish", finish, 0.05f, 0.3f);
  EXPECT_GT(finish.x, level->StartPos().x + 50.0f) << "the finish lies ahead of the start";

  EXPECT_GT(level->TimeGet3Star(), 0);
  EXPECT_LT(level->TimeGet3Star(), level->TimeGet2Star());
  EXPECT_LT(level->TimeGet2Star(), level->TimeGet1Star());
  EXPECT_GE(level->BackgroundID(), 1);
  // Background numbers start at 1, so the count itself is the highest valid one.
  EXPECT_LE(level->BackgroundID(), static_cast<int>(Game::PrefabFactory::Backgrounds().size()));
}

TEST_P(LevelSet, TerrainIsClosedDrawnAndCollided) {
  ASSERT_FALSE(terrain_.empty()) << "a level needs ground";
  for (size_t k = 0; k < terrain_.size(); ++k) {
    const Engine::GameObject* go = terrainObjects_[k];
    SCOPED_TRACE(go->name());
    const auto& pts = terrain_[k].points;
    ASSERT_GE(pts.size(), 3u);
    EXPECT_EQ(go->tag(), "Ground");
    auto* chain = go->GetComponent<Engine::ChainCollider2D>();
    ASSERT_NE(chain, nullptr) << "terrain without a collider";
    EXPECT_TRUE(chain->loop());
    EXPECT_NE(go->GetComponent<Engine::PolygonRenderer>(), nullptr) << "terrain that is not drawn";
    float area = 0.0f;
    for (size_t i = 0; i < pts.size(); ++i) {
      Vector2 a = pts[i], b = pts[(i + 1) % pts.size()];
      // Sums to twice the signed area. The clockwise square (0,0), (0,1), (1,1), (1,0) gives -2.
      area += a.x * b.y - b.x * a.y;
      // Starting at i + 2 skips the next edge, which shares a corner with this one, and tests each
      // remaining pair once.
      for (size_t j = i + 2; j < pts.size(); ++j) {
        if (i == 0 && j == pts.size() - 1) continue;  // neighbours through the closing edge
        ASSERT_FALSE(SegmentsCross(a, b, pts[j], pts[(j + 1) % pts.size()]))
            << "the outline crosses itself near (" << a.x << ", " << a.y << ")";
      }
    }
    EXPECT_LT(area, 0.0f) << "outlines run clockwise, so the surface faces up";
  }
}

TEST_P(LevelSet, CheckpointsStandOnTheGroundInRidingOrder) {
  std::vector<Game::Checkpoint*> checkpoints;
  level_->GetComponentsInChildren(checkpoints);
  // Starting from the bike's x makes the first checkpoint lie beyond the start as well.
  float last = level_->GetComponent<Game::Level>()->StartPos().x;
  std::vector<Game::Finish*> finishes;
  level_->GetComponentsInChildren(finishes);
  ASSERT_FALSE(finishes.empty());
  // The order is that of the search through the level's children, so checkpoints must be listed
  // there in the order they are ridden. Two at the same x fail too.
  for (Game::Checkpoint* c : checkpoints) {
    Engine::Vector3 p = c->transform()->position();
    ExpectOnGround(c->gameObject()->name(), p, 0.05f, 0.3f);
    EXPECT_GT(p.x, last) << c->gameObject()->name() << " is out of riding order";
    last = p.x;
  }
  EXPECT_LT(last, finishes[0]->transform()->position().x) << "a checkpoint lies past the finish";
}

TEST_P(LevelSet, SceneryStandsOnTheGroundAndNothingSolidIsBuried) {
  // Scenery: the level's own sprite-only children (trees, rocks, signs) rest on the ground.
  for (int i = 0; i < level_->transform()->childCount(); ++i) {
    Engine::GameObject* go = level_->transform()->GetChild(i)->gameObject();
    if (!go->GetComponent<Engine::SpriteRenderer>() || go->GetComponent<Engine::Collider2D>() ||
        go->GetComponent<Engine::Rigidbody2D>() || go->GetComponent<Game::Finish>())
      continue;
    // Scenery may be sunk by up to half a unit but may float by no more than 0.1.
    ExpectOnGround(go->name(), go->transform()->position(), 0.5f, 0.1f);
  }
  // Solid shapes of objects start clear of the terrain (a body inside it would be shot out or stuck),
  // except a mover that waits hidden in the ground until the bike comes (a rising ramp).
  std::vector<Engine::Collider2D*> colliders;
  level_->GetComponentsInChildren(colliders);
  for (Engine::Collider2D* c : colliders) {
    if (c->isTrigger() || IsTerrain(c->gameObject()) || !c->enabled() ||
        c->GetComponent<Game::ObjectTriggerMove>())
      continue;
    // The offset is in the collider's own space, so it goes through the transform too. Only the
    // centre is tested; a shape whose edge alone dips into the ground passes.
    Engine::Vector3 centre = c->transform()->TransformPoint({c->offset().x, c->offset().y, 0});
    for (const Outline& o : terrain_)
      EXPECT_FALSE(Inside(o, {centre.x, centre.y}))
          << c->gameObject()->name() << " at (" << centre.x << ", " << centre.y << ") is buried in the terrain";
  }
}

// Becomes part of the test's name, so level names must be unique and use only letters, digits and
// underscores.
std::string Name(const ::testing::TestParamInfo<CatalogueLevel>& info) { return info.param.name; }
// GoogleTest picks this up to show a failing parameter by its level name instead of raw bytes.
void PrintTo(const CatalogueLevel& level, std::ostream* os) { *os << level.name; }

INSTANTIATE_TEST_SUITE_P(Catalogue, LevelSet, ::testing::ValuesIn(CatalogueLevels()), Name);

TEST(LevelSetCatalogue, ListsEnoughLevelsAndVariesTheBackgrounds) {
  std::vector<CatalogueLevel> levels = CatalogueLevels();
  int normal = static_cast<int>(std::count_if(levels.begin(), levels.end(), [](auto& l) { return !l.challenge; }));
  EXPECT_GE(normal, 30);
  EXPECT_GE(static_cast<int>(levels.size()) - normal, 7);
  // The host used inside CatalogueLevels is gone by now, so building the levels needs a new one
  // with its own manager object.
  Engine::HeadlessHost host;
  Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("ScriptableObjectManager"));
  std::vector<int> used;
  for (const CatalogueLevel& l : levels) {
    auto* tpl = Engine::AssetDatabase::Load<Engine::Template>(l.name);
    Engine::GameObject* go = Engine::Instantiate(*tpl);
    used.push_back(go->GetComponent<Game::Level>()->BackgroundID());
  }
  std::sort(used.begin(), used.end());
  // std::unique drops only neighbouring duplicates, which is why the list is sorted first: 2, 1, 2
  // becomes 1, 2, 2 and then 1, 2.
  used.erase(std::unique(used.begin(), used.end()), used.end());
  EXPECT_EQ(used.size(), Game::PrefabFactory::Backgrounds().size()) << "every background is shown somewhere";
}

}  // namespace
