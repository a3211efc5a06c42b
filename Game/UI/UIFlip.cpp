/*
 * Plays one prepared animation for each flip event. Awake subscribes and builds the sequence
 * paused, Start hides the object, and each event activates it, picks the sprites and restarts the
 * sequence, whose last step hides it again. With the default timings one showing lasts 0.25 + 1.0
 * + 0.35 = 1.6 seconds.
 */
#include "Game/UI/UIFlip.h"

#include "Engine/Core/FieldVisitor.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "PFramework/Runtime/Events/StaticBus.h"

namespace Game {

using PFramework::Runtime::StaticBus;

void UIFlip::Fields(Engine::FieldVisitor& v) {
  v("_objFlipSingle", _objFlipSingle);
  v("_objFlipMulti", _objFlipMulti);
  v("_imgFlipXN", _imgFlipXN);
  v("_imgFlipMinusTime", _imgFlipMinusTime);
  v("_sprFlipX2", _sprFlipX2);
  v("_sprFlipX3", _sprFlipX3);
  v("_sprMinus05", _sprMinus05);
  v("_sprMinus1", _sprMinus1);
  v("_sprMinus15", _sprMinus15);
  v("_appearDuration", _appearDuration);
  v("_appearEase", _appearEase);
  v("_disappearDelay", _disappearDelay);
  v("_disappearDuration", _disappearDuration);
}

void UIFlip::Awake() {
  StaticBus<EventPlayerFlip>::Subscribe(this, &UIFlip::StaticBus_PlayerFlip);
  InitSequence();
}

void UIFlip::Start() { GameObjectCached()->SetActive(false); }

void UIFlip::OnDestroy() {
  StaticBus<EventPlayerFlip>::Unsubscribe(this, &UIFlip::StaticBus_PlayerFlip);
  _sequence.Kill();
}

// Scale and opacity are set to their starting values before the tweens are built: the banner grows
// from zero at full opacity, holds, then fades without shrinking.
void UIFlip::InitSequence() {
  Engine::Transform* self = TransformCached();
  self->set_localScale({0.0f, 0.0f, 1.0f});
  Engine::Ref<Engine::UI::CanvasGroup> group = GetComponent<Engine::UI::CanvasGroup>();
  if (group) group->set_alpha(1.0f);
  Engine::Ref<Engine::GameObject> object = GameObjectCached();
  _sequence = Engine::Tweens::NewSequence();
  _sequence.Append(Engine::Tweens::Scale(self, 1.0f, _appearDuration).SetEase(_appearEase));
  _sequence.AppendInterval(_disappearDelay);
  // The group is optional: without one the fade changes nothing, but its time still passes before
  // the banner hides.
  _sequence.Append(Engine::Tweens::To([group] { return group ? group->alpha() : 0.0f; },
                                      [group](float a) {
                                        if (group) group->set_alpha(a);
                                      },
                                      0.0f, _disappearDuration));
  _sequence.AppendCallback([object] {
    if (object) object->SetActive(false);
  });
  // Kept after it finishes so that the same sequence can be replayed for the next flip; OnDestroy
  // therefore has to kill it.
  _sequence.SetAutoKill(false);
  // Holds the animation until the first flip event restarts it.
  _sequence.Pause();
}

void UIFlip::StaticBus_PlayerFlip(const EventPlayerFlip* event) {
  const int n = event->FlipCount();
  GameObjectCached()->SetActive(true);
  if (_objFlipSingle) _objFlipSingle->SetActive(n == 1);
  if (_objFlipMulti) _objFlipMulti->SetActive(n != 1);
  // One flip shows the single object with _sprMinus05, two show the multi object with _sprFlipX2
  // and _sprMinus1. Any other count takes _sprFlipX3 and _sprMinus15, so 3 and 5 flips look the
  // same.
  if (_imgFlipXN) _imgFlipXN->set_sprite(n == 2 ? _sprFlipX2.get() : _sprFlipX3.get());
  if (_imgFlipMinusTime)
    _imgFlipMinusTime->set_sprite(n == 1 ? _sprMinus05.get() : n == 2 ? _sprMinus1.get() : _sprMinus15.get());
  // Starting over from the beginning lets a new flip cut short a banner that is still showing or
  // fading.
  _sequence.Restart();
}

}  // namespace Game
