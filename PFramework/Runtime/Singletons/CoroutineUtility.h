#pragma once
// Timed routines run on GlobalCoroutine, and one-shot waits that call an
// action once their moment comes.
#include <functional>

#include "Engine/Tween/Routine.h"

namespace PFramework::Runtime {

class CoroutineUtility {
 public:
  CoroutineUtility() = delete;
  using Action = std::function<void()>;

  // Empty handle while the application quits (no host to run on).
  static Engine::RoutineHandle Start(Engine::Routine routine);
  static void Stop(Engine::RoutineHandle routine);

  static Engine::RoutineHandle WaitForEndOfFrame(Action action);
  static Engine::RoutineHandle WaitForFixedUpdate(Action action);
  // Game time.
  static Engine::RoutineHandle WaitForSeconds(float seconds, Action action);
  static Engine::RoutineHandle WaitForSecondsRealtime(float seconds, Action action);
  // Game time, a random duration from min to max inclusive.
  static Engine::RoutineHandle WaitForSecondsWithRandomInterval(float min, float max, Action action);
};

}  // namespace PFramework::Runtime
