// Scene singletons on the real headless engine: found or made, kept across
// scene loads, duplicates removed, nothing made while quitting; catalogue
// singletons over the registry; the lifecycle re-broadcaster.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Host/HeadlessHost.h"
#include "PFramework/Runtime/Singletons/CoroutineUtility.h"
#include "PFramework/Runtime/Singletons/FrameworkTypes.h"
#include "PFramework/Runtime/Singletons/GlobalCoroutine.h"
#include "PFramework/Runtime/Singletons/MonoCallback.h"
#include "PFramework/Runtime/Singletons/PFactory.h"
#include "PFramework/Runtime/Singletons/ScriptableObjectManager.h"
#include "PFramework/Runtime/Singletons/ScriptableObjectSingleton.h"
#include "PFramework/Runtime/Singletons/Singleton.h"
#include "support/TempAssets.h"

namespace Game {
// A game-side singleton, to see the namespace in its object's name.
class Service : public PFramework::Runtime::MonoSingleton<Service> {
 public:
  // Counts Awake calls, so a test can tell that reading the instance woke the component exactly
  // once.
  int awakes = 0;
  // This override replaces the one in MonoSingleton, so the base version has to be called
  // explicitly for the singleton's own set-up to run.
  void Awake() override {
    MonoSingleton::Awake();
    ++awakes;
  }
};
}  // namespace Game

namespace {

using Engine::GameObject;
using Engine::HeadlessHost;
using namespace PFramework::Runtime;

// Instance() searches the registry for this type; the label tells which asset was picked.
class Catalogue : public ScriptableObjectSingleton<Catalogue> {
 public:
  void Fields(Engine::FieldVisitor& v) override { v("_label", _label); }
  std::string _label;
};
// Inherits Instance() from the Catalogue singleton and has none of its own type, so an asset of
// this class can answer for Catalogue.
class SpecialCatalogue : public Catalogue {};
// No test puts one in a registry, so its Instance() shows what a search without a match returns.
class OtherCatalogue : public ScriptableObjectSingleton<OtherCatalogue> {};

// Asks for the service from its own quit hook.
class QuitWatcher : public Engine::Behaviour {
 public:
  // Runs while the application is quitting, the moment at which a read must neither return the
  // service nor make a new one.
  void OnApplicationQuit() override {
    seen = Game::Service::Instance();
    objectsBefore = Engine::SceneManager::persistentScene() ? Engine::SceneManager::persistentScene()->rootCount() : 0;
  }
  // Starts as a non-null marker that is never dereferenced. A null found here later therefore
  // proves that the quit hook ran and was given null, not that it was skipped.
  static inline Game::Service* seen = reinterpret_cast<Game::Service*>(1);
  static inline size_t objectsBefore = 0;
};

struct Singletons : ::testing::Test {
  // Declared before the host, so the folder outlives the host that reads from it.
  test::TempAssets assets;
  std::unique_ptr<HeadlessHost> host;

  // Types are registered under the names used in the JSON, before any scene or asset that mentions
  // them is loaded. The host is left to each test, which may first write more assets or replace a
  // scene.
  void SetUp() override {
    RegisterFrameworkTypes();
    Engine::TypeRegistry::Register<Game::Service>("Service");
    Engine::TypeRegistry::Register<Catalogue>("Catalogue");
    Engine::TypeRegistry::Register<SpecialCatalogue>("SpecialCatalogue");
    Engine::TypeRegistry::Register<OtherCatalogue>("OtherCatalogue");
    // The position in this list is the index given to StartHost and LoadScene: 0 is Empty, 1 is
    // WithService, 2 is Other.
    assets.Write("scenes/build.json", R"(["Empty", "WithService", "Other"])");
    assets.Write("scenes/Empty.scene.json", R"({"objects": []})");
    assets.Write("scenes/WithService.scene.json",
                 R"({"objects": [{"name": "Placed", "components": [{"type": "Service"}],
                                  "children": [{"name": "Child"}]}]})");
    assets.Write("scenes/Other.scene.json", R"({"objects": [{"name": "Scenery"}]})");
  }
  // The assignment builds the new host before it destroys the old one. A test that restarts must
  // call host.reset() first, or two hosts would exist at once.
  void StartHost(int scene = 0) {
    host = std::make_unique<HeadlessHost>(Engine::HostOptions{assets.root()});
    ASSERT_TRUE(host->LoadScene(scene));
  }
  void TearDown() override { host.reset(); }

  // Goes through transforms because every object has one, which makes this a count of objects by
  // name whatever other components they carry.
  static int CountNamed(const std::string& name) {
    std::vector<Engine::Transform*> all;
    GameObject::FindObjectsOfType(all, true);
    int n = 0;
    // The comparison gives a bool, which adds 1 for a match and 0 otherwise.
    for (Engine::Transform* t : all) n += t->gameObject()->name() == name;
    return n;
  }
};

