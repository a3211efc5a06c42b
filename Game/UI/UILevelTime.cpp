#include "Game/UI/UILevelTime.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Core/Time.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/Constants.h"
#include "Game/Gameplay/GameResult.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

namespace {

// "12.34" with halves rounded away from zero, written into a short string so
// that the per-frame update needs no heap.
std::string TwoDecimals(float seconds) {
  const long long cents = std::llround(static_cast<double>(seconds) * 100.0);
  char buffer[24];
  std::snprintf(buffer, sizeof buffer, "%s%lld.%02lld", cents < 0 ? "-" : "", std::llabs(cents) / 100,
                std::llabs(cents) % 100);
  return buffer;
}

}  // namespace

void UILevelTime::Fields(Engine::FieldVisitor& v) { v("_txtMain", _txtMain); }

void UILevelTime::Awake() {
  StaticBus<EventGameStart>::Subscribe(this, &UILevelTime::StaticBus_GameStart);
  StaticBus<EventGameEnd>::Subscribe(this, &UILevelTime::StaticBus_GameEnd);
  StaticBus<EventPlayerFlip>::Subscribe(this, &UILevelTime::StaticBus_PlayerFlip);
  StaticBus<EventCheckpoint>::Subscribe(this, &UILevelTime::StaticBus_Checkpoint);
  UpdateTextTime();
  // A revive continues from the time saved at the checkpoint (shown from the next update).
  if (DataGame::LevelCheckpointIndex() > 0) _time = DataGame::LevelCheckpointTime();
}

void UILevelTime::OnDestroy() {
  StaticBus<EventGameStart>::Unsubscribe(this, &UILevelTime::StaticBus_GameStart);
  StaticBus<EventGameEnd>::Unsubscribe(this, &UILevelTime::StaticBus_GameEnd);
  StaticBus<EventPlayerFlip>::Unsubscribe(this, &UILevelTime::StaticBus_PlayerFlip);
  StaticBus<EventCheckpoint>::Unsubscribe(this, &UILevelTime::StaticBus_Checkpoint);
}

void UILevelTime::FixedUpdate() {
  if (!_enabled) return;
  _time += Engine::Time::deltaTime();
  UpdateTextTime();
}

void UILevelTime::UpdateTextTime() {
  if (_txtMain) _txtMain->set_text(TwoDecimals(_time));
}

void UILevelTime::StaticBus_GameEnd(const EventGameEnd*) {
  _enabled = false;
  GameResult::FinishTime = _time;
}

void UILevelTime::StaticBus_PlayerFlip(const EventPlayerFlip* event) {
  _time -= Constants::FlipMinusTime * static_cast<float>(event->FlipCount());
  UpdateTextTime();
}

void UILevelTime::StaticBus_Checkpoint(const EventCheckpoint*) { DataGame::SetLevelCheckpointTime(_time); }

}  // namespace Game
