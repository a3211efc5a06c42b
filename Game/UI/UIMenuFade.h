#pragma once
// Fades the menu out while any popup is open and back in when the last one
// closes; faded out, it takes no input.
#include "Engine/Core/Ref.h"
#include "Engine/Tween/TweenHandle.h"
#include "Engine/UI/CanvasGroup.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace Game {

class UIMenuFade : public PFramework::Runtime::MonoCached {
 public:
  void Fields(Engine::FieldVisitor& v) override { v("_fadeDuration", _fadeDuration); }
  void Awake() override;
  void Update() override;
  void OnDestroy() override { _tween.Kill(); }

 private:
  float _fadeDuration = 0.2f;
  Engine::Ref<Engine::UI::CanvasGroup> _canvasGroup;
  Engine::TweenHandle _tween;
  bool _fadeOutFlag = false;
};

}  // namespace Game