TEST_F(Singletons, FirstReadMakesOneObjectUnderThePersistentRoot) {
  StartHost();
  Game::Service* service = Game::Service::Instance();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->gameObject()->name(), "Game.Service");
  EXPECT_EQ(service->awakes, 1);
  Engine::Transform* parent = service->transform()->parent();
  ASSERT_NE(parent, nullptr);
  EXPECT_EQ(parent->gameObject()->name(), "Singletons");
  EXPECT_EQ(parent, SingletonService::Parent());
  EXPECT_EQ(Game::Service::Instance(), service);
  EXPECT_EQ(CountNamed("Game.Service"), 1);

  // Loading another scene must neither remove the service nor lead to a second parent object.
  ASSERT_TRUE(host->LoadScene(2));
  EXPECT_EQ(Game::Service::Instance(), service);  // survived the load
  EXPECT_EQ(CountNamed("Singletons"), 1);
}

TEST_F(Singletons, PlacedInstanceIsAdoptedAndALaterDuplicateRemovesItself) {
  StartHost(1);
  Game::Service* placed = Game::Service::Instance();
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->gameObject()->name(), "Placed");  // found, not made
  // Adoption moves the placed object under the shared parent, and its child has to come along with
  // it.
  EXPECT_EQ(placed->transform()->parent(), SingletonService::Parent());
  EXPECT_NE(placed->transform()->Find("Child"), nullptr);

  ASSERT_TRUE(host->LoadScene(1));  // the scene brings a second one
  // A frame is run before counting so that a removal deferred to the end of the frame has taken
  // effect.
  host->Step();
  EXPECT_EQ(Game::Service::Instance(), placed);
  EXPECT_EQ(CountNamed("Placed"), 1);
  EXPECT_EQ(CountNamed("Child"), 1);  // the newcomer went with everything on it
  // This reads true although the placed instance is alive, because the duplicate's removal sets it
  // too. Use HasInstance() to ask whether there is an instance.
  EXPECT_TRUE(Game::Service::IsDestroyed());
}

TEST_F(Singletons, DestroyedInstanceIsReplacedOnTheNextRead) {
  StartHost();
  Game::Service* first = Game::Service::Instance();
  EXPECT_TRUE(Game::Service::HasInstance());
  Engine::Object::Destroy(first->gameObject());
  // Destroy takes effect during the frame, so the instance is only expected to be gone after this
  // step.
  host->Step();
  EXPECT_FALSE(Game::Service::HasInstance());
  EXPECT_TRUE(Game::Service::IsDestroyed());
  // The new pointer is not compared with the old one: freed memory can be reused, so equal
  // addresses would prove nothing. The count by name shows that one object exists.
  Game::Service* second = Game::Service::Instance();
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(Game::Service::HasInstance());
  EXPECT_EQ(CountNamed("Game.Service"), 1);
}

TEST_F(Singletons, NothingIsFoundOrMadeOnceQuitting) {
  StartHost();
  // Made before quitting, so the null results below show that even an existing instance is
  // withheld, not merely that none is created.
  Game::Service::Instance();
  GameObject::Create("watcher")->AddComponent<QuitWatcher>();
  host->Step();
  // Calls the quit hooks synchronously; the watcher has recorded its result by the time this
  // returns.
  Engine::Application::NotifyQuit();
  EXPECT_EQ(QuitWatcher::seen, nullptr);
  EXPECT_EQ(Game::Service::Instance(), nullptr);
  EXPECT_FALSE(Game::Service::HasInstance());
  EXPECT_EQ(MonoCallback::Instance(), nullptr);  // never had one: still nothing made
  EXPECT_EQ(CountNamed("PFramework.Runtime.MonoCallback"), 0);

  // A new host is a fresh run of the application.
  host.reset();
  StartHost();
  EXPECT_NE(Game::Service::Instance(), nullptr);
  EXPECT_FALSE(Game::Service::IsDestroyed());
}

TEST_F(Singletons, PlainSingletonIsMadeOnceOnFirstUse) {
  // Local to this test, so no other code can have used this singleton before it.
  struct Counter : Singleton<Counter> {
    int value = 0;
  };
  // Instance() returns a reference and makes the object on first use. Writing through one call and
  // reading through another shows that both reach the same object.
  Counter::Instance().value = 5;
  EXPECT_EQ(Counter::Instance().value, 5);
  EXPECT_EQ(&Counter::Instance(), &Counter::Instance());
}

