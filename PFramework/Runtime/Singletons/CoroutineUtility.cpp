/*
 * Runs coroutines on one shared host, so callers need no component of their own. The waiting
 * methods pair a wait with an action in WaitThen and go through Start, which gives back an empty
 * handle when there is no host.
 */
#include "PFramework/Runtime/Singletons/CoroutineUtility.h"

#include "Engine/Core/Random.h"
#include "PFramework/Runtime/Singletons/GlobalCoroutine.h"

namespace PFramework::Runtime {

namespace {
// Both parameters are taken by value so that they live in the coroutine across the wait, when the
// caller may long have returned. An empty action is allowed and just waits.
Engine::Routine WaitThen(Engine::WaitFor wait, CoroutineUtility::Action action) {
  co_await std::move(wait);
  if (action) action();
}
}  // namespace

Engine::RoutineHandle CoroutineUtility::Start(Engine::Routine routine) {
  GlobalCoroutine* host = GlobalCoroutine::Instance();
  if (!host) return {};
  return Engine::Routines::Start(host, std::move(routine));
}

void CoroutineUtility::Stop(Engine::RoutineHandle routine) { Engine::Routines::Stop(routine); }

Engine::RoutineHandle CoroutineUtility::WaitForEndOfFrame(Action action) {
  return Start(WaitThen(Engine::Wait::EndOfFrame(), std::move(action)));
}

Engine::RoutineHandle CoroutineUtility::WaitForFixedUpdate(Action action) {
  return Start(WaitThen(Engine::Wait::FixedStep(), std::move(action)));
}

Engine::RoutineHandle CoroutineUtility::WaitForSeconds(float seconds, Action action) {
  return Start(WaitThen(Engine::Wait::Seconds(seconds), std::move(action)));
}

Engine::RoutineHandle CoroutineUtility::WaitForSecondsRealtime(float seconds, Action action) {
  return Start(WaitThen(Engine::Wait::SecondsRealtime(seconds), std::move(action)));
}

Engine::RoutineHandle CoroutineUtility::WaitForSecondsWithRandomInterval(float min, float max, Action action) {
  // The delay is drawn once, when this is called.
  return WaitForSeconds(Engine::Random::Range(min, max), std::move(action));
}

}  // namespace PFramework::Runtime
