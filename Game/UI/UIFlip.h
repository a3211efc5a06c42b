#pragma once
// The flip banner: pops in after a jump with flips, shows one flip or the
// multi-flip count with the time taken off, then fades away.
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/TweenHandle.h"
#include "Engine/UI/Image.h"
#include "Game/Events/EventPlayerFlip.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIFlip : public PFramework::Runtime::MonoCached {
 public:
  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void InitSequence();
  void StaticBus_PlayerFlip(const EventPlayerFlip* event);

 private:
  Engine::Ref<Engine::GameObject> _objFlipSingle, _objFlipMulti;
  Engine::Ref<Engine::UI::Image> _imgFlipXN, _imgFlipMinusTime;
  Engine::AssetRef<Engine::Sprite> _sprFlipX2, _sprFlipX3, _sprMinus05, _sprMinus1, _sprMinus15;
  float _appearDuration = 0.25f;
  Engine::Ease _appearEase = Engine::Ease::OutBack;
  float _disappearDelay = 1.0f;
  float _disappearDuration = 0.35f;
  Engine::Sequence _sequence;
};

}  // namespace Game
