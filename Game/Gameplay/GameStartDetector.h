#pragma once
// Starts the run on the first throttle or lean, or at once when the level
// resumes at a checkpoint. The brake alone never starts it.
#include "Engine/Core/Component.h"
#include "Game/Events/EventControl.h"

namespace Game {

class GameStartDetector : public Engine::Behaviour {
 public:
  // Marks the run started, posts EventGameStart and removes this component.
  void GameStart();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void StaticBus_Control(const EventControl* event);

 private:
  bool _started = false;
};

}  // namespace Game
