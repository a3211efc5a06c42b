/*
 * Listens to control events until the first throttle or lean, posts the game-start event and then
 * destroys itself. Start takes the same path without any input when the stored checkpoint index is
 * above zero.
 */
#include "Game/Gameplay/GameStartDetector.h"

#include "Game/Events/EventGameStart.h"
#include "Game/Data/DataGame.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

void GameStartDetector::Awake() { StaticBus<EventControl>::Subscribe(this, &GameStartDetector::StaticBus_Control); }

void GameStartDetector::OnDestroy() {
  StaticBus<EventControl>::Unsubscribe(this, &GameStartDetector::StaticBus_Control);
}

void GameStartDetector::Start() {
  if (DataGame::LevelCheckpointIndex() > 0) GameStart();
}

void GameStartDetector::StaticBus_Control(const EventControl* event) {
  // The _started test keeps a further control event from posting a second start.
  if (!_started && (event->Accelerate() != 0.0f || event->Left() || event->Right())) GameStart();
}

void GameStartDetector::GameStart() {
  _started = true;
  StaticBus<EventGameStart>::Post();
  Engine::Object::Destroy(this);
}

}  // namespace Game
