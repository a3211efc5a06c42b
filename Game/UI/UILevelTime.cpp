#include "Game/UI/UILevelTime.h"

#include <cmath>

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
// that the per-step update needs no heap; digit by digit, since formatting
// through printf cost more than all the rest of the timer.
std::string TwoDecimals(float seconds) {
  const long long cents = std::llround(static_cast<double>(seconds) * 100.0);
  unsigned long long left = cents < 0 ? 0ull - static_cast<unsigned long long>(cents) : static_cast<unsigned long long>(cents);
  char buffer[24];
  char* at = buffer + sizeof buffer;
  for (int digit = 0; digit < 3 || left > 0; ++digit) {
    if (digit == 2) *--at = '.';
    *--at = static_cast<char>('0' + left % 10);
    left /= 10;
  }
  if (cents < 0) *--at = '-';
  return std::string(at, buffer + sizeof buffer);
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
