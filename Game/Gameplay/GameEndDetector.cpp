/*
 * Folds the crash and finish events into a single end-of-run event. Both handlers meet in GameEnd,
 * where a flag lets only the first one through, so a crash after the finish can't undo the win.
 */
#include "Game/Gameplay/GameEndDetector.h"

#include "Game/Events/EventGameEnd.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

void GameEndDetector::Awake() {
  StaticBus<EventPlayerCrash>::Subscribe(this, &GameEndDetector::StaticBus_PlayerCrash);
  StaticBus<EventPlayerFinish>::Subscribe(this, &GameEndDetector::StaticBus_PlayerFinish);
}

void GameEndDetector::OnDestroy() {
  StaticBus<EventPlayerCrash>::Unsubscribe(this, &GameEndDetector::StaticBus_PlayerCrash);
  StaticBus<EventPlayerFinish>::Unsubscribe(this, &GameEndDetector::StaticBus_PlayerFinish);
}

void GameEndDetector::StaticBus_PlayerCrash(const EventPlayerCrash*) { GameEnd(false); }

void GameEndDetector::StaticBus_PlayerFinish(const EventPlayerFinish*) { GameEnd(true); }

void GameEndDetector::GameEnd(bool isWin) {
  if (_gameEnded) return;
  // Set before posting, so a listener that sets off another crash or finish finds the run closed.
  _gameEnded = true;
  StaticBus<EventGameEnd>::Post(EventGameEnd(isWin));
}

}  // namespace Game
