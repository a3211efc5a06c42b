#pragma once
// A pool of plain objects made with their parameterless constructor. The pool
// owns what it keeps: objects it drops or clears are deleted.
#include "PFramework/Runtime/Pools/ObjectPool.h"

namespace PFramework::Runtime {

template <class T>
class DefaultPool : public ObjectPool<T*> {
 public:
  DefaultPool()
      : ObjectPool<T*>([] { return new T(); }, {}, {}, false, true, ObjectPool<T*>::k_UnsetCapacityValue, 10000,
                       [](T* item) { delete item; }) {}
};

}  // namespace PFramework::Runtime
