#pragma once
// Removes its object `_delay` seconds (real time) after each enabling: hides
// it with `_deactiveOnly` (pooled effects, which the pool shows again), else
// destroys it. The listeners hear every removal.
#include "Engine/Core/Event.h"
#include "Engine/Tween/TweenHandle.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace PFramework::Runtime {

class AutoDestructObject : public MonoCached {
 public:
  Engine::Event<>& OnDestruct() { return _onDestruct; }
  void SetDelay(float delay) { _delay = delay; }
  void SetDeactiveOnly(bool deactiveOnly) { _deactiveOnly = deactiveOnly; }

  void OnEnable() override;
  void OnDisable() override { _tween.Pause(); }
  void OnDestroy() override { _tween.Kill(); }
  void Fields(Engine::FieldVisitor& v) override {
    v("_delay", _delay);
    v("_deactiveOnly", _deactiveOnly);
  }

 private:
  void Destruct();

  float _delay = 0.0f;
  bool _deactiveOnly = false;
  Engine::TweenHandle _tween;  // the pending call; paused while the object is disabled
  float _tweenDelay = 0.0f;     // the delay it was made with
  Engine::Event<> _onDestruct;
};

}  // namespace PFramework::Runtime
