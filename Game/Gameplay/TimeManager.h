#pragma once
// Pauses and resumes game time, and makes sure time runs again after every
// scene change, so a scene left while paused never opens frozen.
#include "Engine/Core/Event.h"

namespace Game {

class TimeManager {
 public:
  TimeManager() = delete;

  // Subscribes to scene changes; once per process (later calls do nothing).
  static void Init();
  // Time scale 0, then OnPause.
  static void Pause();
  // Time scale 1, then OnResume.
  static void Resume();

  static Engine::Event<>& OnPause();
  static Engine::Event<>& OnResume();
};

}  // namespace Game
