// The generic pool's bookkeeping and failures, handles, the collection pools,
// and the scene-object pools on the real headless engine.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Assets/AssetDatabase.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Host/HeadlessHost.h"
#include "PFramework/Runtime/Pools/CollectionPool.h"
#include "PFramework/Runtime/Pools/ComponentPool.h"
#include "PFramework/Runtime/Pools/DefaultPool.h"
#include "PFramework/Runtime/Pools/ObjectPool.h"
#include "PFramework/Runtime/Pools/PrefabPool.h"
#include "support/TempAssets.h"

namespace {

using namespace PFramework::Runtime;

// Drives the pools with two kinds of object: plain Items made by a counting helper, and components
// or whole objects copied from templates in a headless engine. The generic tests hand the pool a
// create function and logging actions, then compare the counts, the object handed out and the log
// after each call. Those Items belong to the helper and not to the pool, so a pointer stays usable
// after the pool has dropped or forgotten it. The scene tests share a fixture that registers a
// component type and writes template files before it loads an empty scene, so the number of scene
// roots equals the number of copies alive.
struct Item {
  int id = 0;
};

// A pool of Items that records what its actions saw.
struct Counting {
  // Owns each Item for the whole test. Growing the vector moves only the unique_ptrs, so the raw
  // pointers held by a pool stay valid. The lambdas capture this, so a Counting is declared before
  // the pool that uses it and outlives it.
  std::vector<std::unique_ptr<Item>> made;
  std::vector<std::string> log;
  ObjectPool<Item*>::Create create() {
    return [this] {
      // The Item is built before push_back adds it, so the first one sees size 0 and gets id 1.
      // Ids therefore follow the order of creation.
      made.push_back(std::make_unique<Item>(Item{static_cast<int>(made.size()) + 1}));
      return made.back().get();
    };
  }
  ObjectPool<Item*>::Action note(const char* what) {
    // Joins the word and the id: note("get") on the second Item logs "get2".
    return [this, what](Item* i) { log.push_back(std::string(what) + std::to_string(i->id)); };
  }
};

TEST(ObjectPool, ConstructionFailuresNameTheArgument) {
  struct Case {
    const char* name;
    bool concurrent;
    // -1 means that no capacity was asked for: a concurrent pool refuses 5 but accepts -1.
    int defaultCapacity;
    int maxSize;
    bool withCreate;
    const char* message;  // null when accepted
    const char* param;
  };
  const std::vector<Case> cases = {
      {"limit 0", false, -1, 0, true, "Limit must be greater than 0", "maxSize"},
      {"limit checked before capacity", true, 5, 0, true, "Limit must be greater than 0", "maxSize"},
      {"concurrent with a capacity", true, 5, 10, true, "Concurrent pool variant can't have custom default capacity.",
       "defaultCapacity"},
      {"concurrent without a capacity", true, -1, 10, true, nullptr, nullptr},
      {"no create action", false, 4, 10, false, "Value cannot be null.", "actionCreate"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Counting counting;
    auto make = [&] {
      ObjectPool<Item*> pool(c.withCreate ? counting.create() : nullptr, {}, {}, c.concurrent, true,
                             c.defaultCapacity, c.maxSize);
      // An accepted pool makes one object and takes it back. CountAll still gives 1, since it
      // includes idle objects.
      pool.Release(pool.Get());
      return pool.CountAll();
    };
    if (!c.message) {
      EXPECT_EQ(make(), 1);
      continue;
    }
    try {
      make();
      // ADD_FAILURE records the error and lets the loop go on, where FAIL would leave the test and
      // skip the remaining cases.
      ADD_FAILURE() << "accepted";
    } catch (const ArgumentException& e) {
      EXPECT_STREQ(e.what(), c.message);
      EXPECT_EQ(e.ParamName(), c.param);
    }
    // A refused construction must fail before the create action has run.
    EXPECT_TRUE(counting.made.empty());
  }
}

TEST(ObjectPool, ReusesTheMostRecentlyReleasedAndCountsWhatItMade) {
  Counting c;
  ObjectPool<Item*> pool(c.create(), c.note("get"), c.note("release"));
  Item* a = pool.Get();
  Item* b = pool.Get();
  pool.Release(a);
  pool.Release(b);
  EXPECT_EQ(pool.Get(), b);  // last in, first out
  EXPECT_EQ(pool.CountAll(), 2);
  EXPECT_EQ(pool.CountInactive(), 1);
  // Active is what was made less what is idle: 2 - 1 = 1.
  EXPECT_EQ(pool.CountActive(), 1);
  // The second "get2" shows that the get action also runs on reuse, and the absence of "get3" that
  // nothing new was made.
  EXPECT_EQ(c.log, (std::vector<std::string>{"get1", "get2", "release1", "release2", "get2"}));
}

TEST(ObjectPool, AboveTheLimitAReleasedObjectIsDropped) {
  Counting c;
  // The last argument limits the idle store to one object. It does not limit how many can be out
  // at once, so both calls to Get succeed.
  ObjectPool<Item*> pool(c.create(), {}, c.note("release"), false, true, -1, 1);
  Item* a = pool.Get();
  Item* b = pool.Get();
  pool.Release(a);
  pool.Release(b);
  // The dropped object still counts as made, so 2 made less 1 idle leaves 1 active although both
  // were released.
  EXPECT_EQ(pool.CountAll(), 2);
  EXPECT_EQ(pool.CountInactive(), 1);
  EXPECT_EQ(pool.CountActive(), 1);
  EXPECT_EQ(c.log, (std::vector<std::string>{"release1", "release2"}));  // the on-release action still ran
  // The first release filled the only place, so a was kept and b was dropped.
  EXPECT_EQ(pool.Get(), a);
}

TEST(ObjectPool, TryGetTakesAMatchWithoutCreatingAndRunsTheGetActionOnItAlone) {
  Counting c;
  ObjectPool<Item*> pool(c.create(), c.note("get"));
  pool.PreWarm(3);  // idle, top first: 3, 2, 1
  // Forgets what was logged during PreWarm, so the checks below see only what TryGet causes.
  c.log.clear();
  // A non-null marker that is never dereferenced. It proves that a failed TryGet writes null to
  // its output instead of leaving it alone.
  Item* none = reinterpret_cast<Item*>(1);
  EXPECT_FALSE(pool.TryGet([](Item* const& i) { return i->id > 10; }, none));
  EXPECT_EQ(none, nullptr);
  EXPECT_EQ(pool.CountInactive(), 3);
  EXPECT_EQ(pool.CountAll(), 3);
  EXPECT_TRUE(c.log.empty());

  Item* found = nullptr;
  ASSERT_TRUE(pool.TryGet([](Item* const& i) { return i->id == 3; }, found));
  EXPECT_EQ(found->id, 3);
  EXPECT_EQ(c.log, std::vector<std::string>{"get3"});  // for the match only
  EXPECT_EQ(pool.CountInactive(), 2);
  EXPECT_EQ(pool.CountAll(), 3);
}

TEST(ObjectPool, TryGetPushesTheRejectedBackInTheOrderItPoppedThem) {
  struct Case {
    int wanted;              // 0: nothing matches
    std::vector<int> after;  // what Get hands out next, in order
  };
  // Idle top first: 3, 2, 1. Popped 3 then 2 (then 1) and pushed back in that
  // order, the store is reversed; an order-keeping search would leave 3 on top.
  for (const Case& c : std::vector<Case>{{0, {1, 2, 3}}, {1, {2, 3}}}) {
    SCOPED_TRACE(c.wanted);
    Counting counting;
    ObjectPool<Item*> pool(counting.create());
    pool.PreWarm(3);
    Item* found = nullptr;
    // Ids start at 1, so 0 matches nothing. For 1, the search pops 3, 2 and 1, keeps 1 and pushes
    // back 3 then 2, which leaves 2 on top and makes Get return 2, 3.
    EXPECT_EQ(pool.TryGet([&](Item* const& i) { return i->id == c.wanted; }, found), c.wanted != 0);
    std::vector<int> next;
    while (pool.CountInactive() > 0) next.push_back(pool.Get()->id);
    EXPECT_EQ(next, c.after);
    EXPECT_EQ(pool.CountAll(), 3);  // nothing was created
  }
}

TEST(ObjectPool, PreWarmReleasesEachNewObjectAndClearForgetsThem) {
  Counting c;
  ObjectPool<Item*> pool(c.create(), {}, c.note("release"));
  pool.PreWarm(0);
  // Zero and negative counts are accepted and create nothing.
  pool.PreWarm(-2);
  EXPECT_EQ(pool.CountAll(), 0);
  pool.PreWarm(2);
  // PreWarm puts new objects in the store by way of the release action, so that action must cope
  // with an object that was never handed out.
  EXPECT_EQ(c.log, (std::vector<std::string>{"release1", "release2"}));
  EXPECT_EQ(pool.CountInactive(), 2);
  pool.Clear();
  // Clear resets the count of made objects as well as the idle store.
  EXPECT_EQ(pool.CountAll(), 0);
  EXPECT_EQ(pool.CountInactive(), 0);
  EXPECT_EQ(c.made.size(), 2u);  // not destroyed: not the pool's to destroy
}

TEST(ObjectPool, HandleReleasesOncePerDisposeAndComparesByObjectAndPool) {
  Counting c;
  ObjectPool<Item*> pool(c.create(), {}, c.note("release"));
  ObjectPool<Item*> other(c.create());
  Item* v = nullptr;
  // This overload writes the object to v and returns a handle that remembers both the object and
  // its pool.
  auto handle = pool.Get(v);
  EXPECT_EQ(handle.m_ToReturn, v);
  handle.Dispose();
  EXPECT_EQ(c.log, std::vector<std::string>{"release1"});
  EXPECT_EQ(pool.CountInactive(), 1);

  using Handle = ObjectPool<Item*>::PooledObject;
  // The outer parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ((Handle{v, &pool}), (Handle{v, &pool}));
  EXPECT_NE((Handle{v, &pool}), (Handle{v, &other}));
  // The hash mixes the same two pointers that equality compares, so equal handles have equal
  // hashes.
  EXPECT_EQ((Handle{v, &pool}).GetHashCode(),
            (std::hash<Item*>()(v) * 397) ^ std::hash<const ObjectPool<Item*>*>()(&pool));
}

TEST(ObjectPool, ConcurrentStoreBehavesLikeTheOrdinaryOne) {
  Counting c;
  ObjectPool<Item*> pool(c.create(), {}, {}, true);
  Item* a = pool.Get();
  Item* b = pool.Get();
  pool.Release(a);
  pool.Release(b);
  EXPECT_EQ(pool.Get(), b);
  EXPECT_EQ(pool.CountInactive(), 1);
}

TEST(CollectionPools, HandOutEmptyCollectionsAndReuseThem) {
  std::vector<int>* list = ListPool<int>::Get();
  EXPECT_TRUE(list->empty());
  list->assign({1, 2, 3});
  ListPool<int>::Release(list);
  std::vector<int>* again = ListPool<int>::Get();
  // The same vector comes back, but without the 1, 2, 3 it held when it was released.
  EXPECT_EQ(again, list);
  EXPECT_TRUE(again->empty());

  std::unordered_map<std::string, int>* map = nullptr;
  auto handle = DictionaryPool<std::string, int>::Get(map);
  (*map)["a"] = 1;
  handle.Dispose();
  using Scores = DictionaryPool<std::string, int>;
  // The alias keeps the comma between the template arguments out of the macro call.
  EXPECT_TRUE(Scores::Get()->empty());
}

TEST(DefaultPool, MakesObjectsWithTheirDefaultConstructor) {
  DefaultPool<Item> pool;
  Item* a = pool.Get();
  EXPECT_EQ(a->id, 0);
  a->id = 9;
  pool.Release(a);
  EXPECT_EQ(pool.Get()->id, 9);  // the same object, not reset
  pool.Release(a);
}

class Spark : public Engine::Behaviour {
 public:
  // Counts how often the object was switched on, which shows activation that activeSelf alone
  // cannot.
  int enables = 0;
  void OnEnable() override { ++enables; }
};

struct ScenePools : ::testing::Test {
  // Declared before the host, so the files outlive it when the fixture is destroyed.
  test::TempAssets assets;
  std::unique_ptr<Engine::HeadlessHost> host;
  void SetUp() override {
    Engine::TypeRegistry::Register<Spark>("Spark");
    // Lists the scenes by position, which makes "Only" the scene 0 loaded below.
    assets.Write("scenes/build.json", R"(["Only"])");
    assets.Write("scenes/Only.scene.json", R"({"objects": []})");
    assets.Write("Spark.template.json", R"({"name": "Spark", "components": [{"type": "Spark"}]})");
    assets.Write("Plain.template.json", R"({"name": "Plain"})");
    host = std::make_unique<Engine::HeadlessHost>(Engine::HostOptions{assets.root()});
    ASSERT_TRUE(host->LoadScene(0));
  }
  static size_t SceneRoots() { return Engine::SceneManager::GetActiveScene()->rootCount(); }
};

TEST_F(ScenePools, PreWarmedComponentsAreHandedOutActiveWithoutNewCopies) {
  ComponentPool<Spark> pool(Engine::AssetDatabase::Load<Engine::Template>("Spark"));
  pool.PreWarm(3);
  EXPECT_EQ(SceneRoots(), 3u);
  std::vector<Spark*> got;
  for (int i = 0; i < 3; ++i) {
    got.push_back(pool.Get());
    EXPECT_TRUE(got.back()->gameObject()->activeSelf());
  }
  // Still the three copies from PreWarm: Get switched them on without instantiating more.
  EXPECT_EQ(SceneRoots(), 3u);
  EXPECT_EQ(pool.CountAll(), 3);
  pool.Release(got[0]);
  EXPECT_FALSE(got[0]->gameObject()->activeSelf());
}

TEST_F(ScenePools, ComponentPoolWithItsOwnActions) {
  std::vector<std::string> log;
  ComponentPool<Spark> pool(
      Engine::AssetDatabase::Load<Engine::Template>("Spark"), [&](Spark*) { log.push_back("get"); },
      [&](Spark*) { log.push_back("release"); });
  Spark* s = pool.Get();
  pool.Release(s);
  EXPECT_EQ(log, (std::vector<std::string>{"get", "release"}));
  EXPECT_TRUE(s->gameObject()->activeSelf());  // the caller's actions replace the switching
}

TEST_F(ScenePools, TemplateWithoutTheComponentFailsClearlyAndLeavesNothing) {
  ComponentPool<Spark> pool(Engine::AssetDatabase::Load<Engine::Template>("Plain"));
  try {
    pool.Get();
    FAIL() << "handed out a copy without the component";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "template 'Plain' has no Spark on its root");
  }
  // No host step comes between, so the failed copy must already be gone when the exception
  // arrives.
  EXPECT_EQ(SceneRoots(), 0u);
}

TEST_F(ScenePools, PrefabPoolSwitchesWholeObjects) {
  PrefabPool pool(Engine::AssetDatabase::Load<Engine::Template>("Spark"));
  Engine::GameObject* go = pool.Get();
  EXPECT_EQ(go->name(), "Spark");
  pool.Release(go);
  EXPECT_FALSE(go->activeSelf());
  EXPECT_EQ(pool.Get(), go);
  EXPECT_TRUE(go->activeSelf());
  // One enable for the first Get and one for the Get after the release.
  EXPECT_EQ(go->GetComponent<Spark>()->enables, 2);
}

}  // namespace
