#pragma once
// The revive panel's countdown: a ring that empties and the whole seconds
// left (rounded up), on real time so a paused game still runs out. When it
// runs out, OnTimeOut; the panel pauses it while an advert or a load is on.
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Tween/TweenHandle.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIGameReviveCountdown : public PFramework::Runtime::MonoCached {
 public:
  Engine::Event<>& OnTimeOut() { return _onTimeOut; }
  // Seconds left.
  float Remaining() const { return _value; }

  void Pause();
  void Unpause();

  void Fields(Engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Show(float value);

  Engine::Ref<Engine::UI::Image> _imgFill;
  Engine::Ref<Engine::UI::Text> _txtMain;
  float _duration = 8.0f;
  float _value = 8.0f;
  bool _paused = false;  // by the panel, apart from the object being switched off
  Engine::TweenHandle _tween;
  Engine::Event<> _onTimeOut;
};

}  // namespace Game
