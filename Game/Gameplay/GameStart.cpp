/*
 * Logs and counts each load of the game scene, then decides whether to ask for a rating. The popup
 * opens after a delay, and the pending call is killed if the scene goes first.
 */
#include "Game/Gameplay/GameStart.h"

#include "Engine/Platform/DateTime.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Data/DataGame.h"
#include "Game/Gameplay/RatePopup.h"
#include "VantorSdk/Facade/VantorSdk.h"
#include "VantorSdk/RemoteConfig/RemoteConfig.h"

namespace Game {

namespace {
constexpr int kRateMaxCount = 1;        // shown at most twice
constexpr int kRateMinPlays = 4;        // game-scene loads in this process
constexpr int kRateMinLevelIndex = 5;   // never on levels 1 to 5
}  // namespace

void GameStart::Awake() {
  Vantor::VantorSdk::LogPlay(Vantor::GameLoggerLevelPlayState::PLAY, {std::string("level"), DataGame::LevelIndex() + 1});
  // Raised in Awake, before Start checks it, so the fourth load already counts as four.
  ++s_gamePlayCount;
}

void GameStart::Start() {
  if (!IsRateAvailable()) return;
  _tween = Engine::Tweens::DelayedCall(kRatePopupDelay, [] { RatePopup::Open(); }, true);
  // Count and time are stored when the popup is scheduled, not when it opens.
  DataGame::SetRateCount(DataGame::RateCount() + 1);
  DataGame::SetRateLastTime(Engine::DateTime::UtcNow());
}

void GameStart::OnDestroy() { _tween.Kill(); }

bool GameStart::IsRateAvailable() {
  if (DataGame::RateDone() || DataGame::RateCount() > kRateMaxCount || s_gamePlayCount < kRateMinPlays ||
      DataGame::LevelIndex() < kRateMinLevelIndex)
    return false;
  const Engine::DateTime now = Engine::DateTime::UtcNow();
  const auto& config = Vantor::RemoteConfig::CONFIG();
  // The first request is timed from the first opening of the game, a later one from the previous
  // request.
  if (DataGame::RateCount() == 0) return now.SecondsSince(DataGame::GameFirstOpenTime()) >= config.ratingTimeStart;
  return now.SecondsSince(DataGame::RateLastTime()) >= config.ratingTimeBetween;
}

}  // namespace Game
