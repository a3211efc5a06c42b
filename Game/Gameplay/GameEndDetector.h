#pragma once
// Ends the run exactly once per scene load: the first of a crash and the
// finish decides whether it is won. The run need not have started.
#include "Engine/Core/Component.h"
#include "Game/Events/EventPlayerCrash.h"
#include "Game/Events/EventPlayerFinish.h"

namespace Game {

class GameEndDetector : public Engine::Behaviour {
 public:
  // Posts EventGameEnd(isWin) the first time; later calls do nothing.
  void GameEnd(bool isWin);

  void Awake() override;
  void OnDestroy() override;

  void StaticBus_PlayerCrash(const EventPlayerCrash* event);
  void StaticBus_PlayerFinish(const EventPlayerFinish* event);

 private:
  bool _gameEnded = false;
};

}  // namespace Game
