/*
 * Gives physics tests a common gtest base and a component that records contacts. Setup resets the
 * clocks, sets gravity and subscribes to the log; a test then builds objects with the static
 * helpers, steps the simulation, and reads body state, recorded entries or collected errors.
 * Gravity and the log event are reached through static calls and outlive a single test, so
 * teardown unloads the scenes, unsubscribes and puts gravity back.
 */
#pragma once
// A world built in code, stepped by hand at 50 Hz, with the errors it logs
// counted and every contact callback recorded.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/ChainCollider2D.h"
#include "Engine/Physics2D/CircleCollider2D.h"
#include "Engine/Physics2D/Collision2D.h"
#include "Engine/Physics2D/Physics2D.h"
#include "Engine/Physics2D/Physics2DTypes.h"
#include "Engine/Physics2D/Rigidbody2D.h"

namespace physics_test {

using namespace Engine;

inline constexpr float kStep = 0.02f;

// Records every contact callback its object receives.
class ContactLog : public Behaviour {
 public:
  // Holds copied values rather than the collision itself, so an entry stays readable after the
  // objects involved are destroyed.
  struct Entry {
    std::string what;   // "enter", "stay", "exit", "trigger-enter", ...
    std::string other;  // the other party's object name ("" when gone)
    Vector2 normal;
    Vector2 point;
    Vector2 relativeVelocity;
    int contacts = 0;
  };
  std::vector<Entry> log;

  int Count(const std::string& what) const {
    int n = 0;
    // Each comparison adds 0 or 1. The whole string must match, so counting "enter" leaves out
    // "trigger-enter".
    for (const auto& e : log) n += e.what == what;
    return n;
  }
  void OnCollisionEnter2D(const Collision2D& c) override { Add("enter", c); }
  void OnCollisionStay2D(const Collision2D& c) override { Add("stay", c); }
  void OnCollisionExit2D(const Collision2D& c) override { Add("exit", c); }
  void OnTriggerEnter2D(Collider2D* c) override { AddTrigger("trigger-enter", c); }
  void OnTriggerStay2D(Collider2D* c) override { AddTrigger("trigger-stay", c); }
  void OnTriggerExit2D(Collider2D* c) override { AddTrigger("trigger-exit", c); }

 private:
  void Add(const char* what, const Collision2D& c) {
    Entry e{what, c.gameObject() ? c.gameObject()->name() : "", {}, {}, c.relativeVelocity(), c.contactCount()};
    // Index 0 exists only when there is a contact; otherwise normal and point keep their defaults.
    if (c.contactCount() > 0) {
      e.normal = c.GetContact(0).normal;
      e.point = c.GetContact(0).point;
    }
    log.push_back(e);
  }
  void AddTrigger(const char* what, Collider2D* c) {
    log.push_back({what, c ? c->gameObject()->name() : "", {}, {}, {}, 0});
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterPhysics2DTypes();
    PlayerLoop::ResetClocks();
    Physics2D::set_gravity({0.0f, -9.81f});
    Debug::messageLogged().Add(this, &PhysicsTest::OnLog);
  }
  void TearDown() override {
    // Unloading comes before unsubscribing, so errors logged while the scene goes away still reach
    // this fixture.
    SceneManager::UnloadAll();
    Debug::messageLogged().Remove(this, &PhysicsTest::OnLog);
    Physics2D::set_gravity({0.0f, -9.81f});
  }

  static void Step(int n = 1) {
    // Sixty steps make 60 × 0.02 = 1.2 s of simulated time.
    for (int i = 0; i < n; ++i) Physics2D::Simulate(kStep);
  }

  static GameObject* Make(const char* name, Vector2 at, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->set_position({at.x, at.y, 0.0f});
    return go;
  }
  static Rigidbody2D* Body(GameObject* go, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->set_bodyType(type);
    return rb;
  }
  static BoxCollider2D* Box(GameObject* go, Vector2 size) {
    auto* c = go->AddComponent<BoxCollider2D>();
    c->set_size(size);
    return c;
  }
  static CircleCollider2D* Circle(GameObject* go, float radius) {
    auto* c = go->AddComponent<CircleCollider2D>();
    c->set_radius(radius);
    return c;
  }
  // A static floor whose top face is at y = 0.
  static GameObject* Floor(float width = 40.0f) {
    // The box is 1 high and centred at y = -0.5, so it spans -1 to 0. It gets no Rigidbody2D.
    GameObject* go = Make("Floor", {0.0f, -0.5f});
    Box(go, {width, 1.0f});
    return go;
  }

  void OnLog(LogType type, std::string_view message) {
    // The view is copied into a string, because the message's storage may not outlast the
    // callback.
    if (type == LogType::Error) errors.emplace_back(message);
  }
  std::vector<std::string> errors;
};

}  // namespace physics_test
