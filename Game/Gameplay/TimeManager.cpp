/*
 * Drives the engine's time scale and tells listeners through two events shared by the whole
 * process.
 */
#include "Game/Gameplay/TimeManager.h"

#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"

namespace Game {

namespace {

bool s_initialized = false;

void SceneManager_ActiveSceneChanged(const Engine::SceneInfo&, const Engine::SceneInfo&) {
  // Listeners get OnResume after a scene change even when nothing was paused, so their handlers
  // must tolerate a resume without a pause.
  Engine::Time::set_timeScale(1.0f);
  TimeManager::OnResume().Invoke();
}

}  // namespace

Engine::Event<>& TimeManager::OnPause() {
  // A function-local static is built on first use, so subscribing early is fine.
  static Engine::Event<> event;
  return event;
}

Engine::Event<>& TimeManager::OnResume() {
  static Engine::Event<> event;
  return event;
}

void TimeManager::Init() {
  if (s_initialized) return;
  s_initialized = true;
  Engine::SceneManager::activeSceneChanged().Add(&SceneManager_ActiveSceneChanged);
}

void TimeManager::Pause() {
  Engine::Time::set_timeScale(0.0f);
  OnPause().Invoke();
}

void TimeManager::Resume() {
  Engine::Time::set_timeScale(1.0f);
  OnResume().Invoke();
}

}  // namespace Game
