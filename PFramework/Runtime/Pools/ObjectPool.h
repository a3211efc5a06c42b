#pragma once
// Recycles objects instead of making new ones. T is the handle the pool hands
// out (a pointer: AudioSource*, GameObject*, std::vector<int>*).
//
//   ObjectPool<Spark*> pool([] { return new Spark(); }, {}, {}, false, true, -1, 100,
//                           [](Spark* s) { delete s; });
//   Spark* s = pool.Get();  ...  pool.Release(s);
//
// A pool that owns its objects passes an on-dispose action: it receives every
// object the pool lets go of (dropped over the limit, cleared, or idle when
// the pool goes away). Pools of scene objects pass none, as the scene owns them.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "PFramework/Runtime/Pools/ArgumentException.h"
#include "PFramework/Runtime/Pools/PoolStackProxy.h"

namespace PFramework::Runtime {

template <class TCollection, class TItem>
class CollectionPool;

template <class T>
class ObjectPool {
 public:
  static constexpr int k_UnsetCapacityValue = -1;
  using Create = std::function<T()>;
  using Action = std::function<void(T)>;

  // Released back to its pool on Dispose, once per call.
  struct PooledObject {
    T m_ToReturn{};
    ObjectPool* m_Pool = nullptr;

    void Dispose() const { m_Pool->Release(m_ToReturn); }
    bool operator==(const PooledObject& o) const { return m_ToReturn == o.m_ToReturn && m_Pool == o.m_Pool; }
    size_t GetHashCode() const {
      return (std::hash<T>()(m_ToReturn) * 397) ^ std::hash<const ObjectPool*>()(m_Pool);
    }
  };

  explicit ObjectPool(Create actionCreate, Action actionOnGet = {}, Action actionOnRelease = {},
                      bool concurrent = false, bool collectionCheck = true, int defaultCapacity = k_UnsetCapacityValue,
                      int maxSize = 10000, Action actionOnDispose = {}) {
    if (maxSize <= 0) throw ArgumentException("Limit must be greater than 0", "maxSize");
    if (concurrent && defaultCapacity != k_UnsetCapacityValue)
      throw ArgumentException("Concurrent pool variant can't have custom default capacity.", "defaultCapacity");
    if (concurrent)
      m_PoolStack = std::make_unique<ConcurrentPoolStackProxy<T>>();
    else if (defaultCapacity == k_UnsetCapacityValue)
      m_PoolStack = std::make_unique<PoolStackProxy<T>>();
    else
      m_PoolStack = std::make_unique<PoolStackProxy<T>>(defaultCapacity);
    if (!actionCreate) throw ArgumentNullException("actionCreate");
    m_ActionCreate = std::move(actionCreate);
    m_ActionOnGet = std::move(actionOnGet);
    m_ActionOnRelease = std::move(actionOnRelease);
    m_ActionOnDispose = std::move(actionOnDispose);
    m_MaxSize = static_cast<uint32_t>(maxSize);
    m_CollectionCheck = collectionCheck;
  }
  virtual ~ObjectPool() { DisposeIdle(); }
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  int CountAll() const { return m_CountAll; }
  int CountInactive() const { return m_PoolStack->Count(); }
  int CountActive() const { return CountAll() - CountInactive(); }
  bool CollectionCheck() const { return m_CollectionCheck; }  // kept; it checks nothing

  T Get() {
    T item{};
    if (!m_PoolStack->TryPop(item)) {
      item = m_ActionCreate();
      ++m_CountAll;
    }
    if (m_ActionOnGet) m_ActionOnGet(item);
    return item;
  }

  PooledObject Get(T& v) {
    v = Get();
    return PooledObject{v, this};
  }

  // An idle object that satisfies `pred`; creates nothing. The rejected ones
  // go back in reverse order of their popping.
  bool TryGet(const std::function<bool(const T&)>& pred, T& result);

  // No check that the object came from here or is not idle already: callers
  // release each object they got exactly once.
  void Release(T element) {
    if (m_ActionOnRelease) m_ActionOnRelease(element);
    if (static_cast<uint32_t>(CountInactive()) < m_MaxSize)
      m_PoolStack->Push(std::move(element));
    else if (m_ActionOnDispose)
      m_ActionOnDispose(element);
  }

  void PreWarm(int count) {
    for (int i = 0; i < count; ++i) {
      T item = m_ActionCreate();
      ++m_CountAll;
      Release(std::move(item));
    }
  }

  void Clear() {
    DisposeIdle();
    m_CountAll = 0;
  }

 private:
  void DisposeIdle() {
    if (m_ActionOnDispose) {
      T item{};
      while (m_PoolStack->TryPop(item)) m_ActionOnDispose(item);
    }
    m_PoolStack->Clear();
  }

  Create m_ActionCreate;
  Action m_ActionOnGet;
  Action m_ActionOnRelease;
  Action m_ActionOnDispose;
  uint32_t m_MaxSize = 0;
  std::unique_ptr<IPoolStackProxy<T>> m_PoolStack;
  bool m_CollectionCheck = true;
  int m_CountAll = 0;
};

}  // namespace PFramework::Runtime

#include "PFramework/Runtime/Pools/CollectionPool.h"

namespace PFramework::Runtime {

template <class T>
bool ObjectPool<T>::TryGet(const std::function<bool(const T&)>& pred, T& result) {
  using TempList = CollectionPool<std::vector<T>, T>;
  std::vector<T>* rejected = TempList::Get();
  bool found = false;
  T item{};
  while (m_PoolStack->TryPop(item)) {
    if (pred(item)) {
      result = std::move(item);
      found = true;
      break;
    }
    rejected->push_back(std::move(item));
  }
  for (T& r : *rejected) m_PoolStack->Push(std::move(r));
  TempList::Release(rejected);
  if (!found) {
    result = T{};
    return false;
  }
  if (m_ActionOnGet) m_ActionOnGet(result);
  return true;
}

}  // namespace PFramework::Runtime
