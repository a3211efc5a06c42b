#pragma once
// Fades the popup's canvas group in from transparent.
#include "PFramework/Runtime/Popups/PopupTransition.h"

namespace PFramework::Runtime {

class PopupTransitionFade : public PopupTransition {
 public:
  Engine::TweenHandle ConstructTransition(PopupBehaviour* popup) override;
  void Fields(Engine::FieldVisitor& v) override { v("_durationRatio", _durationRatio); }

 private:
  float _durationRatio = 1.0f;
};

}  // namespace PFramework::Runtime
