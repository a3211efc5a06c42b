// Ice and wooden planks, the swing, and the water's look, from their shipped
// templates in the real engine.
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/CircleCollider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Render/PolygonRenderer.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Game/LevelObjects/Platforms/PlankIce.h"
#include "Game/LevelObjects/Platforms/PlankIcePiece.h"
#include "Game/LevelObjects/Platforms/PlankWood.h"
#include "Game/LevelObjects/Platforms/SwingScript.h"
#include "LevelObjectWorld.h"

namespace levelobjects {
namespace {

using Engine::GameObject;
using Engine::Rigidbody2D;

// Checks ice planks, wooden bridges, the swing and the water by stepping simulated time and
// looking at bodies, colliders and renderers at chosen moments. A test either hands a wheel or the
// bike straight to a part's OnTriggerEnter or lets a real body run into it. Delays are bracketed
// by one check shortly before they end and one shortly after, so the lengths and order of the
// Seconds calls carry the meaning. The time scale is shared state, so a test that sets it to zero
// sets it back before it goes on.
class Platforms : public LevelObjectWorld {
 protected:
  // The list is taken while the plank is whole and read again after the break, which relies on
  // spent pieces being switched off and not destroyed.
  std::vector<Game::PlankIcePiece*> Pieces(GameObject* plank) {
    std::vector<Game::PlankIcePiece*> out;
    plank->GetComponentsInChildren(out, true);
    return out;
  }
  // AllActive(pieces, false) means every piece is off, which says more than AllActive(pieces,
  // true) being false. An empty list gives true.
  static bool AllActive(const std::vector<Game::PlankIcePiece*>& pieces, bool active) {
    for (auto* p : pieces)
      if (p->gameObject()->activeSelf() != active) return false;
    return true;
  }
};

TEST_F(Platforms, AnIcePlankBreaksOnceItsDelayAfterTheFirstWheel) {
  // Parked 20 units away, so the only wheel contacts are the ones passed in by hand below.
  Bike({-20, 5, 0});
  GameObject* plank = Place("PlankIce", {0, 3, 0});
  auto* ice = plank->GetComponent<Game::PlankIce>();
  GameObject* intact = plank->transform()->Find("Intact")->gameObject();
  auto pieces = Pieces(plank);
  ASSERT_EQ(pieces.size(), 4u);
  Seconds(0.1f);
  for (auto* p : pieces) {
    EXPECT_FALSE(p->GetComponent<Rigidbody2D>()->simulated());
    EXPECT_FALSE(p->GetComponent<Engine::SpriteRenderer>()->enabled());
  }
  ice->OnTriggerEnter(Wheel());
  EXPECT_FALSE(plank->GetComponent<Engine::BoxCollider2D>()->enabled());
  // The first touch is at 0 and the second at 0.3 s. At 0.4 s the plank must still be whole and at
  // 0.5 s broken; a timer restarted by the second wheel would run to 0.75 s and fail the last
  // checks.
  Seconds(0.3f);
  ice->OnTriggerEnter(Wheel());  // the other wheel: no new timer
  Seconds(0.1f);
  EXPECT_TRUE(intact->activeSelf());
  Seconds(0.1f);  // 0.5 s after the first touch (the template's delay is 0.45 s)
  EXPECT_FALSE(intact->activeSelf());
  for (auto* p : pieces) {
    EXPECT_TRUE(p->GetComponent<Rigidbody2D>()->simulated());
    EXPECT_TRUE(p->GetComponent<Engine::SpriteRenderer>()->enabled());
  }
}

TEST_F(Platforms, IceFragmentsFlyFadeAndGoWithinOnePointThreeSeconds) {
  GameObject* plank = Place("PlankIce", {0, 3, 0});
  auto pieces = Pieces(plank);
  Seconds(0.1f);
  Shot("ice-0", {0, 2.5f}, 2.0f);
  // Starts the fragments directly, without the plank's trigger or delay, so the times below count
  // from here.
  for (auto* p : pieces) p->Active();
  Seconds(0.25f);
  Shot("ice-1", {0, 2.5f}, 2.0f);
  Seconds(0.5f);
  // At 0.25 + 0.5 = 0.75 s the pieces are still fully opaque.
  for (auto* p : pieces) EXPECT_FLOAT_EQ(p->GetComponent<Engine::SpriteRenderer>()->color().a, 1.0f);
  // A pause holds the fade.
  Engine::Time::set_timeScale(0.0f);
  // If this second counted, the next check would fall at 2.05 s, long after the pieces are gone.
  Seconds(1.0f);
  Engine::Time::set_timeScale(1.0f);
  Seconds(0.3f);  // 1.05 s of game time: fading
  for (auto* p : pieces) {
    float a = p->GetComponent<Engine::SpriteRenderer>()->color().a;
    EXPECT_GT(a, 0.2f);
    EXPECT_LT(a, 0.8f);
  }
  EXPECT_TRUE(AllActive(pieces, true));
  Seconds(0.2f);
  EXPECT_TRUE(AllActive(pieces, true));
  Seconds(0.1f);  // 1.35 s
  EXPECT_TRUE(AllActive(pieces, false));
}

TEST_F(Platforms, RidingOntoAnIcePlankShattersIt) {
  Ground();
  Bike();
  // Puts the plank's origin at y -0.10, which is 0.32 above the -0.42 used for ground height in
  // the other tests.
  GameObject* plank = Place("PlankIce", {6, -0.42f + 0.32f, 0});
  Ride(2.0f);
  EXPECT_TRUE(plank->GetComponent<Game::PlankIce>()->Collided());
  EXPECT_FALSE(plank->transform()->Find("Intact")->gameObject()->activeSelf());
}

TEST_F(Platforms, AWoodenBridgeFallsWhenTheRiderIsOverItAndIsRemovedLater) {
  // Ground on both sides of a 3-unit gap bridged by the boards.
  Ground(-0.42f, -100.0f, 8.5f);
  Ground(-0.42f, 11.5f, 100.0f);
  Bike();
  GameObject* bridge = Place("PlankWood", {10, -0.42f, 0});
  std::vector<Rigidbody2D*> boards;
  bridge->GetComponentsInChildren(boards);
  ASSERT_EQ(boards.size(), 3u);
  // The bridge switches its trigger off when the rider enters, so the loop uses that as its
  // signal. The boards are checked before each frame, and the 300-frame cap ends the loop if the
  // rider never arrives.
  auto* trigger = bridge->GetComponent<Engine::BoxCollider2D>();
  int frames = 0;
  for (; frames < 300 && trigger->enabled(); ++frames) {
    for (auto* b : boards) ASSERT_TRUE(b->isKinematic());
    world_.Frame({false, false, 1.0f, false});
  }
  ASSERT_LT(frames, 300) << "the rider never reached the bridge";
  for (auto* b : boards) EXPECT_EQ(b->bodyType(), Engine::RigidbodyType2D::Dynamic);
  // A Ref turns false once its object is destroyed, whereas the raw pointer could not be tested
  // after that. The checks fall at 2.9 s and 3.1 s.
  Engine::Ref<GameObject> alive = bridge;
  Seconds(2.9f);
  EXPECT_TRUE(alive);
  Seconds(0.2f);
  EXPECT_FALSE(alive);  // 3 s after the rider came over it
}

TEST_F(Platforms, AWoodenBridgeCrossedOnlyByWheelsStands) {
  // A wheel-shaped body rolled across: the bridge listens for the rider's body alone.
  Ground(-0.42f, -100.0f, 8.5f);
  Ground(-0.42f, 11.5f, 100.0f);
  GameObject* bridge = Place("PlankWood", {10, -0.42f, 0});
  // Built by hand and without a bike in the world, so no rider's body can set the bridge off.
  GameObject* wheel = GameObject::Create("Wheel");
  wheel->transform()->set_position({7, 0.0f, 0});
  wheel->AddComponent<Rigidbody2D>()->set_mass(3);
  wheel->AddComponent<Engine::CircleCollider2D>()->set_radius(0.42f);
  wheel->AddComponent<Game::MotoWheel>();
  // From x 7 at 8 units/s it would reach 15 in one second without losses. Passing 11 leaves room
  // for friction and still proves it went over the boards centred at 10.
  wheel->GetComponent<Rigidbody2D>()->set_velocity({8, 0});
  Seconds(1.0f);
  EXPECT_GT(wheel->transform()->position().x, 11.0f);
  std::vector<Rigidbody2D*> boards;
  bridge->GetComponentsInChildren(boards);
  for (auto* b : boards) EXPECT_TRUE(b->isKinematic());
}

TEST_F(Platforms, APausedGameHoldsThePlanksTimers) {
  // The ice breaks 0.45 s after the first wheel; the boards go 3 s after the rider.
  Game::Moto* moto = Bike({-20, 5, 0});
  GameObject* ice = Place("PlankIce", {0, 3, 0});
  GameObject* boards = Place("PlankWood", {10, -0.42f, 0});
  Engine::Ref<GameObject> bridge = boards;
  GameObject* intact = ice->transform()->Find("Intact")->gameObject();
  Seconds(0.1f);
  ice->GetComponent<Game::PlankIce>()->OnTriggerEnter(Wheel());
  boards->GetComponent<Game::PlankWood>()->OnTriggerEnter(moto);
  Engine::Time::set_timeScale(0.0f);
  // Longer than both delays, so a timer that ignored the pause would have ended by now. Game time
  // then reaches 0.5 s, when only the ice has gone, and 3.1 s, when the bridge has too.
  Seconds(4.0f);
  EXPECT_TRUE(intact->activeSelf());
  EXPECT_TRUE(bridge);
  Engine::Time::set_timeScale(1.0f);
  Seconds(0.5f);
  EXPECT_FALSE(intact->activeSelf());
  EXPECT_TRUE(bridge);
  Seconds(2.6f);
  EXPECT_FALSE(bridge);
}

TEST_F(Platforms, TheSwingDropsAwayWhenAWheelReachesIt) {
  GameObject* swing = Place("Swing", {0, 2, 0});
  auto* deck = In<Rigidbody2D>(swing, "Deck");
  Seconds(0.2f);
  Shot("swing-0", {1.5f, 1.5f}, 3.0f);
  Bike({-20, 5, 0});
  swing->GetComponent<Game::SwingScript>()->OnTriggerEnter(Wheel());
  EXPECT_FALSE(swing->GetComponent<Engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(deck->bodyType(), Engine::RigidbodyType2D::Dynamic);
  Seconds(1.0f);
  Shot("swing-1", {1.5f, 1.5f}, 3.0f);
  // Hinged at its near end, it hangs down from there.
  EXPECT_LT(deck->rotation(), -45.0f);
  // The deck turns about its own origin, so that point must stay at x 0 while the rest swings
  // down.
  EXPECT_NEAR(deck->transform()->position().x, 0.0f, 0.05f);
}

TEST_F(Platforms, WaterIsDrawnOnItsAuthoredLayerWithAMovingSurface) {
  // A level may put its water at another order: the mesh takes both settings.
  GameObject* raised = Build(R"({"name": "Raised", "template": "Water",
      "overrides": {":WaterRenderLayer": {"_sortingLayerName": "Effects", "_sortingOrder": 7}}})");
  auto* raisedMesh = raised->GetComponent<Engine::PolygonRenderer>();
  EXPECT_EQ(raisedMesh->sortingLayerName(), "Effects");
  EXPECT_EQ(raisedMesh->sortingOrder(), 7);
  Engine::Object::DestroyImmediate(raised);

  GameObject* water = Place("Water");
  auto* mesh = water->GetComponent<Engine::PolygonRenderer>();
  EXPECT_EQ(mesh->sortingLayerName(), "Foreground");
  EXPECT_EQ(mesh->sortingOrder(), 0);
  // Reads the mesh anew on each call, so a later topAt(3) sees the moved surface while first keeps
  // the old height.
  auto topAt = [&](size_t i) { return mesh->points()[i].y; };
  float first = topAt(3);
  Seconds(0.7f);
  EXPECT_NE(topAt(3), first);  // the swell moves
  EXPECT_NEAR(topAt(3), 0.0f, 0.1f);
}

}  // namespace
}  // namespace levelobjects