TEST_F(Singletons, CatalogueSingletonTakesTheFirstMatchingRegistryEntry) {
  assets.Write("First.asset.json", R"({"type": "Catalogue", "_label": "first"})");
  assets.Write("Second.asset.json", R"({"type": "Catalogue", "_label": "second"})");
  assets.Write("Special.asset.json", R"({"type": "SpecialCatalogue", "_label": "special"})");
  struct Case {
    const char* name;
    std::vector<const char*> registry;
    const char* expected;  // label, or null for empty
  };
  // The first case lists Second ahead of First, against both the order of writing and the
  // alphabet, so only the order of the registry can explain the result.
  const std::vector<Case> cases = {
      {"two of a type: the one listed first", {"Second", "First"}, "second"},
      {"a subclass counts", {"Special", "First"}, "special"},
      {"none of the type", {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh host because a found catalogue is kept. Without it the second case
    // would still return "second" from the first.
    StartHost();
    std::vector<ScriptableObjectManager::Entry> entries;
    // Assets are loaded after StartHost because the host is what points the asset database at the
    // temporary folder.
    for (const char* n : c.registry) entries.emplace_back(Engine::AssetDatabase::Load<Engine::ScriptableObject>(n));
    ScriptableObjectManager::Instance()->SetScriptableObjects(entries);
    Catalogue* found = Catalogue::Instance();
    if (c.expected) {
      ASSERT_NE(found, nullptr);
      EXPECT_EQ(found->_label, c.expected);
    } else {
      EXPECT_EQ(found, nullptr);
    }
    // Checked in every case, so it also covers a registry that has entries, none of which is of
    // the wanted type.
    EXPECT_EQ(OtherCatalogue::Instance(), nullptr);
    host.reset();
  }
}

TEST_F(Singletons, CatalogueSingletonSearchesAgainUntilFoundThenKeepsIt) {
  assets.Write("First.asset.json", R"({"type": "Catalogue", "_label": "first"})");
  assets.Write("Second.asset.json", R"({"type": "Catalogue", "_label": "second"})");
  StartHost();
  EXPECT_EQ(Catalogue::Instance(), nullptr);  // an empty registry, made on demand
  auto* first = Engine::AssetDatabase::Load<Engine::ScriptableObject>("First");
  auto* second = Engine::AssetDatabase::Load<Engine::ScriptableObject>("Second");
  // The failed search above must not have been remembered, or the entry added here would never be
  // found.
  ScriptableObjectManager::Instance()->SetScriptableObjects({ScriptableObjectManager::Entry(first)});
  ASSERT_NE(Catalogue::Instance(), nullptr);
  // Second now comes first in the registry, so a new search would return "second"; getting "first"
  // shows that no search took place.
  ScriptableObjectManager::Instance()->SetScriptableObjects({ScriptableObjectManager::Entry(second), ScriptableObjectManager::Entry(first)});
  EXPECT_EQ(Catalogue::Instance()->_label, "first");  // cached
}

TEST_F(Singletons, RegistryListIsAuthoredInTheManagersTemplate) {
  assets.Write("First.asset.json", R"({"type": "Catalogue", "_label": "first"})");
  assets.Write("Settings.asset.json", R"({"type": "PFactory", "_sceneTransitionLoadDuration": 0.5})");
  // Replaces the empty scene written by SetUp. It has to happen before StartHost, which loads
  // scene 0 at once.
  assets.Write("scenes/Empty.scene.json",
               R"({"objects": [{"name": "Registry", "components": [
                     {"type": "ScriptableObjectManager", "_scriptableObjects": ["Settings", "First"]}]}]})");
  StartHost();
  ASSERT_NE(Catalogue::Instance(), nullptr);
  EXPECT_EQ(Catalogue::Instance()->_label, "first");
  EXPECT_FLOAT_EQ(PFactory::SceneTransitionLoadDuration(), 0.5f);
  EXPECT_FLOAT_EQ(PFactory::SceneTransitionFadeInDuration(), 0.2f);  // unauthored: the default
}

TEST_F(Singletons, FrameworkSettingsFallBackToTheirDefaultsWithoutAnAsset) {
  StartHost();
  EXPECT_EQ(PFactory::Instance(), nullptr);
  EXPECT_FLOAT_EQ(PFactory::SceneTransitionFadeInDuration(), 0.2f);
  EXPECT_FLOAT_EQ(PFactory::SceneTransitionLoadDuration(), 0.1f);
  EXPECT_FLOAT_EQ(PFactory::SceneTransitionFadeOutDuration(), 0.2f);
  EXPECT_EQ(PFactory::SceneTransitionPrefab(), nullptr);
  // SfxClick() can be called without a settings asset; what is missing then is the clip inside it.
  EXPECT_EQ(PFactory::SfxClick().Clip(), nullptr);
}

