// Overlap queries, outline checks where Box2D would abort, convex splitting,
// one-sided terrain, and what fast bodies pass through.
#include <box2d/box2d.h>

#include "Engine/Physics2D/EdgeCollider2D.h"
#include "Engine/Physics2D/PolygonCollider2D.h"
#include "PhysicsFixture.h"

namespace physics_test {
namespace {

class QueryTest : public PhysicsTest {};

// All rows query one world that is never stepped, so colliders have to be visible to queries as
// soon as they are set up.
TEST_F(QueryTest, OverlapCircleAllIsExactOncePerColliderAndFiltered) {
  GameObject* box = Make("Box", {0, 0});
  Box(box, {1, 1});
  GameObject* chain = Make("Chain", {0, 0});
  // Five points give four segments, all at y = -2. The circle of radius 2.5 at (0, -2) touches all
  // four, yet the chain must be listed once.
  chain->AddComponent<ChainCollider2D>()->set_points({{-3, -2}, {-1, -2}, {0, -2}, {1, -2}, {3, -2}});
  GameObject* high = Make("High", {5, 0});
  high->set_layer(20);
  Box(high, {1, 1});
  GameObject* off = Make("Off", {-5, 0});
  Rigidbody2D* offBody = Body(off);
  Box(off, {1, 1});
  offBody->set_simulated(false);
  GameObject* trigger = Make("Trigger", {0, 5});
  Box(trigger, {1, 1})->set_isTrigger(true);

  struct Row {
    const char* name;
    Vector2 at;
    float radius;
    int mask;
    std::vector<std::string> expected;
  };
  // In the first row the circle's near edge is at 0.76 - 0.2 = 0.56. That is past the face at 0.5
  // but within the 0.1 by which Box2D pads a fixture's bounding box, so a broad-phase answer alone
  // would include it. In the second row the edge is at 0.69 - 0.2 = 0.49, just inside the face.
  const std::vector<Row> rows = {
      {"inside the padded box but 0.05 clear of the face", {0.5f + 0.05f + 0.01f + 0.2f, 0}, 0.2f, Physics2D::kAllLayers, {}},
      {"touching the face", {0.5f + 0.19f, 0}, 0.2f, Physics2D::kAllLayers, {"Box"}},
      {"over several chain segments: once", {0, -2}, 2.5f, Physics2D::kAllLayers, {"Box", "Chain"}},
      {"layer 20 with its bit", {5, 0}, 0.1f, 1 << 20, {"High"}},
      {"layer 20 without its bit", {5, 0}, 0.1f, ~(1 << 20), {}},
      {"a body out of the simulation", {-5, 0}, 0.1f, Physics2D::kAllLayers, {}},
      {"triggers count", {0, 5}, 0.1f, Physics2D::kAllLayers, {"Trigger"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<std::string> names;
    for (Collider2D* c : Physics2D::OverlapCircleAll(row.at, row.radius, row.mask)) names.push_back(c->gameObject()->name());
    // The order of overlap results is not under test, so names are sorted and the expected lists
    // must be alphabetical. A collider reported twice would still show up as a repeated name.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, row.expected);
  }
  // The fixture's teardown does not restore this flag, so the test sets it back itself. The check
  // in between is an EXPECT, which carries on after a failure and lets the restoring line run.
  Physics2D::set_queriesHitTriggers(false);
  EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 5}, 0.1f).empty());
  Physics2D::set_queriesHitTriggers(true);
}

TEST_F(QueryTest, RaycastAllMeetsEachColliderOnceNearestFirst) {
  GameObject* box = Make("Box", {0, 2});
  Box(box, {1, 1});
  GameObject* ground = Make("Ground", {0, 0});
  ground->AddComponent<ChainCollider2D>()->set_points({{-3, 0}, {-1, 0}, {0, 0}, {1, 0}, {3, 0}});
  GameObject* trigger = Make("Trigger", {0, 4});
  Box(trigger, {1, 1})->set_isTrigger(true);
  std::vector<RaycastHit2D> hits;
  auto names = [&] {
    std::vector<std::string> out;
    for (const RaycastHit2D& h : hits) out.push_back(h.collider->gameObject()->name());
    return out;
  };

  // The ray meets top faces at y = 4.5, 2.5 and 0, at distances 5.5, 7.5 and 10. At x = 0 it
  // strikes the point shared by two chain segments, where the ground could easily be reported
  // twice.
  Physics2D::RaycastAll({0, 10}, {0, -1}, 20, Physics2D::kAllLayers, hits);
  EXPECT_EQ(names(), (std::vector<std::string>{"Trigger", "Box", "Ground"}));
  // Stops the test here if the count is wrong, since the lines below index into the list.
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_NEAR(hits[1].distance, 7.5f, 1e-4f);
  EXPECT_NEAR(hits[2].point.y, 0.0f, 1e-4f);
  EXPECT_NEAR(hits[2].normal.y, 1.0f, 1e-4f);

  Physics2D::set_queriesHitTriggers(false);
  // Nine units down from y = 10 ends at y = 1, past the box but short of the ground. If the
  // direction were not normalised, the ray would run 5 × 9 = 45 units and reach the ground too.
  Physics2D::RaycastAll({0, 10}, {0, -5}, 9, Physics2D::kAllLayers, hits);  // the direction's length does not matter
  EXPECT_EQ(names(), (std::vector<std::string>{"Box"}));
  Physics2D::set_queriesHitTriggers(true);
  // Short of the ground: nothing; a ray of no length meets nothing.
  Physics2D::RaycastAll({2, 10}, {0, -1}, 9.5f, Physics2D::kAllLayers, hits);
  // The ray at x = 2 passes beside both boxes and ends at y = 0.5. The list still held "Box" from
  // the call before, so this also shows that a query clears old results.
  EXPECT_TRUE(hits.empty());
  Physics2D::RaycastAll({0, 10}, {0, 0}, 20, Physics2D::kAllLayers, hits);
  EXPECT_TRUE(hits.empty());
}

TEST_F(QueryTest, RaycastGivesTheNearestColliderItsFilterTakes) {
  // Reported by Box2D in no particular order; the answer must not depend on it.
  GameObject* trigger = Make("Trigger", {0, 4});
  Box(trigger, {1, 1})->set_isTrigger(true);
  Box(Make("Box", {0, 2}), {1, 1});
  GameObject* ground = Make("Ground", {0, 0});
  ground->AddComponent<ChainCollider2D>()->set_points({{-3, 0}, {-1, 0}, {0, 0}, {1, 0}, {3, 0}});
  GameObject* high = Make("High", {2, 2});
  high->set_layer(20);
  Box(high, {1, 1});
  struct Row {
    const char* name;
    Vector2 from;
    float distance;
    int mask;
    // Null takes every collider the mask lets through. The lambdas below capture nothing, so they
    // convert to this plain function pointer.
    bool (*accept)(const Collider2D&);
    const char* expected;  // null: no hit
    // Expected height of the hit. Every ray starts at y = 10 and points straight down, so the
    // distance follows from it: the box top at 2.5 gives 7.5.
    float y;
  };
  // The fourth ray ends at y = 5, above the trigger's top at 4.5. The last one runs through the
  // box on layer 20, whose bit is cleared in the mask, and must go on to the ground behind it.
  const Row rows[] = {
      {"the nearest of all", {0, 10}, 20, Physics2D::kAllLayers, nullptr, "Trigger", 4.5f},
      {"past what the filter refuses", {0, 10}, 20, Physics2D::kAllLayers,
       [](const Collider2D& c) { return !c.isTrigger(); }, "Box", 2.5f},
      {"a filter that takes only the ground", {0, 10}, 20, Physics2D::kAllLayers,
       [](const Collider2D& c) { return c.gameObject()->name() == "Ground"; }, "Ground", 0.0f},
      {"short of everything", {0, 10}, 5, Physics2D::kAllLayers, nullptr, nullptr, 0.0f},
      {"a layer left out of the mask", {2, 10}, 20, ~(1 << 20), nullptr, "Ground", 0.0f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RaycastHit2D hit;
    const bool found = Physics2D::Raycast(row.from, {0, -1}, row.distance, row.mask, hit, row.accept);
    // Fatal on a mismatch, because the checks below use the hit's collider and a non-null expected
    // name.
    ASSERT_EQ(found, row.expected != nullptr);
    if (!found) continue;
    EXPECT_EQ(hit.collider->gameObject()->name(), row.expected);
    EXPECT_NEAR(hit.point.y, row.y, 1e-4f);
    EXPECT_NEAR(hit.distance, 10.0f - row.y, 1e-4f);
  }
}

TEST_F(QueryTest, OutlinesBox2DWouldAbortOnAreRefusedWithAnError) {
  struct Row {
    const char* name;
    std::vector<Vector2> points;
    bool accepted;
    int minPieces;
  };
  std::vector<Vector2> nine;
  // Nine points on the unit circle are convex, but one more than the eight vertices Box2D allows
  // in a polygon, so at least two pieces are needed.
  for (int i = 0; i < 9; ++i) {
    float a = 2.0f * b2_pi * static_cast<float>(i) / 9.0f;
    nine.push_back({std::cos(a), std::sin(a)});
  }
  std::vector<Vector2> star;  // concave, into many pieces: the split's kept lists then serve smaller outlines
  for (int i = 0; i < 16; ++i) {
    // Even points lie at radius 1 and odd ones at 0.5, which makes eight tips with an inward
    // corner between each pair.
    float a = 2.0f * b2_pi * static_cast<float>(i) / 16.0f, r = i % 2 ? 0.5f : 1.0f;
    star.push_back({r * std::cos(a), r * std::sin(a)});
  }
  // The bow tie's edges (0, 0)-(1, 1) and (1, 0)-(0, 1) cross at (0.5, 0.5), so it is not a simple
  // outline. In the last row, dropping the repeated (1, 0) and the collinear (0.5, 0) leaves the
  // four corners of a plain square.
  const std::vector<Row> rows = {
      {"nine points: split", nine, true, 2},
      {"collinear points", {{0, 0}, {1, 0}, {2, 0}}, false, 0},
      {"a 1 mm triangle", {{0, 0}, {0.001f, 0}, {0, 0.001f}}, false, 0},
      {"two points", {{0, 0}, {1, 1}}, false, 0},
      {"a bow tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false, 0},
      {"a star of sixteen points", star, true, 4},
      {"an L, clockwise", {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}}, true, 2},
      {"a square with a repeated and a collinear point", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, true, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Errors pile up over the whole test, so they are cleared for each row to be judged alone.
    errors.clear();
    GameObject* go = Make("Shape", {0, 0});
    Rigidbody2D* rb = Body(go);
    auto* poly = go->AddComponent<PolygonCollider2D>();
    poly->set_points(row.points);
    EXPECT_EQ(errors.empty(), row.accepted);
    if (row.accepted) {
      EXPECT_GE(poly->shapeCount(), row.minPieces);
      float area = 0.0f;  // density 1: the pieces' masses add up to the outline's area
      for (b2Fixture* f : poly->fixtures()) {
        b2MassData md;
        f->GetMassData(&md);
        area += md.mass;
      }
      // The shoelace sum is twice the signed area, with a sign that depends on the winding, hence
      // the absolute value and the half below. The clockwise L sums to 6 in size, giving an area
      // of 3. Pieces that overlap or leave gaps would make the masses disagree with it.
      float expected = 0.0f;
      for (size_t i = 0; i < row.points.size(); ++i)
        expected += Vector2::Cross(row.points[i], row.points[(i + 1) % row.points.size()]);
      EXPECT_NEAR(area, std::fabs(expected) * 0.5f, 0.02f);
    } else {
      EXPECT_EQ(poly->shapeCount(), 0);
    }
    // Checked for refused outlines as well: a body whose collider has no shapes must still report
    // a positive mass.
    EXPECT_GT(rb->mass(), 0.0f);
    Object::DestroyImmediate(go);
  }
}

TEST_F(QueryTest, OtherDegenerateShapesAreRefused) {
  GameObject* go = Make("Shapes", {0, 0});
  Box(go, {0, 1});
  Circle(go, 0.0f);
  go->AddComponent<ChainCollider2D>()->set_points({{0, 0}, {0.001f, 0}});
  go->AddComponent<EdgeCollider2D>()->set_points({{1, 1}});
  // One error for each of the four: a box of no width, a circle of no radius, a chain whose points
  // are 1 mm apart, and an edge with a single point.
  EXPECT_EQ(errors.size(), 4u);
  // Squashed flat after it was built: the next step rebuilds it and refuses.
  GameObject* squashed = Make("Squashed", {0, 0});
  Box(squashed, {1, 1});
  squashed->transform()->set_localScale({1, 0, 1});
  Step();
  // The count carries on from the four above, so the flattened box adds exactly one.
  EXPECT_EQ(errors.size(), 5u);
  EXPECT_EQ(squashed->GetComponent<BoxCollider2D>()->shapeCount(), 0);
}

TEST_F(QueryTest, TerrainChainsAreSolidOnTheRightAndLoopsInside) {
  struct Row {
    const char* name;
    std::vector<Vector2> points;
    bool loop;
    bool holds;  // a ball dropped from above stays on top
  };
  // Going left to right, the right-hand side is below the line, so a ball above is held; reversed,
  // the same line lets it through. The two loops list one rectangle in opposite windings and
  // expect the same result, so winding must not matter once the outline is closed.
  const std::vector<Row> rows = {
      {"ground authored left to right", {{-5, 0}, {5, 0}}, false, true},
      {"ground authored right to left", {{5, 0}, {-5, 0}}, false, false},
      {"closed, counter-clockwise", {{-5, -1}, {5, -1}, {5, 0}, {-5, 0}}, true, true},
      {"closed, clockwise", {{-5, 0}, {5, 0}, {5, -1}, {-5, -1}}, true, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GameObject* ground = Make("Ground", {0, 0});
    auto* chain = ground->AddComponent<ChainCollider2D>();
    chain->set_loop(row.loop);
    chain->set_points(row.points);
    GameObject* ball = Make("Ball", {0, 1});
    Rigidbody2D* rb = Body(ball);
    Circle(ball, 0.25f);
    // In 1.2 s a free ball falls about 7 m, ending far below zero, while a held one rests near its
    // radius of 0.25. The sign of y is enough to tell them apart.
    Step(60);
    EXPECT_EQ(rb->position().y > 0.0f, row.holds);
    SceneManager::UnloadAll();
  }
}

TEST_F(QueryTest, EdgesHoldFromBothSides) {
  GameObject* edge = Make("Edge", {0, 0});
  edge->AddComponent<EdgeCollider2D>()->set_points({{-5, 0}, {0, 0.1f}, {5, 0}});
  GameObject* above = Make("Above", {0, 1});
  Rigidbody2D* a = Body(above);
  Circle(above, 0.25f);
  GameObject* below = Make("Below", {0, -1});
  Rigidbody2D* b = Body(below);
  Circle(below, 0.25f);
  // Gravity is turned upward for this body, so it rises against the underside. An edge solid on
  // one side would let one of the two balls through.
  b->set_gravityScale(-1.0f);
  Step(60);
  EXPECT_GT(a->position().y, 0.0f);
  EXPECT_LT(b->position().y, 0.0f);
}

TEST_F(QueryTest, FastBodiesAgainstWallsAndTriggers) {
  struct Row {
    const char* name;
    RigidbodyType2D wall;  // Static also stands for "no body"
    bool trigger;
    bool bullet;
    float wallWidth;
    bool expectHit;  // the ball stops (walls) or the trigger reports (triggers)
  };
  // Box2D sweeps a moving dynamic body against static and kinematic ones, but against other
  // dynamic ones only when it is a bullet, and it does not sweep against sensors. At 1.2 m a step
  // the ball would be at x = 4.8 and then 6.0, so it jumps a 0.1 wide trigger at 5 but lands
  // inside one spanning 4.5 to 5.5.
  const Row rows[] = {
      {"static wall holds a fast body", RigidbodyType2D::Static, false, false, 0.1f, true},
      {"kinematic wall holds", RigidbodyType2D::Kinematic, false, false, 0.1f, true},
      {"dynamic wall is crossed", RigidbodyType2D::Dynamic, false, false, 0.1f, false},
      {"dynamic wall holds a bullet", RigidbodyType2D::Dynamic, false, true, 0.1f, true},
      {"thin static trigger is missed, bullet or not", RigidbodyType2D::Static, true, true, 0.1f, false},
      {"trigger wider than a step's travel is hit", RigidbodyType2D::Static, true, false, 1.0f, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Without gravity the ball keeps to y = 0.37, well within the wall's height.
    Physics2D::set_gravity({0, 0});
    GameObject* wall = Make("Wall", {5, 0});
    // The large mass keeps a dynamic wall nearly still when struck, so the ball's position can be
    // compared with x = 5.
    if (row.wall != RigidbodyType2D::Static) Body(wall, row.wall)->set_mass(1000.0f);
    Box(wall, {row.wallWidth, 10})->set_isTrigger(row.trigger);
    ContactLog* wallLog = wall->AddComponent<ContactLog>();
    GameObject* ball = Make("Ball", {0, 0.37f});
    Rigidbody2D* rb = Body(ball);
    Circle(ball, 0.1f);
    rb->set_collisionDetectionMode(row.bullet ? CollisionDetectionMode2D::Continuous : CollisionDetectionMode2D::Discrete);
    rb->set_velocity({60.0f, 0});  // 1.2 m a step
    // Ten steps carry an unhindered ball to x = 12, clearly beyond the wall.
    Step(10);
    const bool hit = row.trigger ? wallLog->Count("trigger-enter") == 1 : rb->position().x < 5.0f;
    EXPECT_EQ(hit, row.expectHit);
    SceneManager::UnloadAll();
  }
}

}  // namespace
}  // namespace physics_test
