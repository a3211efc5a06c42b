// The callback order of the object model, scenario by scenario.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/PlayerLoop.h"
#include "Engine/Core/SceneManager.h"

namespace {

using Engine::Behaviour;
using Engine::GameObject;

// Runs short scripts that create, activate, reparent and destroy objects, and checks which
// callbacks fire and in what order. Recorder appends one "object.callback" line per event to this
// shared trace, the scripts add "--" markers of their own, and each order check compares the whole
// trace, so an extra callback fails it just as a missing one does. Handle tests check beside this
// that references go empty when their target dies. Start and Update lines appear only when a
// script runs Frame; the other callbacks also come straight from the calls that cause them.
std::vector<std::string> g_trace;

class Recorder : public Behaviour {
 public:
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override {
    Log("Update");
    if (onUpdate) onUpdate(this);
  }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  // Runs after the Update line is logged, so whatever it triggers shows up later in the trace.
  // Left empty, it is skipped.
  std::function<void(Recorder*)> onUpdate;

 private:
  // Reads the object's name at the time of the call, so gameObject() must still work inside
  // OnDestroy.
  void Log(const char* what) { g_trace.push_back(gameObject()->name() + "." + what); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  // Also wipes anything the previous test's teardown logged through its Recorders.
  void SetUp() override { g_trace.clear(); }
  void TearDown() override { Engine::SceneManager::UnloadAll(); }
  static void Frame() { Engine::PlayerLoop::Frame(1.0f / 60.0f); }
};

using Trace = std::vector<std::string>;

TEST_F(LifecycleTest, CallbackOrderPerScenario) {
  struct Scenario {
    const char* name;
    std::function<void()> run;
    Trace expected;
  };
  std::vector<Scenario> scenarios = {
      {"active object: Awake and OnEnable at once, Start before the first Update",
       [] {
         GameObject::Create("a")->AddComponent<Recorder>();
         // The marker splits the trace: Awake and OnEnable must come before it, Start and Update
         // after it.
         g_trace.push_back("--frame");
         Frame();
       },
       {"a.Awake", "a.OnEnable", "--frame", "a.Start", "a.Update"}},
      {"inactive object: nothing until first activation",
       [] {
         auto* go = GameObject::Create("a");
         go->SetActive(false);
         // Added while the object is inactive, so even the Frame below logs nothing and the
         // expected trace opens with the marker.
         go->AddComponent<Recorder>();
         Frame();
         g_trace.push_back("--activate");
         go->SetActive(true);
         Frame();
       },
       {"--activate", "a.Awake", "a.OnEnable", "a.Start", "a.Update"}},
      {"deactivate and reactivate: no second Awake or Start",
       [] {
         auto* go = GameObject::Create("a");
         go->AddComponent<Recorder>();
         Frame();
         go->SetActive(false);
         // The inactive object adds no line here. The last Frame then gives a lone Update, since
         // Start has already run.
         Frame();
         go->SetActive(true);
         Frame();
       },
       {"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.OnDisable", "a.OnEnable", "a.Update"}},
      {"deactivating a parent disables the active subtree only",
       [] {
         auto* parent = GameObject::Create("p");
         parent->AddComponent<Recorder>();
         auto* child = GameObject::Create("c", parent->transform());
         child->AddComponent<Recorder>();
         auto* off = GameObject::Create("off", parent->transform());
         // Switched off before it gets its Recorder, so it was never enabled and has no OnDisable
         // to report when the parent goes.
         off->SetActive(false);
         off->AddComponent<Recorder>();
         // Drops the Awake and OnEnable lines of the setup, leaving just what the deactivation
         // causes.
         g_trace.clear();
         parent->SetActive(false);
       },
       {"p.OnDisable", "c.OnDisable"}},
      {"destroying a parent destroys its children at the end of the frame",
       [] {
         auto* parent = GameObject::Create("p");
         parent->AddComponent<Recorder>();
         GameObject::Create("c", parent->transform())->AddComponent<Recorder>();
         Frame();
         g_trace.clear();
         // Only marks the tree: both objects still get the next Update. Then OnDisable goes parent
         // first, while OnDestroy goes child first, so a child can still rely on its parent when
         // it is destroyed.
         Engine::Object::Destroy(parent);
         g_trace.push_back("--still alive this frame");
         Frame();
       },
       {"--still alive this frame", "p.Update", "c.Update", "p.OnDisable", "c.OnDisable", "c.OnDestroy",
        "p.OnDestroy"}},
      {"destroy during Update: the rest of the frame still runs, then it goes",
       [] {
         auto* a = GameObject::Create("a");
         auto* r = a->AddComponent<Recorder>();
         GameObject::Create("b")->AddComponent<Recorder>();
         // Set after AddComponent, which is early enough because Update waits for a Frame. In the
         // first Frame "b" still updates after "a" asked to be destroyed; the second Frame adds
         // only "b.Update".
         r->onUpdate = [](Recorder* self) { Engine::Object::Destroy(self->gameObject()); };
         Frame();
         Frame();
       },
       {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start", "a.Update", "b.Update",
        "a.OnDisable", "a.OnDestroy", "b.Update"}},
      {"a disabled behaviour wakes but does not start until enabled",
       [] {
         auto* go = GameObject::Create("a");
         go->SetActive(false);
         auto* r = go->AddComponent<Recorder>();
         // Disabled before the object is activated, so activation brings Awake alone; OnEnable,
         // Start and Update wait for set_enabled(true).
         r->set_enabled(false);
         go->SetActive(true);
         Frame();
         r->set_enabled(true);
         Frame();
       },
       {"a.Awake", "a.OnEnable", "a.Start", "a.Update"}},
  };
  for (auto& s : scenarios) {
    SCOPED_TRACE(s.name);
    g_trace.clear();
    s.run();
    EXPECT_EQ(g_trace, s.expected);
    // Comes after the comparison so that callbacks from unloading stay out of it, and before the
    // next scenario so that leftover Recorders do not update there.
    Engine::SceneManager::UnloadAll();
  }
}

TEST_F(LifecycleTest, HandlesReadEmptyOnceTheTargetIsDestroyed) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  auto* child = GameObject::Create("c", go->transform());
  // One handle each for the object, its component and its child: destroying the object alone must
  // empty all three.
  Engine::Ref<GameObject> goRef = go;
  Engine::Ref<Recorder> compRef = r;
  Engine::Ref<GameObject> childRef = child;
  Engine::Object::Destroy(go);
  EXPECT_TRUE(goRef) << "destruction is deferred to the end of the frame";
  Frame();
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(compRef);
  EXPECT_FALSE(childRef);
  // A new object may reuse the slot; the old handle must not see it.
  auto* other = GameObject::Create("b");
  EXPECT_FALSE(goRef);
  // A handle made from the new object does find it, so the old one reads empty because of what it
  // pointed to.
  EXPECT_EQ(Engine::Ref<GameObject>(other).get(), other);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
  auto* go = GameObject::Create("a");
  auto* r = go->AddComponent<Recorder>();
  Engine::Ref<Recorder> ref = r;
  Engine::Object::DestroyImmediate(r);
  EXPECT_FALSE(ref);
  EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
  // No Frame ran, so there is no Start, yet OnDisable still comes before OnDestroy.
  EXPECT_EQ(g_trace, (Trace{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ReparentingUnderAnInactiveParentDisables) {
  auto* parent = GameObject::Create("p");
  parent->SetActive(false);
  auto* go = GameObject::Create("a");
  go->AddComponent<Recorder>();
  g_trace.clear();
  go->transform()->SetParent(parent->transform());
  // The object's own active flag was never touched; the inactive parent alone turns it off, and no
  // OnDestroy follows.
  EXPECT_FALSE(go->activeInHierarchy());
  EXPECT_EQ(g_trace, (Trace{"a.OnDisable"}));
}

}  // namespace

namespace {

// A child that moves itself elsewhere while its parent is being activated.
class Emigrant : public Engine::Behaviour {
 public:
  // Takes the object out of its parent's child list while activation is still going through that
  // list.
  void Awake() override { transform()->SetParent(nullptr); }
};

// The detached tree logs nothing until its root is attached, which wakes everything in it. The
// leaver comes first on purpose: once it goes, the stayer moves from index 1 to index 0, and a
// plain index walk would step past it.
TEST_F(LifecycleTest, AnAwakeThatReparentsDoesNotSkipItsSiblings) {
  auto root = GameObject::CreateDetached("p");
  GameObject::Attach(GameObject::CreateDetached("leaver"), root->transform())->AddComponent<Emigrant>();
  GameObject::Attach(GameObject::CreateDetached("stayer"), root->transform())->AddComponent<Recorder>();
  GameObject::Attach(std::move(root), nullptr);
  EXPECT_EQ(g_trace, (Trace{"stayer.Awake", "stayer.OnEnable"}));
}

}  // namespace
