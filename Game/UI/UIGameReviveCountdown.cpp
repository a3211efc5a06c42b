/*
 * One linear tween counts from the full duration to zero, and each step goes through Show, which
 * stores the seconds left and redraws ring and number. Disabling the object and the panel's Pause
 * both halt that tween.
 */
#include "Game/UI/UIGameReviveCountdown.h"

#include <cmath>
#include <string>

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tweens.h"

namespace Game {

void UIGameReviveCountdown::Fields(Engine::FieldVisitor& v) {
  v("_imgFill", _imgFill);
  v("_txtMain", _txtMain);
  v("_duration", _duration);
}

void UIGameReviveCountdown::Awake() {
  Show(_duration);
  _tween = Engine::Tweens::Value(_duration, 0.0f, _duration, [this](float value) { Show(value); })
               .SetEase(Engine::Ease::Linear)
               .SetUpdate(true)
               .OnComplete([this] { _onTimeOut.Invoke(); });
}

void UIGameReviveCountdown::OnEnable() {
  if (!_paused) _tween.Play();
}

void UIGameReviveCountdown::OnDisable() { _tween.Pause(); }

void UIGameReviveCountdown::OnDestroy() { _tween.Kill(); }

void UIGameReviveCountdown::Pause() {
  _paused = true;
  _tween.Pause();
}

void UIGameReviveCountdown::Unpause() {
  _paused = false;
  // While the object is inactive only the flag is cleared; OnEnable then resumes the tween.
  if (GameObjectCached()->activeInHierarchy()) _tween.Play();
}

void UIGameReviveCountdown::Show(float value) {
  _value = value;
  if (_imgFill) _imgFill->set_fillAmount(_duration > 0.0f ? value / _duration : 0.0f);
  // Rounding up shows 7.2 seconds as 8, so 0 appears only once time is up.
  if (_txtMain) _txtMain->set_text(std::to_string(static_cast<int>(std::ceil(value))));
}

}  // namespace Game
