#pragma once
// The process-wide pool of short-lived effects (wheel dust and the like): one
// pool per template, so repeated effects reuse their scene objects.
#include <memory>
#include <unordered_map>

#include "Engine/Assets/Template.h"
#include "Game/Gameplay/ObjectAutoPool.h"
#include "PFramework/Runtime/Singletons/MonoSingleton.h"

namespace Engine {
class GameObject;
}

namespace Game {

class GamePool : public PFramework::Runtime::MonoSingleton<GamePool> {
 public:
  // Makes the pool's object at start-up, so the first effect finds it.
  static void InitRuntime();
  // An active copy of `prefab` (its root needs an ObjectAutoPool).
  static Engine::GameObject* Get(const Engine::Template* prefab);
  // Makes idle copies of `prefab` until the pool holds `count`: called as a
  // level is built, so its effects exist before a contact asks for one.
  static void Warm(const Engine::Template* prefab, int count);

  // Items of `prefab` made so far, in use or idle (tests and the debug panel).
  int CountAll(const Engine::Template* prefab) const;

 private:
  static constexpr int kDefaultCapacity = 10;
  ObjectAutoPool::Pool& PoolOf(const Engine::Template* prefab);
  std::unordered_map<const Engine::Template*, std::unique_ptr<ObjectAutoPool::Pool>> _pool;
};

}  // namespace Game
