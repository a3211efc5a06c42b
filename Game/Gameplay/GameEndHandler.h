#pragma once
// After a won run: unlocks the next level and restores the owned skin at
// once, then 1.5 s later (unscaled) scores the run into GameResult, updates
// the level record and the coins, and returns to the menu, through an
// interstitial when one is due. A lost run is left to the revive offer.
#include "Engine/Core/Component.h"
#include "Engine/Tween/TweenHandle.h"
#include "Game/Events/EventGameEnd.h"

namespace Game {

class GameEndHandler : public Engine::Behaviour {
 public:
  static constexpr float kResultDelay = 1.5f;  // seconds, unscaled

  // 0..3: strictly below a threshold earns its stars.
  static int StarsFor(float finishTime, int timeGet1Star, int timeGet2Star, int timeGet3Star);

  void Awake() override;
  void OnDestroy() override;

  void StaticBus_GameEnd(const EventGameEnd* event);

 private:
  // Scores the run and leaves for the menu.
  void ShowResult();

  Engine::TweenHandle _tween;
};

}  // namespace Game
