#pragma once
// Press feedback: the target shrinks while a press that began on it is held
// over it, grows back when the pointer leaves or lets go, and the click
// sound plays on the press. It animates on real time, so it works while the
// game is paused, and turns round smoothly from wherever it is.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Tween/TweenHandle.h"
#include "Engine/UI/EventHandlers.h"
#include "PFramework/Runtime/Singletons/MonoCached.h"

namespace PFramework::Runtime {

class UIGraphicsScale : public MonoCached,
                        public Engine::UI::IPointerDownHandler,
                        public Engine::UI::IPointerUpHandler,
                        public Engine::UI::IPointerEnterHandler,
                        public Engine::UI::IPointerExitHandler,
                        public Engine::UI::IPointerClickHandler {
 public:
  void OnPointerDown(Engine::UI::PointerEventData& e) override;
  void OnPointerUp(Engine::UI::PointerEventData& e) override;
  void OnPointerEnter(Engine::UI::PointerEventData& e) override;
  void OnPointerExit(Engine::UI::PointerEventData& e) override;
  void OnPointerClick(Engine::UI::PointerEventData&) override {}

  void Awake() override;
  void OnDestroy() override { _tween.Kill(); }
  void Fields(Engine::FieldVisitor& v) override;

 private:
  void ScaleUp() { _tween.PlayForward(); }
  void ScaleDown() { _tween.PlayBackwards(); }

  Engine::Ref<Engine::Transform> _tfTarget;
  Engine::Vector2 _scaleValue{1.0f, 0.9f};  // at rest, while pressed
  float _scaleSpeed = 1.0f;                 // scale units a second
  bool _isDown = false;
  Engine::TweenHandle _tween;
};

}  // namespace PFramework::Runtime
