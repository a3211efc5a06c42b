#pragma once
// Grows the popup (or a part of it) from a small scale to its full size.
#include "Engine/Core/Ref.h"
#include "Engine/Tween/Ease.h"
#include "PFramework/Runtime/Popups/PopupTransition.h"

namespace PFramework::Runtime {

class PopupTransitionScale : public PopupTransition {
 public:
  Engine::TweenHandle ConstructTransition(PopupBehaviour* popup) override;
  void Fields(Engine::FieldVisitor& v) override;

 private:
  Engine::Ref<Engine::Transform> _target;  // this object's own transform when unset
  float _startScale = 0.3f;
  Engine::Ease _ease = Engine::Ease::OutBack;
  float _scaleDurationRatio = 1.0f;
};

}  // namespace PFramework::Runtime
