/*
 * Waits hidden for the end of a run and pops in on a win. It subscribes in Awake and hides itself
 * in Start, so the handler is in place before the object goes inactive; the event then switches it
 * back on. The tween handle is kept so that OnDestroy can stop an animation still running.
 */
#include "Game/UI/UIFinishBanner.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"
#include "Game/Gameplay/GameResult.h"
#include "PFramework/Runtime/Events/StaticBus.h"
#include "PFramework/Runtime/Text/Format.h"

namespace Game {

using PFramework::Runtime::StaticBus;

void UIFinishBanner::Fields(Engine::FieldVisitor& v) {
  v("_txtTime", _txtTime);
  v("_txtTimeShadow", _txtTimeShadow);
  v("_appearDelay", _appearDelay);
  v("_appearDuration", _appearDuration);
}

void UIFinishBanner::Awake() { StaticBus<EventGameEnd>::Subscribe(this, &UIFinishBanner::StaticBus_GameEnd); }

void UIFinishBanner::Start() { GameObjectCached()->SetActive(false); }

void UIFinishBanner::OnDestroy() {
  StaticBus<EventGameEnd>::Unsubscribe(this, &UIFinishBanner::StaticBus_GameEnd);
  _sequence.Kill();
}

void UIFinishBanner::StaticBus_GameEnd(const EventGameEnd* event) {
  if (!event || !event->IsWin()) return;
  Engine::Transform* self = TransformCached();
  // Starts from nothing, so the banner is invisible during the delay although its object is
  // already active.
  self->set_localScale({0.0f, 0.0f, 1.0f});
  GameObjectCached()->SetActive(true);
  Engine::Ref<Engine::UI::Text> time = _txtTime, shadow = _txtTimeShadow;
  _sequence.Kill();
  _sequence = Engine::Tweens::NewSequence();
  _sequence.AppendInterval(_appearDelay);
  // The time is read when the delay ends, not when the event arrives, as it may not be stored yet.
  // The references are captured by value and checked before use.
  _sequence.AppendCallback([time, shadow] {
    const std::string text = PFramework::Runtime::Format("{0:0.00}", GameResult::FinishTime);
    if (time) time->set_text(text);
    if (shadow) shadow->set_text(text);
  });
  _sequence.Append(Engine::Tweens::Scale(self, 1.0f, _appearDuration).SetEase(Engine::Ease::OutBack));
  // Runs on unscaled time, so a slowed or paused game does not hold the banner back.
  _sequence.SetUpdate(true);
}

}  // namespace Game
