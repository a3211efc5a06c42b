#pragma once
// Per game-scene bookkeeping: the play report, the play counter of this
// process, and the rating prompt when its time has come.
#include "Engine/Core/Component.h"
#include "Engine/Tween/TweenHandle.h"

namespace Game {

class GameStart : public Engine::Behaviour {
 public:
  static constexpr float kRatePopupDelay = 0.5f;  // seconds, unscaled

  // Game-scene loads in this process, replays and revives included.
  static int GamePlayCount() { return s_gamePlayCount; }
  static bool IsRateAvailable();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static inline int s_gamePlayCount = 0;
  Engine::TweenHandle _tween;
};

}  // namespace Game
