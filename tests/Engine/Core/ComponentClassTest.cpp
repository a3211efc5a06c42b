// What the engine learns once per component class: how to reach each class a
// lookup asks for, and which per-frame callbacks the class leaves alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"

namespace {

using Engine::Behaviour;
using Engine::GameObject;

// An interface a component may carry beside its engine base, so the way to
// it is not at the start of the object.
class Touchable {
 public:
  virtual ~Touchable() = default;
  virtual int Touch() = 0;
};

class Plain : public Behaviour {};
class Pad : public Behaviour, public Touchable {
 public:
  int Touch() override { return value; }
  int value = 0;
};
class BigPad : public Pad {};

std::vector<std::string> g_calls;

class UpdatesOnly : public Behaviour {
 public:
  void Update() override { g_calls.push_back(gameObject()->name() + ".Update"); }
};
class AllThree : public Behaviour {
 public:
  void FixedUpdate() override { g_calls.push_back(gameObject()->name() + ".FixedUpdate"); }
  void Update() override { g_calls.push_back(gameObject()->name() + ".Update"); }
  void LateUpdate() override { g_calls.push_back(gameObject()->name() + ".LateUpdate"); }
};
// Calls another behaviour's inherited Update from its own: it still updates.
class Delegating : public Behaviour {
 public:
  void Update() override {
    g_calls.push_back(gameObject()->name() + ".Update");
    if (other) other->Update();
  }
  Behaviour* other = nullptr;
};

class ComponentClassTest : public ::testing::Test {
 protected:
  void SetUp() override { g_calls.clear(); }
  void TearDown() override { Engine::SceneManager::UnloadAll(); }
  static void Frame() { Engine::PlayerLoop::Frame(Engine::Time::fixedDeltaTime()); }
};

TEST_F(ComponentClassTest, LookupsFindWhatDynamicCastFinds) {
  GameObject* go = GameObject::Create("go");
  go->AddComponent<Plain>();
  auto* pad = go->AddComponent<Pad>();
  pad->value = 7;
  auto* big = GameObject::Create("big")->AddComponent<BigPad>();
  big->value = 9;
  // Asked twice per object and across objects of one class: learnt, then read.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_EQ(go->GetComponent<Pad>(), pad);
    ASSERT_NE(go->GetComponent<Touchable>(), nullptr);
    EXPECT_EQ(go->GetComponent<Touchable>(), dynamic_cast<Touchable*>(pad));
    EXPECT_EQ(go->GetComponent<Touchable>()->Touch(), 7);
    EXPECT_EQ(big->gameObject()->GetComponent<Touchable>()->Touch(), 9);
    EXPECT_EQ(big->gameObject()->GetComponent<Pad>(), big);
    EXPECT_EQ(go->GetComponent<BigPad>(), nullptr);
    EXPECT_EQ(go->GetComponent<UpdatesOnly>(), nullptr);
    std::vector<Behaviour*> behaviours;
    go->GetComponents(behaviours);
    EXPECT_EQ(behaviours.size(), 2u);
  }
  Engine::Object::DestroyImmediate(pad);
  EXPECT_EQ(go->GetComponent<Touchable>(), nullptr);
}

TEST_F(ComponentClassTest, PerFrameCallbacksReachOnlyTheClassesThatHaveThem) {
  GameObject::Create("a")->AddComponent<UpdatesOnly>();
  GameObject::Create("b")->AddComponent<AllThree>();
  auto* d = GameObject::Create("d")->AddComponent<Delegating>();
  d->other = GameObject::Create("p")->AddComponent<Plain>();
  GameObject::Create("c")->AddComponent<UpdatesOnly>();
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    g_calls.clear();
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b.FixedUpdate", "a.Update", "b.Update", "d.Update", "c.Update",
                                                 "b.LateUpdate"}));
  }
  // Objects made later, of classes already seen, keep the order of their making.
  GameObject::Create("e")->AddComponent<AllThree>();
  GameObject::Create("f")->AddComponent<Plain>();
  g_calls.clear();
  Frame();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b.FixedUpdate", "e.FixedUpdate", "a.Update", "b.Update", "d.Update",
                                               "c.Update", "e.Update", "b.LateUpdate", "e.LateUpdate"}));
  EXPECT_EQ(Engine::PlayerLoop::behaviourCount(), 7u) << "every enabled behaviour still counts";
}

}  // namespace
