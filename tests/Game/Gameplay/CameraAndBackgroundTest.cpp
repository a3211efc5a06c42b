// The camera follows the built bike from four units ahead, carries the
// level's background, whose tiles scroll at a tenth of the camera's pace and
// wrap around, and shakes once per explosion.
#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Render/CameraRig.h"
#include "Engine/Render/CameraRigShake.h"
#include "Game/Events/EventCameraShake.h"
#include "Game/Events/EventLevelConstruct.h"
#include "Game/Gameplay/BackgroundMove.h"
#include "Game/Gameplay/CameraBackground.h"
#include "Game/Gameplay/CameraScript.h"
#include "Game/Gameplay/CameraShake.h"
#include "Game/Gameplay/Level.h"
#include "Game/Gameplay/LevelConstructor.h"
#include "GameplayFixture.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/Extensions/GameObjectExtensions.h"

namespace {

using Engine::GameObject;
using Game::DataGame;
using PFramework::Runtime::StaticBus;

struct CameraAndBackground : gameplay::GameplayFixture {
  GameObject* camera = nullptr;

  CameraAndBackground() {
    camera = GameObject::Create("Camera");
    camera->transform()->set_position({0, 0, -10});
    camera->AddComponent<Engine::CameraRig>();
    camera->AddComponent<Engine::CameraRigShake>();
    camera->AddComponent<Game::CameraScript>();
    camera->AddComponent<Game::CameraBackground>();
    camera->AddComponent<Game::CameraShake>();
  }

  // Tiles of width 20 at x = -20, 0, 20 under a root carried by the camera; bound 10.
  Engine::Transform* Tiles() {
    GameObject* root = PFramework::Runtime::GameObjectExtensions::CreateRelativeLocal(
        *Engine::AssetDatabase::Load<Engine::Template>("Tiles"), camera->transform());
    return root->transform()->Find("B");
  }
  void MoveCamera(float dx) {
    Engine::Vector3 p = camera->transform()->position();
    camera->transform()->set_position({p.x + dx, p.y, p.z});
    host().Step();
  }
};

TEST_F(CameraAndBackground, BackgroundIdsAreOneBasedAndClamped) {
  struct Case {
    int id, count, index;
  };
  const Case cases[] = {{1, 3, 0}, {3, 3, 2}, {0, 3, 0}, {-4, 3, 0}, {4, 3, 2}, {99, 3, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(Game::CameraBackground::BackgroundIndex(c.id, c.count), c.index) << "id " << c.id;
}

// Where the camera stood when the level was announced, before the rig's first follow moves it.
struct CameraAtConstruct {
  Engine::Transform* camera = nullptr;
  Engine::Vector3 position{};
  explicit CameraAtConstruct(Engine::Transform* cam) : camera(cam) {
    StaticBus<Game::EventLevelConstruct>::Subscribe(this, &CameraAtConstruct::StaticBus_LevelConstruct);
  }
  ~CameraAtConstruct() {
    StaticBus<Game::EventLevelConstruct>::Unsubscribe(this, &CameraAtConstruct::StaticBus_LevelConstruct);
  }
  void StaticBus_LevelConstruct(const Game::EventLevelConstruct*) { position = camera->position(); }
};

TEST_F(CameraAndBackground, TheBuiltLevelSetsTheFollowTargetAndItsBackground) {
  DataGame::SetLevelIndex(0);  // start point (5, 2), bike template offset (0, 0.5), background 2
  CameraAtConstruct seen(camera->transform());  // subscribed after the camera's own handlers
  auto* constructor = GameObject::Create("Constructor")->AddComponent<Game::LevelConstructor>();
  host().Step();
  const Engine::Vector3 camPos = seen.position;
  EXPECT_FLOAT_EQ(camPos.x, 5.0f - 4.0f);
  EXPECT_FLOAT_EQ(camPos.y, 2.5f);
  EXPECT_FLOAT_EQ(camPos.z, -10.0f);
  const auto& targets = camera->GetComponent<Engine::CameraRig>()->cameraTargets();
  ASSERT_EQ(targets.size(), 1u);
  EXPECT_EQ(targets[0].transform.get(), constructor->PlayerTransform());
  EXPECT_FLOAT_EQ(targets[0].offset.x, 4.0f);
  EXPECT_FLOAT_EQ(targets[0].offset.y, 0.0f);

  Engine::Transform* background = camera->transform()->Find("BackB");
  ASSERT_NE(background, nullptr) << "background id 2 is the second template";
  EXPECT_FLOAT_EQ(background->localPosition().y, 2.0f);
  EXPECT_FLOAT_EQ(background->localPosition().z, 20.0f);
}

TEST_F(CameraAndBackground, TilesScrollAtATenthOfTheCameraMove) {
  // The drift is along the world's x axis however the tiles' parent is scaled or turned.
  struct Case {
    float scale;
    float turn;  // degrees about z
  };
  Engine::Transform* middle = Tiles();
  Engine::Transform* tiles = middle->parent();
  for (const Case c : {Case{1.0f, 0.0f}, Case{2.0f, 0.0f}, Case{0.5f, 30.0f}}) {
    SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", turn " << c.turn);
    tiles->set_localScale({c.scale, c.scale, 1.0f});
    tiles->set_localEulerAngles({0.0f, 0.0f, c.turn});
    host().Step();
    const Engine::Vector3 worldBefore = middle->position();
    const float cameraBefore = camera->transform()->position().x;
    MoveCamera(10.0f);
    EXPECT_NEAR(middle->position().x - worldBefore.x, 9.0f, 1e-4f) << "9 units right in the world";
    EXPECT_NEAR(middle->position().y, worldBefore.y, 1e-4f) << "and not up or down";
    EXPECT_NEAR((middle->position().x - camera->transform()->position().x) - (worldBefore.x - cameraBefore), -1.0f, 1e-4f)
        << "1 unit left on screen";
  }
}

TEST_F(CameraAndBackground, TheMiddleTileWrapsWithinTheBound) {
  Engine::Transform* middle = Tiles();
  host().Step();
  // Camera steps whose tenths carry the middle tile well past the bound (10) each
  // way: it must jump back by the tile distance (20) and stay within the bound.
  struct Leg {
    float cameraStep;
    int steps;
    float jump;  // the local x change of a wrap
  };
  for (const Leg& leg : {Leg{1.0f, 250, 20.0f}, Leg{-1.5f, 200, -20.0f}}) {
    SCOPED_TRACE(leg.cameraStep);
    float furthest = 0.0f;
    int wraps = 0;
    for (int i = 0; i < leg.steps; ++i) {
      const float before = middle->localPosition().x;
      MoveCamera(leg.cameraStep);
      const float moved = middle->localPosition().x - before;
      if (std::abs(moved - (leg.jump - leg.cameraStep * 0.1f)) < 1e-3f) ++wraps;
      furthest = std::max(furthest, std::abs(middle->localPosition().x));
    }
    EXPECT_GE(wraps, 1);
    EXPECT_LE(furthest, 10.0f + 1e-3f);
  }
}

TEST_F(CameraAndBackground, EveryExplosionPlaysTheFirstShakePreset) {
  host().Step();
  StaticBus<Game::EventCameraShake>::Post();
  StaticBus<Game::EventCameraShake>::Post();
  EXPECT_EQ(camera->GetComponent<Engine::CameraRigShake>()->activeShakeCount(), 2);
}

}  // namespace
