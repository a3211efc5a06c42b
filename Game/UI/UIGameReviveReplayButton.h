#pragma once
// The revive panel's replay button, shown a moment after the panel so the
// revive is seen first: hidden, then after `_delay` it pops in to full size.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TweenHandle.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIGameReviveReplayButton : public PFramework::Runtime::MonoCached {
 public:
  // Off: the button stays hidden; on: it pops in after its delay.
  void SetEnabled(bool enabled);

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::GameObject> _objReplay;
  float _delay = 1.5f;
  float _scaleDuration = 0.3f;
  Engine::Ease _scaleEase = Engine::Ease::OutBack;
  bool _enabled = true;
  Engine::Sequence _sequence;
};

}  // namespace Game
