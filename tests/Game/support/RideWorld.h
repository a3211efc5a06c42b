#pragma once
// A bike skin on flat test ground in the real headless engine, with helpers
// to hold the riding buttons (as control snapshots on the bus), step, and read
// the rig's bodies.
#include <string>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Assets/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Mathf.h"
#include "Engine/Core/Time.h"
#include "Engine/Host/HeadlessHost.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Game/Events/EventControl.h"
#include "Game/Moto/MotoEngine.h"
#include "Game/Types/GameTypes.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace test {

struct Held {
  bool left = false, right = false;
  float accelerate = 0.0f;
  bool brake = false;
};

class RideWorld {
 public:
  // An empty scene with the catalogue registry, so the bike reads the shipped tuning.
  RideWorld() {
    Game::RegisterGameTypes();
    Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>("ScriptableObjectManager"));
  }

  // A static box whose top face is at `top`, from x0 to x1, turned by `angle` degrees about its top-left corner.
  Engine::GameObject* Ground(float top = -0.42f, std::string tag = "Ground", float x0 = -100.0f, float x1 = 400.0f,
                             float angle = 0.0f) {
    Engine::GameObject* g = Engine::GameObject::Create("Ground");
    g->set_tag(std::move(tag));
    float w = x1 - x0;
    Engine::Quaternion q = Engine::Quaternion::Euler(0, 0, angle);
    Engine::Vector3 centre = Engine::Vector3{x0, top, 0} + q * Engine::Vector3{w / 2, -1.0f, 0};
    g->transform()->SetPositionAndRotation(centre, q);
    g->AddComponent<Engine::BoxCollider2D>()->set_size({w, 2.0f});
    return g;
  }

  Engine::GameObject* Bike(const std::string& skin = "MotoClassic", Engine::Vector3 at = {0, 0, 0}) {
    moto_ = Engine::Instantiate(*Engine::AssetDatabase::Load<Engine::Template>(skin), at, Engine::Quaternion{});
    return moto_;
  }

  // Posts the snapshot every frame (as the controls do) and steps.
  void Ride(const Held& held, float seconds) {
    int frames = static_cast<int>(seconds / host_.frameDelta() + 0.5f);
    for (int i = 0; i < frames; ++i) Frame(held);
  }
  void Frame(const Held& held) {
    PFramework::Runtime::StaticBus<Game::EventControl>::Post(
        Game::EventControl::GetEvent(held.left, held.right, held.accelerate, held.brake));
    host_.Step();
  }

  Engine::Rigidbody2D* Body() const { return moto_->GetComponent<Engine::Rigidbody2D>(); }
  Engine::Rigidbody2D* Part(const char* path) const {
    return moto_->transform()->Find(path)->gameObject()->GetComponent<Engine::Rigidbody2D>();
  }
  template <class T>
  T* Find(const char* path = "") const {
    Engine::GameObject* go = *path ? moto_->transform()->Find(path)->gameObject() : moto_;
    return go->GetComponent<T>();
  }
  // The body's tilt from upright in degrees (counter-clockwise positive).
  float Tilt() const { return Engine::Mathf::WrapAngle(Body()->rotation()); }

  Engine::HeadlessHost& host() { return host_; }
  Engine::GameObject* moto() const { return moto_; }

 private:
  Engine::HeadlessHost host_;
  Engine::GameObject* moto_ = nullptr;
};

}  // namespace test
