/*
 * Plays the reward count once, from Awake. The reward is read when the sequence is built, so
 * GameResult::CoinReward must be set before this text wakes. For 150 coins it shows +0 until 1.5
 * s, +75 at 2 s and +150 at 2.5 s.
 */
#include "Game/UI/UITextFinishReward.h"

#include <cmath>

#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Gameplay/GameResult.h"
#include "PFramework/Runtime/Text/Format.h"

namespace Game {

void UITextFinishReward::Awake() {
  UITextBase::Awake();
  Show(0);
  _tween = Engine::Tweens::NewSequence();
  _tween.AppendInterval(kDelay)
      .Append(Engine::Tweens::Value(0.0f, static_cast<float>(GameResult::CoinReward), kDuration,
                                    [this](float coins) { Show(static_cast<int>(std::lround(coins))); })
                  .SetEase(Engine::Ease::Linear))
      .SetUpdate(true);
}

void UITextFinishReward::OnDestroy() { _tween.Kill(); }

void UITextFinishReward::Show(int coins) {
  if (Engine::UI::Text* text = Text()) text->set_text(PFramework::Runtime::Format(s_format, coins));
}

}  // namespace Game
