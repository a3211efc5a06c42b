/*
 * Awake hides the replay object and builds a paused sequence: wait, show it at zero size, then
 * scale it up. Enabling and disabling this component play and pause the sequence, so the wait
 * counts only while it is active.
 */
#include "Game/UI/UIGameReviveReplayButton.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"

namespace Game {

void UIGameReviveReplayButton::Fields(Engine::FieldVisitor& v) {
  v("_objReplay", _objReplay);
  v("_delay", _delay);
  v("_scaleDuration", _scaleDuration);
  v("_scaleEase", _scaleEase);
}

void UIGameReviveReplayButton::Awake() {
  if (!_objReplay) return;
  _objReplay->SetActive(false);
  // Switched off before Awake, the button stays hidden and no sequence is built.
  if (!_enabled) return;
  Engine::Ref<Engine::GameObject> replay = _objReplay;
  Engine::Transform* transform = replay->transform();
  // Real time, like the countdown beside it.
  _sequence = Engine::Tweens::NewSequence();
  _sequence.AppendInterval(_delay)
      .AppendCallback([replay] {
        if (!replay) return;
        // Flattened before it is activated, so it is never seen at full size ahead of the pop.
        replay->transform()->set_localScale({0.0f, 0.0f, 1.0f});
        replay->SetActive(true);
      })
      .Append(Engine::Tweens::Scale(transform, Engine::Vector3{1.0f, 1.0f, 1.0f}, _scaleDuration).SetEase(_scaleEase))
      .SetUpdate(true)
      .Pause();
}

void UIGameReviveReplayButton::OnEnable() { _sequence.Play(); }

void UIGameReviveReplayButton::OnDisable() { _sequence.Pause(); }

void UIGameReviveReplayButton::OnDestroy() { _sequence.Kill(); }

void UIGameReviveReplayButton::SetEnabled(bool enabled) {
  _enabled = enabled;
  if (enabled) {
    _sequence.Play();
    return;
  }
  _sequence.Kill();
  if (_objReplay) _objReplay->SetActive(false);
}

}  // namespace Game
