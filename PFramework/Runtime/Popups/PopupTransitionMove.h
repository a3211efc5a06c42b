#pragma once
// Slides the popup (or a part of it) from one anchored position to another.
#include "Engine/Core/Ref.h"
#include "Engine/Core/Vector2.h"
#include "Engine/Tween/Ease.h"
#include "Engine/UI/RectTransform.h"
#include "PFramework/Runtime/Popups/PopupTransition.h"

namespace PFramework::Runtime {

class PopupTransitionMove : public PopupTransition {
 public:
  Engine::TweenHandle ConstructTransition(PopupBehaviour* popup) override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  Engine::Ref<Engine::UI::RectTransform> _target;  // this object's own rectangle when unset
  Engine::Vector2 _startPos{};
  Engine::Vector2 _endPos{};
  Engine::Ease _ease = Engine::Ease::OutBack;
  float _durationRatio = 1.0f;
};

}  // namespace PFramework::Runtime
