// The shipped water: what falls in floats by its shape, splashes and makes a
// water sound where it went in; what lies in it from the start does not splash.
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Game/Events/EventPlayerCrash.h"
#include "Engine/Physics2D/WaterVolume2D.h"
#include "Game/Gameplay/GamePool.h"
#include "Game/Gameplay/ObjectAutoPool.h"
#include "LevelObjectWorld.h"
#include "PFramework/Runtime/Audio/AudioScript.h"

namespace levelobjects {
namespace {

using Engine::GameObject;
using Engine::Rigidbody2D;

class Water : public LevelObjectWorld {
 protected:
  // The water sounds playing now, and where.
  static std::vector<Engine::Vector3> WaterSounds() {
    std::vector<PFramework::Runtime::AudioScript*> all;
    Engine::GameObject::FindObjectsOfType(all);
    std::vector<Engine::Vector3> out;
    for (auto* s : all) {
      const auto* config = s->Config();
      if (!config || !config->Clip()) continue;
      const std::string& name = config->Clip()->assetName();
      if (name.rfind("sfx_water_", 0) == 0) out.push_back(s->transform()->position());
    }
    return out;
  }
  static GameObject* ActiveSplash() {
    std::vector<Game::ObjectAutoPool*> pooled;
    GameObject::FindObjectsOfType(pooled);
    for (auto* p : pooled)
      if (p->gameObject()->name().rfind("FxWaterSplash", 0) == 0 && p->InUse()) return p->gameObject();
    return nullptr;
  }
};

TEST_F(Water, ACrateDroppedInSplashesSoundsAndFloats) {
  Ground(-3.0f);  // the pool's floor
  Place("Water", {0, 0, 0});
  GameObject* crate = Place("BoxOnWater", {2, 4, 0});
  Seconds(0.5f);
  EXPECT_EQ(ActiveSplash(), nullptr);
  Seconds(0.6f);  // it has hit the water by now
  GameObject* splash = ActiveSplash();
  ASSERT_NE(splash, nullptr);
  EXPECT_NEAR(splash->transform()->position().x, 2.0f, 0.1f);
  EXPECT_NEAR(splash->transform()->position().y, 0.0f, 1e-4f);
  auto sounds = WaterSounds();
  ASSERT_EQ(sounds.size(), 1u);
  EXPECT_NEAR(sounds[0].x, 2.0f, 0.1f);
  // Mass 8 on 2.4 units of width in water of density 30: a third of a unit under.
  Seconds(6.0f);
  auto* body = crate->GetComponent<Rigidbody2D>();
  EXPECT_NEAR(body->position().y, 0.6f - 8.0f / (30.0f * 2.4f), 0.03f);
  EXPECT_LT(body->velocity().magnitude(), 0.1f);
}

TEST_F(Water, TheBikeFallingInMakesOneSplashNotOneABody) {
  Ground(-3.0f);
  Place("Water", {0, 0, 0});
  Posted<Game::EventPlayerCrash> crashes;
  Bike({0, 2.5f, 0});
  Seconds(1.5f);
  EXPECT_GE(crashes.count, 1);  // the frame in the water: the water is a trap
  EXPECT_EQ(WaterSounds().size(), 1u);
}

TEST_F(Water, AFloatingCrateLaidInTheWaterDoesNotSplash) {
  Place("Water", {0, 0, 0});
  Place("BoxOnWater", {0, 0.45f, 0});
  Seconds(2.0f);
  EXPECT_EQ(ActiveSplash(), nullptr);
  EXPECT_TRUE(WaterSounds().empty());
}

TEST_F(Water, TheBikeCarriedByARaftStaysAfloat) {
  Ground(-3.0f);
  Place("Water", {0, 0, 0});
  GameObject* raft = Place("RaftOnWater", {0, 0.3f, 0});
  Seconds(3.0f);
  // Mass 6 on 4 units of width: 0.05 under, of its 0.8 height.
  const float emptyTop = 0.8f - 6.0f / (30.0f * 4.0f);
  float top = raft->GetComponent<Rigidbody2D>()->position().y + 0.4f;
  EXPECT_NEAR(top, emptyTop, 0.03f);
  Game::Moto* moto = Bike({0, top + 0.42f + 0.02f, 0});
  world_.Ride({false, false, 0.0f, true}, 4.0f);  // on the brake, or it rolls off as the raft tips
  Shot("raft", {0, 0}, 3.0f);
  // Under the bike's weight it sinks deeper but keeps its top out of the water.
  top = raft->GetComponent<Rigidbody2D>()->position().y + 0.4f;
  EXPECT_GT(top, 0.05f);
  EXPECT_LT(top, emptyTop - 0.2f);
  EXPECT_GT(moto->transform()->position().y, top);
}

}  // namespace
}  // namespace levelobjects