// Records each notification as a word in one list, so a single comparison checks both the order
// and the number of calls.
struct CallbackLog {
  std::vector<std::string> lines;
  void Update() { lines.push_back("update"); }
  void LateUpdate() { lines.push_back("late"); }
  void FixedUpdate() { lines.push_back("fixed"); }
  void Pause(bool p) { lines.push_back(p ? "pause" : "resume"); }
  void Focus(bool f) { lines.push_back(f ? "focus" : "blur"); }
  // Reads the singleton from inside the quit broadcast. The expected "quit:empty" means that the
  // instance is already withheld when listeners run, so a quit listener must not rely on
  // MonoCallback::Instance().
  void Quit() { lines.push_back(MonoCallback::Instance() ? "quit:alive" : "quit:empty"); }
};

TEST_F(Singletons, MonoCallbackRebroadcastsTheApplicationsNotifications) {
  StartHost();
  // With the usual 0.02 s step, longer than a 1/60 s frame, some frames would run no fixed update
  // and the exact list below would not hold.
  Engine::Time::set_fixedDeltaTime(1.0f / 60.0f);  // one physics step per frame
  CallbackLog log;
  MonoCallback* cb = MonoCallback::Instance();
  cb->OnUpdate.Add(&log, &CallbackLog::Update);
  cb->OnLateUpdate.Add(&log, &CallbackLog::LateUpdate);
  cb->OnFixedUpdate.Add(&log, &CallbackLog::FixedUpdate);
  cb->ApplicationOnPause.Add(&log, &CallbackLog::Pause);
  cb->ApplicationOnFocus.Add(&log, &CallbackLog::Focus);
  cb->ApplicationOnQuit.Add(&log, &CallbackLog::Quit);
  host->Step();
  Engine::Application::NotifyPause(true);
  Engine::Application::NotifyPause(false);
  Engine::Application::NotifyFocus(false);
  // Removal matches on the object and method, not on the listener that was originally added. The
  // second frame accordingly logs "fixed" and "late" but no "update".
  cb->OnUpdate.Remove(&log, &CallbackLog::Update);  // a listener built afresh
  host->Step();
  Engine::Application::NotifyQuit();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"fixed", "update", "late", "pause", "resume", "blur", "fixed",
                                                 "late", "quit:empty"}));
  // The step is set through a static call, so it is put back for the tests that follow.
  Engine::Time::set_fixedDeltaTime(0.02f);
}

TEST_F(Singletons, MonoCallbackWithoutListenersIsQuiet) {
  StartHost();
  MonoCallback::Instance();
  // Frames, pause and quit each reach events that have no listener. The test has no value to
  // check; it fails only if one of these calls crashes or throws.
  host->Step(3);
  Engine::Application::NotifyPause(true);
  Engine::Application::NotifyQuit();
  SUCCEED();
}

TEST_F(Singletons, MonoCachedKeepsItsTransformAndMovesIt) {
  StartHost();
  // The service serves here as an ordinary component that inherits the cached accessors, so it is
  // added directly instead of being read through Instance().
  auto* cached = GameObject::Create("thing")->AddComponent<Game::Service>();
  EXPECT_EQ(cached->TransformCached(), cached->transform());
  EXPECT_EQ(cached->GameObjectCached(), cached->gameObject());
  // Values are written through the cached component and read back from the transform itself, to
  // show that both act on the same object.
  cached->SetPosition({1, 2, 3});
  cached->SetEulerAngles({0, 0, 90});
  EXPECT_FLOAT_EQ(cached->transform()->position().y, 2.0f);
  EXPECT_NEAR(cached->EulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(Singletons, GlobalRoutinesWaitAndOutliveSceneLoads) {
  StartHost();
  std::vector<std::string> fired;
  CoroutineUtility::WaitForSeconds(0.5f, [&] { fired.push_back("game"); });
  CoroutineUtility::WaitForSecondsRealtime(0.25f, [&] { fired.push_back("real"); });
  // Stopped through its handle before any frame runs. Both comparisons below check the whole list,
  // so a late "stopped" entry would fail them.
  auto stopped = CoroutineUtility::WaitForSeconds(0.1f, [&] { fired.push_back("stopped"); });
  CoroutineUtility::Stop(stopped);
  Engine::Time::set_timeScale(0.0f);
  // 0.4 s of real time passes the 0.25 s real wait, while the 0.5 s game wait has not advanced at
  // all.
  host->StepSeconds(0.4f);
  EXPECT_EQ(fired, (std::vector<std::string>{"real"}));  // game time stood still
  // Restored by the test itself, since the game wait needs it and TearDown in this fixture only
  // drops the host.
  Engine::Time::set_timeScale(1.0f);
  ASSERT_TRUE(host->LoadScene(2));
  // The game wait began before the scene load and still needs its full 0.5 s, so 0.6 s is enough
  // only if the load did not cancel it.
  host->StepSeconds(0.6f);
  EXPECT_EQ(fired, (std::vector<std::string>{"real", "game"}));
  EXPECT_EQ(GlobalCoroutine::Instance()->gameObject()->name(), "PFramework.Runtime.GlobalCoroutine");
}

}  // namespace
