#pragma once
// The shipped object templates in the real headless engine: flat ground, the
// classic bike, the catalogues, and a camera that can keep a frame as a PNG
// (set FLIP_SCREENSHOTS to a folder). Templates are placed by name, and the
// rider's body or a wheel can be made to enter a trigger as the bike does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/PolygonRenderer.h"
#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/Screenshot.h"
#include "Game/Moto/Moto.h"
#include "Game/Moto/MotoWheel.h"
#include "Game/support/RideWorld.h"

namespace levelobjects {

class LevelObjectWorld : public ::testing::Test {
 protected:
  ~LevelObjectWorld() override {
    Engine::RenderDevice::SetCurrent(nullptr);
    Engine::Time::set_timeScale(1.0f);
  }

  Engine::GameObject* Place(const std::string& name, Engine::Vector3 at = {}) {
    return Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>(name), at, Engine::Quaternion{});
  }
  // A small tree written out in the template format (it may nest shipped templates).
  Engine::GameObject* Build(const char* json) {
    fixtures_.push_back(std::make_unique<Engine::Template>(Engine::Json::parse(json), "fixture"));
    return Engine::Instantiate(*fixtures_.back());
  }
  template <class T>
  static T* In(Engine::GameObject* root, const char* path = "") {
    Engine::GameObject* go = *path ? root->transform()->Find(path)->gameObject() : root;
    return go->GetComponent<T>();
  }

  // A bike standing at `at` (its wheels on ground whose top is at y = at.y - 0.42).
  Game::Moto* Bike(Engine::Vector3 at = {0, 0, 0}) { return world_.Bike("MotoClassic", at)->GetComponent<Game::Moto>(); }
  Game::MotoWheel* Wheel() const { return world_.Find<Game::MotoWheel>("WheelRear"); }
  // Drawn, so that frames kept for a look show it.
  Engine::GameObject* Ground(float top = -0.42f, float x0 = -100.0f, float x1 = 400.0f) {
    Engine::GameObject* g = world_.Ground(top, "Ground", x0, x1);
    float hw = (x1 - x0) / 2;
    g->AddComponent<Engine::PolygonRenderer>()->set_points({{-hw, -1}, {hw, -1}, {hw, 1}, {-hw, 1}});
    return g;
  }

  void Seconds(float s) { world_.host().StepSeconds(s); }
  void Ride(float seconds, float throttle = 1.0f) { world_.Ride({false, false, throttle, false}, seconds); }

  // Keeps the current view as <FLIP_SCREENSHOTS>/<file>.png, centred on `centre`.
  void Shot(const std::string& file, Engine::Vector2 centre, float halfHeight = 5.0f) {
    const char* folder = std::getenv("FLIP_SCREENSHOTS");
    if (!folder) return;
    if (!device_) {
      device_ = Engine::RenderDevice::Software(960, 540);
      Engine::RenderDevice::SetCurrent(device_.get());
      Engine::GameObject* cam = Engine::GameObject::Create("Main Camera");
      camera_ = cam->AddComponent<Engine::Camera>();
      camera_->set_backgroundColor(Engine::Color::Hex(0x8FC6F5));
    }
    camera_->set_orthographicSize(halfHeight);
    camera_->transform()->set_position({centre.x, centre.y, -10});
    world_.host().Step();
    std::string error;
    EXPECT_TRUE(Engine::Screenshot::Capture(*device_, std::filesystem::path(folder) / (file + ".png"), error)) << error;
  }

  test::RideWorld world_;

 private:
  std::vector<std::unique_ptr<Engine::Template>> fixtures_;
  std::unique_ptr<Engine::RenderDevice> device_;
  Engine::Camera* camera_ = nullptr;
};

}  // namespace levelobjects

namespace levelobjects {

// Sets authored values on a live component, as a template would.
inline void Author(Engine::Component* component, const Engine::Json& values) {
  Engine::FieldVisitor v = Engine::FieldVisitor::Reading(values);
  component->Fields(v);
}

// How often an event was posted while it lives.
template <class E>
class Posted {
 public:
  Posted() { PFramework::Runtime::StaticBus<E>::Subscribe(this, &Posted::On); }
  ~Posted() { PFramework::Runtime::StaticBus<E>::Unsubscribe(this, &Posted::On); }
  Posted(const Posted&) = delete;
  Posted& operator=(const Posted&) = delete;
  int count = 0;

 private:
  void On(const E*) { ++count; }
};

}  // namespace levelobjects
