// Every bike skin is a complete rig, and no two look alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>

#include "Engine/Physics2D/HingeJoint2D.h"
#include "Engine/Physics2D/PolygonCollider2D.h"
#include "Engine/Render/Animator.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/TrailRenderer.h"
#include "Game/Moto/Moto.h"
#include "Game/Moto/MotoCenterOfMass.h"
#include "Game/Moto/MotoCharacterRagdoll.h"
#include "Game/Moto/MotoCharacterSimulator.h"
#include "Game/Moto/MotoCollision.h"
#include "Game/Moto/MotoCrashHandler.h"
#include "Game/Moto/MotoEffect.h"
#include "Game/Moto/MotoFlipDetector.h"
#include "Game/Moto/MotoRenderer.h"
#include "Game/support/RideWorld.h"

namespace {

using namespace Game;

// Premium, rescue and coin skins, in that order.
constexpr const char* kSkins[] = {"MotoClassic", "MotoNightRacer", "MotoChar19", "MotoMedic",
                                  "MotoRanger",  "MotoStreet",     "MotoEnduro", "MotoChopper"};

// Builds each skin in a world of its own, looks up the components the ride needs, checks the
// rider's ragdoll lists, then lets the bike settle and expects it upright, grounded and not
// crashed.
TEST(SkinTemplates, EachIsACompleteRigThatStandsOnItsWheels) {
  for (const char* skin : kSkins) {
    SCOPED_TRACE(skin);
    test::RideWorld w;
    w.Ground();
    w.Bike(skin);
    // The common base pointer lets unrelated component types share one list. A missing one is
    // recorded without ending the test, so one run can report several gaps.
    for (auto* c : std::initializer_list<Engine::Component*>{
             w.Find<Moto>(), w.Find<MotoEngine>(), w.Find<MotoCenterOfMass>(), w.Find<MotoFlipDetector>(),
             w.Find<MotoCrashHandler>(), w.Find<MotoRenderer>(), w.Find<MotoEffect>(), w.Find<MotoCollision>("Collision"),
             w.Find<MotoCharacterSimulator>("Rider"), w.Find<Engine::Animator>("Rider"),
             w.Find<Engine::TrailRenderer>("TrailBoost"), w.Find<Engine::ParticleSystem>("WheelRear/Dust"),
             w.Find<Engine::HingeJoint2D>("WheelFront"), w.Find<Engine::HingeJoint2D>("WheelRear")})
      EXPECT_NE(c, nullptr);
    auto* ragdoll = w.Find<MotoCharacterRagdoll>("Rider");
    // Six bodies held together as one figure need five joints, one fewer than the bodies.
    EXPECT_EQ(ragdoll->Rigidbodies().size(), 6u);
    EXPECT_EQ(ragdoll->HingeJoints().size(), 5u);
    EXPECT_EQ(ragdoll->Colliders().size(), 6u);
    // The authored lists are what collecting the rider's subtree gives.
    std::vector<Engine::Rigidbody2D*> bodies;
    // A body added under the rider but left out of the authored list makes this count 7 against 6.
    ragdoll->gameObject()->GetComponentsInChildren(bodies, true);
    EXPECT_EQ(bodies.size(), ragdoll->Rigidbodies().size());
    std::vector<Engine::Collider2D*> triggers;
    w.moto()->transform()->Find("Collision")->gameObject()->GetComponents(triggers);
    // The object may carry several colliders, and one trigger among them is enough.
    EXPECT_TRUE(std::any_of(triggers.begin(), triggers.end(), [](auto* c) { return c->isTrigger(); }))
        << "the rider's body trigger";
    // Two seconds without input give the suspension time to settle; tilt and wheel contact are
    // only meaningful after that.
    w.Ride({}, 2.0f);
    EXPECT_NEAR(w.Tilt(), 0.0f, 3.0f) << "rests level on both wheels";
    EXPECT_TRUE(w.Find<MotoWheel>("WheelFront")->IsGrounded() && w.Find<MotoWheel>("WheelRear")->IsGrounded());
    EXPECT_FALSE(w.Find<MotoCrashHandler>()->Crashed());
  }
}

// No ground is laid and no time is ridden, so this checks where the template puts the parts, not
// where the physics moves them. A part more than 0.05 units off its axle fails.
TEST(SkinTemplates, TheForkAndTheSwingArmHangOnTheAxles) {
  for (const char* skin : kSkins) {
    SCOPED_TRACE(skin);
    test::RideWorld w;
    w.Bike(skin);
    // The result of Find is used unchecked, so these four paths have to exist in every skin.
    auto at = [&](const char* path) { return w.moto()->transform()->Find(path)->position(); };
    EXPECT_LT(Engine::Vector3::Distance(at("SuspensionFront"), at("WheelFront")), 0.05f);
    EXPECT_LT(Engine::Vector3::Distance(at("SuspensionRear"), at("WheelRear")), 0.05f);
  }
}

TEST(SkinTemplates, NoTwoLookAlikeAndTheFireSkinBurns) {
  test::RideWorld w;
  std::set<std::pair<std::string, std::string>> looks;
  for (const char* skin : kSkins) {
    w.Bike(skin, {0, 100, 0});
    auto sprite = [&](const char* path) { return w.Find<Engine::SpriteRenderer>(path)->sprite()->assetName(); };
    // The set drops repeated pairs, so its size reaches the number of skins only if no frame and
    // helmet pair occurs twice. Sprites are compared by asset name, not by their pixels.
    looks.insert({sprite("Frame"), sprite("Rider/Torso/Head/Sprite")});
    if (std::string_view(skin) == "MotoChar19") {
      EXPECT_EQ(sprite("Frame"), "FrameFire");
      EXPECT_EQ(sprite("Rider/Torso/Head/Sprite"), "HelmetFire");
    }
  }
  EXPECT_EQ(looks.size(), std::size(kSkins)) << "every skin has its own frame and helmet";
}

}  // namespace
