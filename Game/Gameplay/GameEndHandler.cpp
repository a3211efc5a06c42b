/*
 * Handles a won run in two steps. The end event saves the unlock and the skin at once and
 * schedules ShowResult, which later rates the time, fills the shared GameResult, updates the
 * record and coins, and leaves the scene. Destroying the object kills the pending call.
 */
#include "Game/Gameplay/GameEndHandler.h"

#include "Engine/Tween/Tweens.h"
#include "Game/Ads/AdsHelper.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/GameFactory.h"
#include "Game/Data/SkinFactory.h"
#include "Game/Gameplay/GameHelper.h"
#include "Game/Gameplay/GameResult.h"
#include "Game/Gameplay/Level.h"
#include "Game/Gameplay/LevelBoard.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/Extensions/VectorExtensions.h"
#include "PFramework/Runtime/SceneTransition/SceneTransitionHelper.h"
#include "VantorSdk/RemoteConfig/RemoteConfig.h"

namespace Game {

using PFramework::Runtime::StaticBus;

// Tests the tightest limit first. With limits of 60, 45 and 30 seconds, 29.9 earns 3 stars,
// exactly 30 earns 2 and exactly 60 earns none.
int GameEndHandler::StarsFor(float finishTime, int timeGet1Star, int timeGet2Star, int timeGet3Star) {
  if (finishTime < static_cast<float>(timeGet3Star)) return 3;
  if (finishTime < static_cast<float>(timeGet2Star)) return 2;
  if (finishTime < static_cast<float>(timeGet1Star)) return 1;
  return 0;
}

void GameEndHandler::Awake() { StaticBus<EventGameEnd>::Subscribe(this, &GameEndHandler::StaticBus_GameEnd); }

void GameEndHandler::OnDestroy() {
  StaticBus<EventGameEnd>::Unsubscribe(this, &GameEndHandler::StaticBus_GameEnd);
  _tween.Kill();
}

void GameEndHandler::StaticBus_GameEnd(const EventGameEnd* event) {
  if (!event->IsWin()) return;
  // Level data is indexed from 0 and the next normal level is the one after the current; a
  // challenge win unlocks nothing here.
  if (!DataGame::LevelChallenge()) DataGame::GetLevelData(DataGame::LevelIndex() + 1, false).Unlock();
  DataGame::SetSkinCurrent(DataGame::SkinLast());
  _tween.Kill();
  _tween = Engine::Tweens::DelayedCall(kResultDelay, [this] { ShowResult(); }, true);
}

void GameEndHandler::ShowResult() {
  const int levelIndex = DataGame::LevelIndex();
  const bool challenge = DataGame::LevelChallenge();
  const std::optional<Level::StarTimes> times = Level::StarTimesOf(levelIndex, challenge);
  auto& record = DataGame::GetLevelData(levelIndex, challenge);
  const float time = GameResult::FinishTime;

  // A level without star times scores 0, which also makes its coin reward 0.
  const int stars = times ? StarsFor(time, times->get1Star, times->get2Star, times->get3Star) : 0;
  GameResult::StarCount = stars;
  GameResult::AdShowed = false;
  // A level never finished holds 0, so a first finish is not a new best.
  GameResult::IsBestTime = time < record.BestTime();
  GameResult::CoinReward = stars * GameFactory::LevelStarReward();
  GameResult::Available = true;

  // The record changes only after IsBestTime was read from it; storing the time earlier would
  // compare the run with itself.
  record.Complete();
  record.SetStarCount(stars);
  record.SetBestTime(time);
  DataGame::AddResourceCoin(GameResult::CoinReward);
  LevelBoard::SubmitTime(levelIndex, challenge, time);

  const auto& config = Vantor::RemoteConfig::CONFIG();
  if (config.adsCheatInter && !SkinFactory::IsRescueSkinAvailable(levelIndex)) {
    // 0..100 inclusive: a chance of 0 still passes once in 101 draws.
    if (PFramework::Runtime::Vector2IntExtensions::RandomWithin({0, 101}) <= config.levelFinishShowInterChance) {
      GameResult::AdShowed = true;
      AdsHelper::ShowInterstitial(&GameHelper::LoadMenu, AdsInterstitialPlacement::Level_Complete);
      // The menu load was handed to the interstitial as its callback, so going on would request
      // the scene a second time.
      return;
    }
  }
  PFramework::Runtime::SceneTransitionHelper::Load(GameHelper::kMenuScene);
}

}  // namespace Game
