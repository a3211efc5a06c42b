/*
 * Shows the coin balance and follows its changes. Awake writes the balance at once and subscribes;
 * each later change starts a tween that passes its values through Write, which keeps _currentValue
 * equal to the number on screen.
 */
#include "Game/UI/UITextCoin.h"

#include <cmath>

#include "Engine/Tween/Tweens.h"
#include "Game/Data/DataGame.h"
#include "PFramework/Runtime/Text/Format.h"

namespace Game {

void UITextCoin::Awake() {
  UITextBase::Awake();
  Write(DataGame::ResourceCoin());
  DataGame::ResourceCoinValue().OnValueChanged.Add(this, &UITextCoin::ResourceCoin_OnValueChanged);
}

void UITextCoin::OnDestroy() {
  _tween.Kill();
  DataGame::ResourceCoinValue().OnValueChanged.Remove(this, &UITextCoin::ResourceCoin_OnValueChanged);
}

void UITextCoin::ResourceCoin_OnValueChanged(int coins) {
  // A count still running towards an earlier balance stops either way.
  _tween.Kill();
  if (_currentValue == coins) {
    Write(coins);
    return;
  }
  // Starts from the number on screen, not the last balance: a count from 100 to 200 interrupted at
  // 150 by a balance of 250 goes on from 150.
  const float from = static_cast<float>(_currentValue);
  _tween = Engine::Tweens::Value(from, static_cast<float>(coins), s_duration,
                                 [this](float v) {
                                   const int shown = static_cast<int>(std::lround(v));
                                   if (shown != _currentValue) Write(shown);
                                 })
               .SetEase(Engine::Ease::Linear)
               .SetUpdate(true)
               .SetTarget(GameObjectCached())
               .OnComplete([this, coins] { Write(coins); });
}

void UITextCoin::Write(int value) {
  _currentValue = value;
  if (Engine::UI::Text* text = Text()) text->set_text(PFramework::Runtime::Format(s_format, value));
}

}  // namespace Game
