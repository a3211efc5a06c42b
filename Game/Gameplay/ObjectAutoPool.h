#pragma once
// On every pooled effect's root: the effect survives scene loads and goes
// back to its pool by deactivating itself; nothing else releases it.
#include "Engine/Core/Ref.h"
#include "PFramework/Runtime/Pools/ComponentPool.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class GamePool;

class ObjectAutoPool : public PFramework::Runtime::MonoCached {
 public:
  using Pool = PFramework::Runtime::ComponentPool<ObjectAutoPool>;

  // The pool this item returns to; `owner` keeps the pool alive.
  void Construct(Pool* pool, GamePool* owner);
  bool InUse() const { return _inUse; }

  void Awake() override;
  void OnDisable() override;

 private:
  friend class GamePool;
  Pool* _pool = nullptr;
  Engine::Ref<GamePool> _owner;
  bool _inUse = false;
};

}  // namespace Game
