#pragma once
// Static pools of cleared collections for temporary work.
//
//   std::vector<Collider2D*>* hits = ListPool<Collider2D*>::Get();
//   ...
//   ListPool<Collider2D*>::Release(hits);
#include <unordered_map>
#include <utility>
#include <vector>

#include "PFramework/Runtime/Pools/ObjectPool.h"

namespace PFramework::Runtime {

template <class TCollection, class TItem>
class CollectionPool {
 public:
  CollectionPool() = delete;
  using Pool = ObjectPool<TCollection*>;

  static TCollection* Get() { return s_Pool().Get(); }
  static typename Pool::PooledObject Get(TCollection*& value) { return s_Pool().Get(value); }
  // Cleared on release, so the next Get hands it out empty.
  static void Release(TCollection* toRelease) { s_Pool().Release(toRelease); }

 private:
  // Made when the collection type is first used; kept for the whole process.
  static Pool& s_Pool() {
    static Pool* pool = new Pool([] { return new TCollection(); }, {}, [](TCollection* c) { c->clear(); }, false,
                                 true, Pool::k_UnsetCapacityValue, 10000, [](TCollection* c) { delete c; });
    return *pool;
  }
};

template <class T>
using ListPool = CollectionPool<std::vector<T>, T>;

template <class TKey, class TValue>
using DictionaryPool = CollectionPool<std::unordered_map<TKey, TValue>, std::pair<const TKey, TValue>>;

}  // namespace PFramework::Runtime
