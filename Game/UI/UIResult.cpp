#include "Game/UI/UIResult.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Data/AudioFactory.h"
#include "Game/Data/DataGame.h"
#include "Game/Data/GameFactory.h"
#include "Game/Gameplay/GameEndHandler.h"
#include "Game/Gameplay/GameResult.h"
#include "Game/Gameplay/Level.h"
#include "PFramework/Runtime/Audio/AudioManager.h"
#include "PFramework/Runtime/Text/Format.h"
#include "VantorSdk/RemoteConfig/RemoteConfig.h"

namespace Game {

void UIResult::SampleWin() {
  const std::optional<Level::StarTimes> times = Level::StarTimesOf(DataGame::LevelIndex(), DataGame::LevelChallenge());
  const Level::StarTimes limits = times.value_or(Level::StarTimes{40, 30, 20});
  GameResult::FinishTime = 0.5f * static_cast<float>(limits.get2Star + limits.get3Star) + 0.37f;
  GameResult::StarCount = GameEndHandler::StarsFor(GameResult::FinishTime, limits.get1Star, limits.get2Star,
                                                   limits.get3Star);
  GameResult::CoinReward = GameResult::StarCount * GameFactory::LevelStarReward();
  GameResult::IsBestTime = true;
  GameResult::AdShowed = false;
}

void UIResult::Fields(Engine::FieldVisitor& v) {
  v("_objNewBestTime", _objNewBestTime);
  v("_stars", _stars);
  v("_effects", _effects);
  v("_txtLevelTime1Star", _txtLevelTime1Star);
  v("_txtLevelTime2Star", _txtLevelTime2Star);
  v("_txtLevelTime3Star", _txtLevelTime3Star);
  v("_objNext", _objNext);
  v("_objNextAds", _objNextAds);
  v("_animStarOff", _animStarOff);
  v("_animStarOn", _animStarOn);
  v("_delayStart", _delayStart);
  v("_delayBetween", _delayBetween);
}

void UIResult::Awake() {
  // The menu (UIMenu) shows this view for a result not shown yet, and marks it shown.
  if (_objNewBestTime) _objNewBestTime->SetActive(GameResult::IsBestTime);

  const std::optional<Level::StarTimes> times = Level::StarTimesOf(DataGame::LevelIndex(), DataGame::LevelChallenge());
  const Level::StarTimes limits = times.value_or(Level::StarTimes{});
  auto write = [](const Engine::Ref<Engine::UI::Text>& text, int seconds) {
    if (text) text->set_text(PFramework::Runtime::Format(s_formatStarTime, seconds));
  };
  write(_txtLevelTime1Star, limits.get1Star);
  write(_txtLevelTime2Star, limits.get2Star);
  write(_txtLevelTime3Star, limits.get3Star);

  const int doubleCoinLevel = Vantor::RemoteConfig::CONFIG().levelShowDoubleCoinStart;
  const bool offerCoins = doubleCoinLevel >= 1 && DataGame::GetLevelData(doubleCoinLevel - 1, false).IsUnlocked();
  if (_objNextAds) _objNextAds->SetActive(offerCoins);
  if (_objNext) _objNext->SetActive(!offerCoins);
}

void UIResult::Start() {
  // Here rather than when created: the stars' animators wake after this view.
  for (const auto& star : _stars)
    if (star) star->Play(_animStarOff);
  if (GameResult::StarCount <= 0) return;
  _sequence = Engine::Tweens::NewSequence();
  _sequence.AppendInterval(_delayStart);
  for (size_t i = 0; i < _stars.size() && static_cast<int>(i) < GameResult::StarCount; ++i) {
    _sequence.AppendCallback([this, i] { LightStar(i); });
    _sequence.AppendInterval(_delayBetween);
  }
  // Real time: the view may open while the game's clock is stopped.
  _sequence.SetUpdate(true);
}

void UIResult::OnDestroy() { _sequence.Kill(); }

void UIResult::LightStar(size_t index) {
  if (Engine::Animator* star = _stars[index].get()) star->Play(_animStarOn);
  if (index < _effects.size() && _effects[index]) _effects[index]->SetActive(true);
  const AudioFactory::Configs& chimes = AudioFactory::SFXStars();
  if (index < chimes.size())
    if (auto* audio = PFramework::Runtime::AudioManager::Instance()) audio->Play(chimes[index]);
}

}  // namespace Game
